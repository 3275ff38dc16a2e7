// The frame's picture in its C form: what a host that draws for itself reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/embed/CHost.h"

namespace ruvo {
namespace {

using ::testing::ElementsAre;
using testing::CHost;
using testing::kShortSurf;

const ruvo_draw_list& DrawList(const CHost& host) {
    const ruvo_draw_list* list = nullptr;
    EXPECT_EQ(ruvo_get_draw_list(host.module(), &list), RUVO_OK);
    static const ruvo_draw_list kEmpty{};
    return list ? *list : kEmpty;
}

TEST(CApiDrawList, EmptyBeforeTheFirstFrame) {
    CHost host;
    const ruvo_draw_list& list = DrawList(host);
    EXPECT_EQ(list.width, 0);
    EXPECT_EQ(list.height, 0);
    EXPECT_EQ(list.item_count, 0u);
    EXPECT_EQ(list.vertex_count, 0u);
}

// Every item must be one a C host can walk without leaving the arrays: triangles in whole
// threes inside the shared vertex array, texts NUL-terminated at their length, the other kind's
// fields zero.
TEST(CApiDrawList, ASurfFrameIsWellFormedForAHostToPaint) {
    CHost host;
    ASSERT_EQ(ruvo_set_screen_size(host.module(), 1280, 720), RUVO_OK);
    host.StartSurf(kShortSurf);
    host.RunFor(1);
    const ruvo_draw_list& list = DrawList(host);
    EXPECT_EQ(list.width, 1280);
    EXPECT_EQ(list.height, 720);
    ASSERT_GT(list.item_count, 0u);

    uint32_t vertices = 0, texts = 0;
    const ruvo_vertex* next = list.vertices;
    for (uint32_t i = 0; i < list.item_count; ++i) {
        const ruvo_draw_item& item = list.items[i];
        if (item.kind == RUVO_DRAW_TRIANGLES) {
            EXPECT_EQ(item.vertex_count % 3, 0u) << i;
            EXPECT_EQ(item.vertices, next) << "runs follow each other through the one array: " << i;
            EXPECT_EQ(item.text, nullptr);
            next += item.vertex_count;
            vertices += item.vertex_count;
            for (uint32_t v = 0; v < item.vertex_count; ++v)
                ASSERT_TRUE(std::isfinite(item.vertices[v].x) && std::isfinite(item.vertices[v].y)) << i;
        } else {
            ASSERT_EQ(item.kind, RUVO_DRAW_TEXT) << i;
            ASSERT_NE(item.text, nullptr);
            EXPECT_EQ(std::string_view(item.text).size(), item.text_length) << i;
            EXPECT_EQ(item.vertex_count, 0u);
            EXPECT_EQ(item.vertices, nullptr);
            EXPECT_GT(item.height, 0.0f);
            EXPECT_TRUE(item.align >= RUVO_ALIGN_LEFT && item.align <= RUVO_ALIGN_RIGHT);
            EXPECT_TRUE(item.bold == 0 || item.bold == 1);
            ++texts;
        }
    }
    EXPECT_EQ(vertices, list.vertex_count);
    EXPECT_GT(vertices, 0u) << "the sea, the board, Ruvo";
    EXPECT_GT(texts, 0u) << "the HUD's clock and score";
}

TEST(CApiDrawList, TheListStaysTheSameUntilTheNextFrame) {
    CHost host;
    host.StartSurf(kShortSurf);
    host.RunFor(0.5);
    const ruvo_draw_list* first = nullptr;
    ASSERT_EQ(ruvo_get_draw_list(host.module(), &first), RUVO_OK);
    const uint32_t count = first->item_count;
    // Calls between frames change the scene, not the picture already drawn.
    EXPECT_EQ(host.Call("SurfManager", "setPlatformForces", R"({"first":9,"second":0})"), RUVO_OK);
    const ruvo_draw_list* again = nullptr;
    ASSERT_EQ(ruvo_get_draw_list(host.module(), &again), RUVO_OK);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->item_count, count);
}

// A host may ask for the list from inside a callback of a frame; that frame then draws a new
// picture, and the list handed out must still be whole, and the same, once the frame returns.
TEST(CApiDrawList, AListTakenInsideAFrameStaysWholeAfterThatFrame) {
    CHost host;
    host.StartSurf(kShortSurf);
    host.RunFor(0.5);
    const ruvo_draw_list* list = nullptr;
    std::vector<std::string> textsThen;
    host.log().onMessage = [&](std::string_view message) {
        if (message.rfind("GameEnded_", 0) != 0) return;
        ASSERT_EQ(ruvo_get_draw_list(host.module(), &list), RUVO_OK);
        for (uint32_t i = 0; i < list->item_count; ++i)
            if (list->items[i].kind == RUVO_DRAW_TEXT)
                textsThen.emplace_back(list->items[i].text, list->items[i].text_length);
    };
    for (int frame = 0; frame < 300 && !list; ++frame) ASSERT_EQ(ruvo_frame(host.module(), CHost::kStep), RUVO_OK);
    host.log().onMessage = nullptr;
    ASSERT_NE(list, nullptr) << "the match never ended";
    ASSERT_FALSE(textsThen.empty());

    std::vector<std::string> textsNow;
    for (uint32_t i = 0; i < list->item_count; ++i) {
        const ruvo_draw_item& item = list->items[i];
        if (item.kind != RUVO_DRAW_TEXT) continue;
        EXPECT_EQ(std::strlen(item.text), item.text_length) << i;
        textsNow.emplace_back(item.text, item.text_length);
    }
    EXPECT_EQ(textsNow, textsThen);
}

// Inside a frame the picture is still the one before it; a call queued there runs as the frame
// returns, after its render, so its callbacks see this frame's picture.
TEST(CApiDrawList, InsideAFrameItIsThePreviousPictureAndInsideItsQueuedCallsItsOwn) {
    for (const bool askInTheFrame : {true, false}) {
        CHost host;
        ASSERT_EQ(ruvo_set_screen_size(host.module(), 640, 480), RUVO_OK);
        std::vector<int32_t> widths;
        bool queued = false;
        host.log().onMessage = [&](std::string_view) {
            if (queued) {
                widths.push_back(DrawList(host).width);
                return;
            }
            queued = true;
            if (askInTheFrame) widths.push_back(DrawList(host).width);
            EXPECT_EQ(host.Call("IntroManager", "UnityLoaded"), RUVO_QUEUED);
        };
        host.Frames(1);
        host.log().onMessage = nullptr;
        if (askInTheFrame) {
            EXPECT_THAT(widths, ElementsAre(0, 0)) << "no frame had drawn yet, and the list is kept";
        } else {
            EXPECT_THAT(widths, ElementsAre(640));
        }
    }
}

TEST(CApiDrawList, AZeroScreenDrawsNothing) {
    CHost host;
    ASSERT_EQ(ruvo_set_screen_size(host.module(), 0, 0), RUVO_OK);
    host.StartSurf(kShortSurf);
    host.RunFor(0.5);
    const ruvo_draw_list& list = DrawList(host);
    EXPECT_EQ(list.item_count, 0u);
    EXPECT_EQ(list.vertex_count, 0u);
}

TEST(CApiDrawList, WithoutADrawListTheListStaysEmptyAndTheGamePlays) {
    ruvo_options options = CHost::DefaultOptions();
    options.flags = RUVO_OPTION_NO_DRAW_LIST;
    CHost host(options);
    host.StartSurf(kShortSurf);
    host.RunFor(3);
    EXPECT_EQ(DrawList(host).item_count, 0u);
    EXPECT_EQ(host.messages().size(), 5u);
}

// The pause button is somewhere on the HUD: tapping the screen all over must find it, and its
// message reaches the host before the tap that pressed it returns.
TEST(CApiClicks, ATapOnTheHudsPauseButtonPausesTheGame) {
    CHost host;
    ASSERT_EQ(ruvo_set_screen_size(host.module(), 960, 540), RUVO_OK);
    host.StartSurf(R"({"durationSec":30})");
    host.RunFor(0.5);
    const std::size_t before = host.messages().size();
    int32_t pressed = 0;
    for (float y = 5.0f; y < 540.0f && host.messages().size() == before; y += 10.0f)
        for (float x = 5.0f; x < 960.0f && host.messages().size() == before; x += 10.0f)
            ASSERT_EQ(ruvo_click(host.module(), x, y, &pressed), RUVO_OK);
    ASSERT_EQ(host.messages().size(), before + 1);
    EXPECT_EQ(host.messages().back(), "GamePaused");
    EXPECT_EQ(pressed, 1);
}

TEST(CApiClicks, ATapOnTheStartupSceneMissesEverything) {
    CHost host;
    host.Frames(1);
    int32_t pressed = 3;
    EXPECT_EQ(ruvo_click(host.module(), 960.0f, 540.0f, &pressed), RUVO_OK);
    EXPECT_EQ(pressed, 0);
}

}  // namespace
}  // namespace ruvo
