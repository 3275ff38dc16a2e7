/*
 * Flattens a draw list into C structures that point into arrays the view itself owns. Build first
 * copies all vertices and texts, then makes the items that point into those copies, and fills in
 * the view last. The pointers hold until the next Build or the end of the view.
 */
#include "embed/DrawListView.h"

#include <cstdint>
#include <limits>

namespace ruvo::embed {

namespace {

ruvo_rgba ToC(Rgba8 color) { return {color.r, color.g, color.b, color.a}; }

int32_t ToC(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return RUVO_ALIGN_LEFT;
        case TextAlign::Center: return RUVO_ALIGN_CENTER;
        case TextAlign::Right: return RUVO_ALIGN_RIGHT;
    }
    // Reached only by a value outside the enumerators, which is then drawn as left-aligned.
    return RUVO_ALIGN_LEFT;
}

// The item keeps a pointer into `copy`, so this must be the view's own string, not a temporary or
// the source list's.
ruvo_draw_item TextItem(const DrawText& text, const std::string& copy) {
    ruvo_draw_item item{};
    item.kind = RUVO_DRAW_TEXT;
    item.text = copy.c_str();
    item.text_length = static_cast<uint32_t>(copy.size());
    item.align = ToC(text.align);
    item.x = text.x;
    item.y = text.y;
    item.height = text.height;
    item.color = ToC(text.color);
    item.bold = text.bold ? 1 : 0;
    item.clip_left = text.clip.left;
    item.clip_top = text.clip.top;
    item.clip_right = text.clip.right;
    item.clip_bottom = text.clip.bottom;
    return item;
}

}  // namespace

void DrawListView::Build(const DrawList& list) {
    vertices_.clear();
    texts_.clear();
    items_.clear();
    view_ = ruvo_draw_list{};
    view_.clear = ToC(list.clear);

    // Text items are one per line, so the item count can exceed the list's own.
    constexpr std::size_t kMaxCount = std::numeric_limits<uint32_t>::max();
    // The sum is an upper bound: two triangle runs and one run of five texts give 7 items against
    // 3 + 5 = 8. On return the view has its clear colour but null pointers and zero counts.
    if (list.vertices.size() > kMaxCount || list.items.size() + list.texts.size() > kMaxCount) return;

    vertices_.reserve(list.vertices.size());
    for (const DrawVertex& v : list.vertices) vertices_.push_back({v.x, v.y, ToC(v.color)});
    // Every string must be in place before an item takes its c_str(): a growing vector moves its
    // strings, and short ones carry their characters with them.
    texts_.reserve(list.texts.size());
    for (const DrawText& text : list.texts) texts_.push_back(text.text);

    for (const DrawItem& run : list.items) {
        if (run.kind == DrawItem::Kind::Triangles) {
            ruvo_draw_item item{};
            item.kind = RUVO_DRAW_TRIANGLES;
            item.vertex_count = run.count;
            item.vertices = vertices_.data() + run.first;
            items_.push_back(item);
        } else {
            for (std::uint32_t i = 0; i < run.count; ++i)
                items_.push_back(TextItem(list.texts[run.first + i], texts_[run.first + i]));
        }
    }

    view_.width = list.width;
    view_.height = list.height;
    // Taken only now, since items_ may have moved its storage while growing.
    view_.item_count = static_cast<uint32_t>(items_.size());
    view_.items = items_.data();
    view_.vertex_count = static_cast<uint32_t>(vertices_.size());
    view_.vertices = vertices_.data();
}

}  // namespace ruvo::embed
