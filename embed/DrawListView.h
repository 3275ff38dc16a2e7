// DrawListView: the frame's draw list as the flat C structures of ruvo.h — one C item per run of
// triangles and one per line of text, every vertex in one array — for hosts that paint it.
#pragma once

#include <string>
#include <vector>

#include "embed/ruvo.h"
#include "platform/render/DrawList.h"

namespace ruvo::embed {

class DrawListView {
public:
    DrawListView() = default;
    DrawListView(const DrawListView&) = delete;
    DrawListView& operator=(const DrawListView&) = delete;

    /// Rebuilds the view of `list`, copying what it needs: the view stays whole when `list` is
    /// redrawn (a host may take it inside a frame that then draws). A list too large for the C
    /// structure's 32-bit counts gives an empty view.
    void Build(const DrawList& list);
    /// The view last built (an empty list before the first Build).
    const ruvo_draw_list& view() const { return view_; }

private:
    std::vector<ruvo_vertex> vertices_;
    std::vector<std::string> texts_;  // the items' texts point into these
    std::vector<ruvo_draw_item> items_;
    ruvo_draw_list view_{};
};

}  // namespace ruvo::embed
