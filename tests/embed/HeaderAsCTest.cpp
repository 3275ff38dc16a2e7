// ruvo.h compiled as C: the same layout as in C++, and a session a C program runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "embed/ruvo.h"
#include "tests/embed/HeaderAsC.h"

namespace ruvo {
namespace {

TEST(HeaderAsC, CLaysTheStructuresOutAsCxxDoes) {
    const std::vector<std::size_t> cxx = {
        sizeof(ruvo_status),
        sizeof(ruvo_options),
        offsetof(ruvo_options, seed),
        offsetof(ruvo_options, log),
        offsetof(ruvo_options, log_user),
        offsetof(ruvo_options, flags),
        sizeof(ruvo_rgba),
        sizeof(ruvo_vertex),
        offsetof(ruvo_vertex, color),
        sizeof(ruvo_draw_item),
        offsetof(ruvo_draw_item, vertices),
        offsetof(ruvo_draw_item, text),
        offsetof(ruvo_draw_item, text_length),
        offsetof(ruvo_draw_item, align),
        offsetof(ruvo_draw_item, x),
        offsetof(ruvo_draw_item, color),
        offsetof(ruvo_draw_item, bold),
        offsetof(ruvo_draw_item, clip_bottom),
        sizeof(ruvo_draw_list),
        offsetof(ruvo_draw_list, clear),
        offsetof(ruvo_draw_list, item_count),
        offsetof(ruvo_draw_list, items),
        offsetof(ruvo_draw_list, vertex_count),
        offsetof(ruvo_draw_list, vertices),
    };
    std::vector<std::size_t> c(cxx.size() + 1);
    ASSERT_EQ(ruvo_c_layout(c.data(), c.size()), cxx.size());
    c.resize(cxx.size());
    EXPECT_EQ(c, cxx);
    EXPECT_EQ(sizeof(ruvo_status), 4u);
}

TEST(HeaderAsC, ACProgramRunsASession) { EXPECT_EQ(ruvo_c_session(), 0); }

}  // namespace
}  // namespace ruvo
