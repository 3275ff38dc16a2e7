// SdlCanvas: paints draw lists with SDL2 — triangles through SDL's geometry call, text through
// SDL2_ttf — either onto a window (SdlWindow makes that one) or onto pixels of its own with
// SDL's software renderer, which needs no display (tests, PNG snapshots).
//
// Text lines are rasterised once in white and kept as textures, tinted when painted, so a HUD
// that shows the same texts frame after frame costs no rasterising. A kept line not painted
// for kKeepFrames frames is let go, and when the cache passes its budget the oldest go first —
// but never one painted in the frame just drawn, however large. A line that cannot be made is
// remembered as such and not tried again while it keeps being asked for.
//
// The list is checked as it is painted, since a host may hand in one of its own: a triangle
// with a corner beyond kDrawReach (or not a number) is dropped; a text is skipped when it is
// longer than kMaxTextBytes, holds a NUL, is anchored beyond kDrawReach or is taller than
// kMaxTextHeight, and when its raster would exceed 4 Mi pixels. Texts are rasterised at their
// height in whole pixels (4 at least), cut to their clip box and to the canvas, and only the
// visible part of the raster is copied.
//
// The font is DejaVu Sans (regular and bold), from the options or else the first of a few
// known places. Without a font, texts are skipped — with one warning — and the rest is drawn.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "backends/sdl/Png.h"
#include "platform/Log.h"
#include "platform/render/DrawList.h"

struct SDL_Renderer;

namespace ruvo {

struct CanvasOptions {
    /// Font files to use instead of searching; empty: search the known places.
    std::string fontPath;
    std::string boldFontPath;
    /// Whether to look in the known places when the paths above are empty or fail to open.
    bool searchKnownFonts = true;
    /// Pixel bytes of rasterised text lines to keep; 8 MiB holds a few hundred HUD lines.
    std::size_t textCacheBytes = std::size_t{8} << 20;
};

class SdlCanvas {
public:
    /// Frames a kept text line survives unpainted.
    static constexpr int kKeepFrames = 120;

    /// A canvas of `width` × `height` pixels of its own (at most 16384 each way). On failure
    /// returns nullptr with the reason in `error`. `log` must outlive the canvas.
    static std::unique_ptr<SdlCanvas> CreateOffscreen(int width, int height, const Log& log,
                                                      const CanvasOptions& options, std::string& error);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    /// Clears to the list's clear colour and paints its items in order. A failing SDL call, or
    /// a line skipped as too large, is logged (once per kind of failure) and the rest is still
    /// painted.
    void Draw(const DrawList& list);
    /// The pixels painted so far.
    Image ReadPixels() const;
    /// The size painted into, in pixels.
    int Width() const;
    int Height() const;
    /// Whether texts can be drawn (a regular font was opened).
    bool HasFont() const;

    struct TextCacheStats {
        std::size_t lines = 0;      // kept now
        std::size_t bytes = 0;      // their pixel bytes
        std::size_t rasterised = 0; // lines rasterised since the canvas was made
        std::size_t refused = 0;    // lines found impossible to make since the canvas was made
    };
    TextCacheStats TextCache() const;

private:
    friend class SdlWindow;
    struct Impl;
    // Paints through `renderer`, which the canvas then owns; nullptr when no renderer is given.
    static std::unique_ptr<SdlCanvas> ForRenderer(SDL_Renderer* renderer, const Log& log, const CanvasOptions& options);
    // Shows what was painted (a window's canvas).
    void Present();
    explicit SdlCanvas(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace ruvo
