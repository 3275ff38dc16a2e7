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

namespace ruvo {

namespace {

static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && offsetof(Rgba8, a) == offsetof(SDL_Color, a),
              "draw-list colours are handed to SDL as they are");

constexpr int kLargestCanvas = 16384;
// Text sizes are rasterised in whole pixels within this range.
constexpr int kSmallestFontPixels = 4;
constexpr int kLargestFontPixels = 512;
// Longer lines are skipped: a runaway string would ask for an enormous texture.
constexpr std::size_t kLongestText = 1024;

// Where Linux distributions (and a few other systems) put DejaVu Sans.
constexpr std::array<std::string_view, 6> kFontFolders = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",         "/usr/share/fonts/dejavu",
    "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts",     "/Library/Fonts",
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
    std::size_t lineBytes = 0;
    std::size_t rasterised = 0;
    long long frame = 0;
    bool warnedNoFont = false, warnedGeometry = false, warnedText = false;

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
        const int stride = static_cast<int>(sizeof(DrawVertex));
        const int count = static_cast<int>(item.count - item.count % 3);
        if (SDL_RenderGeometryRaw(renderer, nullptr, &first->x, stride, reinterpret_cast<const SDL_Color*>(&first->color),
                                  stride, nullptr, 0, count, nullptr, 0, 0) != 0 &&
            !warnedGeometry) {
            warnedGeometry = true;
            log.Error("drawing triangles failed: {}", SDL_GetError());
        }
    }

    // The kept line for `text`, rasterised now if need be; nullptr when it cannot be made.
    TextLine* Line(const DrawText& text) {
        const int pixels = std::clamp(static_cast<int>(std::lround(text.height)), kSmallestFontPixels, kLargestFontPixels);
        TTF_Font* font = text.bold && bold ? bold : regular;
        TextKey key{text.text, pixels, font == bold};
        if (auto found = lines.find(key); found != lines.end()) {
            found->second.lastFrame = frame;
            return &found->second;
        }
        if (TTF_SetFontSize(font, pixels) != 0) return Failed("setting the font size", TTF_GetError());
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) return Failed("rasterising text", TTF_GetError());
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rendered);
        TextLine line{texture, rendered->w, rendered->h, frame};
        SDL_FreeSurface(rendered);
        if (!texture) return Failed("making a text texture", SDL_GetError());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ++rasterised;
        lineBytes += line.Bytes();
        return &lines.emplace(std::move(key), line).first->second;
    }

    TextLine* Failed(const char* what, const char* why) {
        if (!warnedText) {
            warnedText = true;
            log.Error("{} failed: {}", what, why);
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
        for (std::uint32_t i = item.first; i < item.first + item.count; ++i) {
            const DrawText& text = list.texts[i];
            if (text.text.empty() || text.text.size() > kLongestText || text.text.find('\0') != std::string::npos ||
                !std::isfinite(text.x) || !std::isfinite(text.y) || !(text.height > 0.0f))
                continue;
            TextLine* line = Line(text);
            if (!line) continue;
            // Rasterised at whole pixel sizes; stretched to the size asked for.
            const float scale = text.height / static_cast<float>(std::clamp(static_cast<int>(std::lround(text.height)), kSmallestFontPixels, kLargestFontPixels));
            const float w = static_cast<float>(line->width) * scale, h = static_cast<float>(line->height) * scale;
            const float left = text.align == TextAlign::Left ? text.x : (text.align == TextAlign::Center ? text.x - 0.5f * w : text.x - w);
            const SDL_FRect where{left, text.y - 0.5f * h, w, h};
            SDL_SetTextureColorMod(line->texture, text.color.r, text.color.g, text.color.b);
            SDL_SetTextureAlphaMod(line->texture, text.color.a);
            SDL_RenderCopyF(renderer, line->texture, nullptr, &where);
        }
    }

    // Lets go of lines not painted lately, and of the oldest while over the budget.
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
        while (lineBytes > options.textCacheBytes && !lines.empty()) {
            auto oldest = std::min_element(lines.begin(), lines.end(), [](const auto& x, const auto& y) {
                return x.second.lastFrame < y.second.lastFrame;
            });
            lineBytes -= oldest->second.Bytes();
            SDL_DestroyTexture(oldest->second.texture);
            lines.erase(oldest);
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
    return {impl_->lines.size(), impl_->lineBytes, impl_->rasterised};
}

}  // namespace ruvo
