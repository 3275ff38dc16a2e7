/*
 * Turns float colours into bytes, empties the list for a new frame and appends text lines to it as
 * runs.
 */
#include "platform/render/DrawList.h"

#include <cmath>

namespace ruvo {

namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // NaN too
    if (channel >= 1.0f) return 255;
    // Rounded half up, as lround would: the fraction of a float in (0, 255) is exact.
    const float scaled = channel * 255.0f;
    const int whole = static_cast<int>(scaled);
    // 0.5 scales to 127.5 and gives 128; below 1.0 whole is at most 254, so adding one still fits
    // a byte.
    return static_cast<std::uint8_t>(scaled - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

}  // namespace

Rgba8 ToRgba8(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

void DrawList::Reset(int screenWidth, int screenHeight, Rgba8 clearColor) {
    // One bad side zeroes both, so 800 by 0 becomes 0 by 0 and the builder need only test the
    // width.
    const bool screen = screenWidth > 0 && screenHeight > 0;
    width = screen ? screenWidth : 0;
    height = screen ? screenHeight : 0;
    clear = clearColor;
    items.clear();
    vertices.clear();
    texts.clear();
}

void DrawList::AddText(DrawText text) {
    // A new run must record its start before the text is pushed.
    if (items.empty() || items.back().kind != DrawItem::Kind::Text)
        items.push_back({DrawItem::Kind::Text, static_cast<std::uint32_t>(texts.size()), 0});
    texts.push_back(std::move(text));
    items.back().count += 1;
}

}  // namespace ruvo
