#include "backends/sdl/SdlCanvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ruvo {

namespace {

static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && offsetof(Rgba8, a) == offsetof(SDL_Color, a),
              "draw-list colours are handed to SDL as they are");

constexpr int kLargestCanvas = 16384;
// Text sizes are rasterised in whole pixels, at least this many (smaller ones are shrunk);
// the largest is kMaxTextHeight, so a line is never stretched.
constexpr int kSmallestFontPixels = 4;
constexpr int kLargestFontPixels = static_cast<int>(kMaxTextHeight);
// A line whose raster would hold more pixels is refused: 4 Mi pixels (16 MiB) is a line of
// 512-pixel letters as wide as a 4K screen, and more would cost seconds and gigabytes.
constexpr long long kLargestTextRaster = 1ll << 22;

// Where Linux distributions (and a few other systems) put DejaVu Sans.
constexpr std::array<std::string_view, 6> kFontFolders = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",         "/usr/share/fonts/dejavu",
    "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts",     "/Library/Fonts",
};

bool InReach(float v) { return std::fabs(v) <= kDrawReach; }  // NaN: false

// Triangles whose corners lie within this many pixels of the canvas go to SDL as they are; the
// others are cut to the canvas first. SDL's software rasteriser computes in 32-bit integers
// and goes wrong on triangles more than about 23,000 pixels across; a canvas is at most 16384.
constexpr float kUncutMargin = 1024.0f;

// Whether a text of the list can be drawn at all.
bool Drawable(const DrawText& text) {
    return !text.text.empty() && text.text.size() <= kMaxTextBytes && text.text.find('\0') == std::string::npos &&
           InReach(text.x) && InReach(text.y) && text.height > 0.0f && text.height <= kMaxTextHeight;
}

int FontPixels(float height) {
    return std::clamp(static_cast<int>(std::lround(height)), kSmallestFontPixels, kLargestFontPixels);
}

struct Box {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool Empty() const { return !(right > left && bottom > top); }
    Box Cut(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

struct TextKey {
    std::string text;
    int pixels = 0;
    bool bold = false;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const {
        const std::size_t h = std::hash<std::string>{}(key.text);
        return h ^ (static_cast<std::size_t>(key.pixels) * 2u + (key.bold ? 1u : 0u)) * 0x9E3779B97F4A7C15ull;
    }
};

struct TextLine {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long long lastFrame = 0;
    std::size_t Bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u; }
};

// A triangle's corner while it is cut: its place and its colour, in floats.
struct Corner {
    float x = 0.0f, y = 0.0f;
    std::array<float, 4> rgba{};
};

Corner ToCorner(const DrawVertex& v) {
    const auto f = [](std::uint8_t byte) { return static_cast<float>(byte); };
    return {v.x, v.y, {f(v.color.r), f(v.color.g), f(v.color.b), f(v.color.a)}};
}

DrawVertex ToVertex(const Corner& c) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0l, 255l)); };
    return {c.x, c.y, {byte(c.rgba[0]), byte(c.rgba[1]), byte(c.rgba[2]), byte(c.rgba[3])}};
}

// Cuts the triangle at `v` (finite corners) to `box`, one side at a time, and appends what is
// left as a fan of triangles, the colours carried along the cut edges as SDL blends them.
void CutTriangle(const DrawVertex* v, const Box& box, std::vector<DrawVertex>& out) {
    // Seven corners at most, exactly; rounding may add one or two.
    constexpr int kMostCorners = 16;
    std::array<Corner, kMostCorners> poly{ToCorner(v[0]), ToCorner(v[1]), ToCorner(v[2])}, next{};
    int count = 3;
    const auto cutSide = [&](bool alongX, float bound, bool keepAbove) {
        const auto at = [alongX](const Corner& c) { return alongX ? c.x : c.y; };
        const auto inside = [&](const Corner& c) { return keepAbove ? at(c) >= bound : at(c) <= bound; };
        int kept = 0;
        const auto keep = [&](const Corner& c) {
            if (kept < kMostCorners) next[kept++] = c;
        };
        for (int i = 0; i < count; ++i) {
            const Corner& p = poly[i];
            const Corner& q = poly[(i + 1) % count];
            if (inside(p)) keep(p);
            if (inside(p) != inside(q)) {
                const float t = (bound - at(p)) / (at(q) - at(p));
                Corner cut{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, {}};
                for (std::size_t k = 0; k < 4; ++k) cut.rgba[k] = p.rgba[k] + (q.rgba[k] - p.rgba[k]) * t;
                (alongX ? cut.x : cut.y) = bound;
                keep(cut);
            }
        }
        poly = next;
        count = kept;
    };
    cutSide(true, box.left, true);
    if (count >= 3) cutSide(true, box.right, false);
    if (count >= 3) cutSide(false, box.top, true);
    if (count >= 3) cutSide(false, box.bottom, false);
    for (int i = 1; i + 1 < count; ++i) {
        out.push_back(ToVertex(poly[0]));
        out.push_back(ToVertex(poly[i]));
        out.push_back(ToVertex(poly[i + 1]));
    }
}

// The ways a text line can fail to become a texture; each is logged once.
enum class TextFailure : std::uint8_t { FontSize, Measure, TooLarge, Rasterise, Texture };
constexpr std::size_t kTextFailures = 5;

}  // namespace

struct SdlCanvas::Impl {
    const Log& log;
    CanvasOptions options;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // the pixels of an offscreen canvas; null for a window
    bool ttf = false;                // TTF_Init succeeded and needs its TTF_Quit
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;
    std::unordered_map<TextKey, TextLine, TextKeyHash> lines;
    // Lines that could not be made, and the frame each was last asked for: not tried again
    // while they keep being asked for.
    std::unordered_map<TextKey, long long, TextKeyHash> refused;
    std::size_t lineBytes = 0;
    std::size_t rasterised = 0;
    std::size_t refusals = 0;
    long long frame = 0;
    int width = 0, height = 0;  // of the frame being painted
    bool opaqueCanvas = false;  // the frame's clear is opaque, so every pixel stays so
    std::vector<DrawVertex> kept;  // an item's triangles, when they cannot go to SDL as listed
    bool warnedNoFont = false, warnedGeometry = false, warnedVertices = false;
    std::array<bool, kTextFailures> warnedText{};

    Impl(const Log& l, const CanvasOptions& o) : log(l), options(o) {}
    ~Impl() {
        for (auto& [key, line] : lines) SDL_DestroyTexture(line.texture);
        if (bold) TTF_CloseFont(bold);
        if (regular) TTF_CloseFont(regular);
        if (ttf) TTF_Quit();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    TTF_Font* OpenFont(const std::string& chosen, std::string_view fileName) {
        if (!chosen.empty()) {
            if (TTF_Font* font = TTF_OpenFont(chosen.c_str(), 16)) return font;
            log.Warning("font '{}' cannot be opened: {}", chosen, TTF_GetError());
        }
        if (!options.searchKnownFonts) return nullptr;
        for (const std::string_view folder : kFontFolders) {
            const std::filesystem::path path = std::filesystem::path(folder) / fileName;
            std::error_code ignored;
            if (!std::filesystem::is_regular_file(path, ignored)) continue;
            if (TTF_Font* font = TTF_OpenFont(path.c_str(), 16)) return font;
        }
        return nullptr;
    }

    void OpenFonts() {
        if (TTF_Init() != 0) {
            log.Warning("text is off: the font library did not start: {}", TTF_GetError());
            return;
        }
        ttf = true;
        regular = OpenFont(options.fontPath, "DejaVuSans.ttf");
        if (regular) bold = OpenFont(options.boldFontPath, "DejaVuSans-Bold.ttf");
    }

    void DrawTriangles(const DrawList& list, const DrawItem& item) {
        if (item.count < 3 || std::size_t{item.first} + item.count > list.vertices.size()) return;
        const DrawVertex* first = &list.vertices[item.first];
        std::size_t count = item.count - item.count % 3;
        // The builder's triangles lie on the screen and go to SDL straight from the list. Any
        // others (a hand-made list, a screen that changed size) are copied: each near the
        // canvas as it is, each with a corner out of reach (or not a number) dropped, the rest
        // cut to the canvas.
        const Box canvas{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        const auto near = [&](const DrawVertex& v) {
            return v.x >= canvas.left - kUncutMargin && v.x <= canvas.right + kUncutMargin &&
                   v.y >= canvas.top - kUncutMargin && v.y <= canvas.bottom + kUncutMargin;
        };
        const auto sound = [](const DrawVertex& v) { return InReach(v.x) && InReach(v.y); };
        if (!std::all_of(first, first + count, near)) {
            kept.clear();
            for (const DrawVertex* t = first; t != first + count; t += 3) {
                if (near(t[0]) && near(t[1]) && near(t[2])) {
                    kept.insert(kept.end(), t, t + 3);
                } else if (sound(t[0]) && sound(t[1]) && sound(t[2])) {
                    CutTriangle(t, canvas, kept);
                } else if (!warnedVertices) {
                    warnedVertices = true;
                    log.Warning("triangles with a corner beyond {} pixels (or not a number) are not drawn", kDrawReach);
                }
            }
            if (kept.empty()) return;
            first = kept.data();
            count = kept.size();
        }
        // Over an opaque canvas, a triangle of one opaque colour covers what lies beneath: it
        // is painted without blending, to the same pixels. SDL's software renderer blends each
        // triangle through a scratch surface of its bounding box, which costs more than all
        // else in a picture.
        const auto covers = [this](const DrawVertex* t) {
            return opaqueCanvas && t[0].color.a == 255 && t[0].color == t[1].color && t[0].color == t[2].color;
        };
        for (std::size_t run = 0; run < count;) {
            const bool opaque = covers(first + run);
            std::size_t end = run + 3;
            while (end < count && covers(first + end) == opaque) end += 3;
            SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            Geometry(first + run, end - run);
            run = end;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    void Geometry(const DrawVertex* first, std::size_t count) {
        const int stride = static_cast<int>(sizeof(DrawVertex));
        if (SDL_RenderGeometryRaw(renderer, nullptr, &first->x, stride, reinterpret_cast<const SDL_Color*>(&first->color),
                                  stride, nullptr, 0, static_cast<int>(count), nullptr, 0, 0) != 0 &&
            !warnedGeometry) {
            warnedGeometry = true;
            log.Error("drawing triangles failed: {}", SDL_GetError());
        }
    }

    // The kept line for `text`, rasterised now if need be; nullptr when it cannot be made.
    TextLine* Line(const DrawText& text) {
        const int pixels = FontPixels(text.height);
        TTF_Font* font = text.bold && bold ? bold : regular;
        TextKey key{text.text, pixels, font == bold};
        if (auto found = lines.find(key); found != lines.end()) {
            found->second.lastFrame = frame;
            return &found->second;
        }
        if (auto found = refused.find(key); found != refused.end()) {
            found->second = frame;
            return nullptr;
        }
        if (TTF_SetFontSize(font, pixels) != 0) return Refuse(std::move(key), TextFailure::FontSize, TTF_GetError());
        // Measured first: the raster's size decides whether it is made at all.
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, key.text.c_str(), &w, &h) != 0) return Refuse(std::move(key), TextFailure::Measure, TTF_GetError());
        if (static_cast<long long>(w) * static_cast<long long>(h) > kLargestTextRaster)
            return Refuse(std::move(key), TextFailure::TooLarge, fmt::format("{} x {} pixels", w, h));
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) return Refuse(std::move(key), TextFailure::Rasterise, TTF_GetError());
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rendered);
        TextLine line{texture, rendered->w, rendered->h, frame};
        SDL_FreeSurface(rendered);
        if (!texture) return Refuse(std::move(key), TextFailure::Texture, SDL_GetError());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ++rasterised;
        lineBytes += line.Bytes();
        return &lines.emplace(std::move(key), line).first->second;
    }

    // Remembers that `key` cannot be made, logging the first failure of each kind.
    TextLine* Refuse(TextKey key, TextFailure failure, const std::string& why) {
        ++refusals;
        refused.emplace(std::move(key), frame);
        bool& warned = warnedText[static_cast<std::size_t>(failure)];
        if (warned) return nullptr;
        warned = true;
        switch (failure) {
            case TextFailure::FontSize: log.Error("setting the font size failed: {}", why); break;
            case TextFailure::Measure: log.Error("measuring text failed: {}", why); break;
            case TextFailure::TooLarge:
                log.Warning("a text line of {} is too large to draw (more than {} pixels); such lines are skipped", why,
                            kLargestTextRaster);
                break;
            case TextFailure::Rasterise: log.Error("rasterising text failed: {}", why); break;
            case TextFailure::Texture: log.Error("making a text texture failed: {}", why); break;
        }
        return nullptr;
    }

    void DrawTexts(const DrawList& list, const DrawItem& item) {
        if (std::size_t{item.first} + item.count > list.texts.size()) return;
        if (!regular) {
            if (!warnedNoFont && item.count > 0) {
                warnedNoFont = true;
                log.Warning("no font found (DejaVu Sans); texts are not drawn");
            }
            return;
        }
        const Box canvas{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        for (std::uint32_t i = item.first; i < item.first + item.count; ++i) {
            const DrawText& text = list.texts[i];
            if (!Drawable(text)) continue;
            const Box asked{text.clip.left, text.clip.top, text.clip.right, text.clip.bottom};
            const Box clip = asked.Empty() ? canvas : asked.Cut(canvas);
            if (clip.Empty()) continue;
            TextLine* line = Line(text);
            if (!line) continue;
            // Rasterised at a whole pixel size and scaled to the size asked for: by at most half
            // a pixel in the font size, except below 4 pixels, where it shrinks.
            const float scale = text.height / static_cast<float>(FontPixels(text.height));
            const float w = static_cast<float>(line->width) * scale, h = static_cast<float>(line->height) * scale;
            const float left = text.align == TextAlign::Left ? text.x : (text.align == TextAlign::Center ? text.x - 0.5f * w : text.x - w);
            const float top = text.y - 0.5f * h;
            const Box seen = Box{left, top, left + w, top + h}.Cut(clip);
            if (seen.Empty()) continue;
            // Only the visible part of the raster is copied, so SDL never handles a destination
            // larger than the canvas (its software renderer would allocate all of it).
            const auto texel = [scale](float offset, int most, bool up) {
                const float t = std::clamp(offset / scale, 0.0f, static_cast<float>(most));
                return static_cast<int>(up ? std::ceil(t) : std::floor(t));
            };
            const int x0 = texel(seen.left - left, line->width, false), x1 = texel(seen.right - left, line->width, true);
            const int y0 = texel(seen.top - top, line->height, false), y1 = texel(seen.bottom - top, line->height, true);
            if (x1 <= x0 || y1 <= y0) continue;
            const SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
            const SDL_FRect where{left + static_cast<float>(x0) * scale, top + static_cast<float>(y0) * scale,
                                  static_cast<float>(x1 - x0) * scale, static_cast<float>(y1 - y0) * scale};
            // The copy may still reach a part of a source pixel past the clip box: SDL's clip
            // rectangle (whole pixels) cuts that off.
            const int cl = static_cast<int>(std::lround(clip.left)), ct = static_cast<int>(std::lround(clip.top));
            const SDL_Rect pixels{cl, ct, static_cast<int>(std::lround(clip.right)) - cl,
                                  static_cast<int>(std::lround(clip.bottom)) - ct};
            if (pixels.w <= 0 || pixels.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &pixels);
            SDL_SetTextureColorMod(line->texture, text.color.r, text.color.g, text.color.b);
            SDL_SetTextureAlphaMod(line->texture, text.color.a);
            SDL_RenderCopyF(renderer, line->texture, &source, &where);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    // Lets go of lines not painted lately, and, while over the budget, of the oldest not
    // painted in this frame: this frame's lines are kept whatever their size, or they would be
    // rasterised again in the next.
    void TrimLines() {
        for (auto it = lines.begin(); it != lines.end();) {
            if (frame - it->second.lastFrame >= SdlCanvas::kKeepFrames) {
                lineBytes -= it->second.Bytes();
                SDL_DestroyTexture(it->second.texture);
                it = lines.erase(it);
            } else {
                ++it;
            }
        }
        std::erase_if(refused, [this](const auto& entry) { return frame - entry.second >= SdlCanvas::kKeepFrames; });
        if (lineBytes <= options.textCacheBytes) return;
        std::vector<decltype(lines)::iterator> older;
        for (auto it = lines.begin(); it != lines.end(); ++it)
            if (it->second.lastFrame < frame) older.push_back(it);
        std::sort(older.begin(), older.end(), [](auto x, auto y) { return x->second.lastFrame < y->second.lastFrame; });
        for (auto it : older) {
            if (lineBytes <= options.textCacheBytes) break;
            lineBytes -= it->second.Bytes();
            SDL_DestroyTexture(it->second.texture);
            lines.erase(it);
        }
    }
};

SdlCanvas::SdlCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlCanvas::~SdlCanvas() = default;

std::unique_ptr<SdlCanvas> SdlCanvas::CreateOffscreen(int width, int height, const Log& log,
                                                      const CanvasOptions& options, std::string& error) {
    if (width <= 0 || height <= 0 || width > kLargestCanvas || height > kLargestCanvas) {
        error = fmt::format("a canvas of {} x {} pixels cannot be made (1 to {} each way)", width, height, kLargestCanvas);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(log, options);
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) {
        error = fmt::format("no pixels for a {} x {} canvas: {}", width, height, SDL_GetError());
        return nullptr;
    }
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) {
        error = fmt::format("no software renderer: {}", SDL_GetError());
        return nullptr;
    }
    impl->OpenFonts();
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(std::move(impl)));
}

std::unique_ptr<SdlCanvas> SdlCanvas::ForRenderer(SDL_Renderer* renderer, const Log& log, const CanvasOptions& options) {
    if (!renderer) return nullptr;
    auto impl = std::make_unique<Impl>(log, options);
    impl->renderer = renderer;
    impl->OpenFonts();
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(std::move(impl)));
}

void SdlCanvas::Draw(const DrawList& list) {
    Impl& d = *impl_;
    ++d.frame;
    SDL_GetRendererOutputSize(d.renderer, &d.width, &d.height);
    d.opaqueCanvas = list.clear.a == 255;
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.renderer, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
    SDL_RenderClear(d.renderer);
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Triangles)
            d.DrawTriangles(list, item);
        else
            d.DrawTexts(list, item);
    }
    SDL_RenderFlush(d.renderer);
    d.TrimLines();
}

void SdlCanvas::Present() { SDL_RenderPresent(impl_->renderer); }

Image SdlCanvas::ReadPixels() const {
    Image image;
    image.width = Width();
    image.height = Height();
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u);
    if (image.rgba.empty() ||
        SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0) {
        impl_->log.Error("reading the canvas failed: {}", SDL_GetError());
        return {};
    }
    return image;
}

int SdlCanvas::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return w;
}

int SdlCanvas::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return h;
}

bool SdlCanvas::HasFont() const { return impl_->regular != nullptr; }

SdlCanvas::TextCacheStats SdlCanvas::TextCache() const {
    return {impl_->lines.size(), impl_->lineBytes, impl_->rasterised, impl_->refusals};
}

}  // namespace ruvo
