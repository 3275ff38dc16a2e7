// A card under the cursor: the hover events, the back's two pictures and the 1.7 s it takes to
// turn face up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/memory/MemoryWorld.h"

namespace ruvo {
namespace {

using testing::Cursor;
using testing::MemoryWorld;

constexpr double kFrame = 1.0 / 60;

/// A dealt 2 × 2 grid, and the cursor resting away from every card.
struct HoverFixture {
    MemoryWorld w;
    Cursor cursor{w.engine, w.arena};
    MemoryCard* card = nullptr;

    HoverFixture() {
        cursor.MoveTo(testing::kAway);
        w.Deal(0.0f);
        card = w.Cards()[0];
        w.Frames(2);
        w.listener.Take();
    }
    /// Moves the cursor onto the card and runs frames until the card feels it (the physics
    /// reports after a fixed step): the frame of the enter has counted its hover time.
    void Enter() {
        cursor.MoveTo(card->transform().Position());
        for (int i = 0; i < 5 && !card->isHovered(); ++i) w.Frames(1);
        ASSERT_TRUE(card->isHovered());
    }
    void Leave() {
        cursor.MoveTo(testing::kAway);
        for (int i = 0; i < 5 && card->isHovered(); ++i) w.Frames(1);
        ASSERT_FALSE(card->isHovered());
    }
};

TEST(MemoryHover, TheCursorOpensAFaceDownCardAfterOnePointSevenSecondsNotOnePointSix) {
    HoverFixture f;
    f.w.listener.ListenToCard(*f.card);
    f.Enter();
    EXPECT_EQ(f.card->backRenderer->sprite, &testing::kCardBackHovered);
    // Heard from the card and relayed by the dealer.
    EXPECT_EQ(f.w.listener.Take(), (std::vector<std::string>{"Started 1.7", "Started 1.7"}));

    f.w.Frames(95);  // 96 frames: 1.6 s under the cursor
    EXPECT_FALSE(f.card->IsFlipped());
    EXPECT_NEAR(f.card->hoverDuration(), 1.6f, 1e-4f);
    f.w.Frames(9);  // 1.75 s
    EXPECT_TRUE(f.card->IsFlipped());
    EXPECT_FALSE(f.card->backRenderer->Enabled());  // the face shows
    EXPECT_EQ(f.w.listener.Take(), std::vector<std::string>{"Flipped up"});
    EXPECT_EQ(f.w.handler.openCardA(), f.card);

    // Resting on a face-up card turns nothing more.
    f.w.Frames(120);
    EXPECT_TRUE(f.w.listener.Take().empty());

    f.Leave();
    EXPECT_EQ(f.card->backRenderer->sprite, &testing::kCardBack);
    EXPECT_EQ(f.card->hoverDuration(), 0.0f);
    EXPECT_EQ(f.w.listener.Take(), (std::vector<std::string>{"Stopped", "Stopped"}));
}

TEST(MemoryHover, LeavingAfterOnePointSixSecondsAndComingBackRestartsTheTime) {
    HoverFixture f;
    f.Enter();
    f.w.Frames(95);
    f.Leave();
    EXPECT_FALSE(f.card->IsFlipped());
    f.w.Frames(30);  // time away counts for nothing
    EXPECT_EQ(f.card->hoverDuration(), 0.0f);

    f.Enter();
    f.w.Frames(95);
    EXPECT_FALSE(f.card->IsFlipped());
    f.w.Frames(9);
    EXPECT_TRUE(f.card->IsFlipped());
}

TEST(MemoryHover, StartedHoveringIsRaisedOnAFaceUpCardToo) {
    HoverFixture f;
    f.card->ToggleCardFlip(true);
    f.w.listener.Take();
    f.Enter();
    EXPECT_EQ(f.w.listener.Take(), std::vector<std::string>{"Started 1.7"});
    EXPECT_TRUE(f.card->IsFlipped());
}

TEST(MemoryHover, HoverTimeCountsOnlyWhileTheCardsHoverLifeIsOn) {
    HoverFixture f;
    f.card->ToggleCardHoverLife(false);
    f.Enter();
    f.w.Frames(180);
    EXPECT_FALSE(f.card->IsFlipped());
    EXPECT_EQ(f.card->hoverDuration(), 0.0f);

    f.card->ToggleCardHoverLife(true);
    f.w.Frames(100);  // 100 frames: 1.67 s
    EXPECT_FALSE(f.card->IsFlipped());
    f.w.Frames(4);
    EXPECT_TRUE(f.card->IsFlipped());
}

TEST(MemoryHover, OnlyThePlayerTagCountsAndACardWithoutAFaceNeverOpens) {
    HoverFixture f;
    f.cursor.player->gameObject().SetTag("Untagged");
    f.cursor.MoveTo(f.card->transform().Position());
    f.w.Frames(150);
    EXPECT_FALSE(f.card->isHovered());
    EXPECT_FALSE(f.card->IsFlipped());
    EXPECT_TRUE(f.w.listener.Take().empty());

    // A card cloned from the template but given no face does not count hover time.
    GameObject& bare = f.w.engine.Instantiate(testing::CardTemplate());
    bare.transform().SetPosition({0.0f, 20.0f, 0.0f});
    MemoryCard& blank = *bare.GetComponent<MemoryCard>();
    f.cursor.player->gameObject().SetTag(MemoryPlayerController::kTag);
    f.cursor.MoveTo({0.0f, 20.0f, 0.0f});
    f.w.Frames(150);
    EXPECT_TRUE(blank.isHovered());
    EXPECT_FALSE(blank.IsFlipped());
    EXPECT_TRUE(blank.CardName().empty());
}

TEST(MemoryHover, ClearingTheDealUnderTheCursorTellsItLeftSoTheGaugeEmpties) {
    HoverFixture f;
    f.w.engine.CreateObject("Relay").AddComponent<testing::GaugeRelay>().Connect(f.w.handler, *f.cursor.player);
    f.Enter();
    f.w.Frames(30);
    ASSERT_GT(f.cursor.GaugeScale(), Cursor::kMinScale);
    f.w.listener.Take();

    // A destroyed card hears no exit of its own.
    f.w.handler.ClearCards();
    EXPECT_EQ(f.w.listener.Take(), std::vector<std::string>{"Stopped"});
    EXPECT_EQ(f.cursor.GaugeScale(), Cursor::kMinScale);
    f.w.Frames(120);
    EXPECT_EQ(f.cursor.GaugeScale(), Cursor::kMinScale);
    EXPECT_TRUE(f.w.listener.Take().empty());

    // Nothing under the cursor: nothing to tell.
    f.w.Deal(0.0f);
    f.cursor.MoveTo(testing::kAway);
    f.w.Frames(2);
    f.w.listener.Take();
    f.w.handler.ClearCards();
    EXPECT_TRUE(f.w.listener.Take().empty());
}

TEST(MemoryHover, ADealInPlaceOfOneUnderTheCursorEndsTheOldHoverBeforeTheNewCardsBegins) {
    HoverFixture f;
    f.Enter();
    f.w.Frames(30);
    f.w.listener.Take();
    f.w.Deal(0.0f);  // the same grid: a new card lies where the cursor rests
    EXPECT_EQ(f.w.listener.Take(), std::vector<std::string>{"Stopped"});
    f.w.Frames(3);
    EXPECT_EQ(f.w.listener.Take(), std::vector<std::string>{"Started 1.7"});
}

TEST(MemoryHover, TheGaugeKeepsWithinOneFrameOfTheCardsHoverTimeAtAnyFrameRate) {
    for (const double step : {1.0 / 10, 1.0 / 30, 1.0 / 60}) {
        MemoryWorld w;
        Cursor cursor{w.engine, w.arena};
        w.engine.CreateObject("Relay").AddComponent<testing::GaugeRelay>().Connect(w.handler, *cursor.player);
        cursor.MoveTo(testing::kAway);
        w.Deal(0.0f);
        w.Frames(2, step);
        MemoryCard& card = *w.Cards()[0];
        cursor.MoveTo(card.transform().Position());
        for (int i = 0; i < 5 && !card.isHovered(); ++i) w.Frames(1, step);
        ASSERT_TRUE(card.isHovered()) << step;

        // The gauge shows the time counted before this frame's step, so it lags by one frame.
        const float oneFrame = static_cast<float>(step) / MemoryCard::kHoverSecondsToOpen;
        const float span = Cursor::kMaxScale - Cursor::kMinScale;
        int frames = 0;
        while (!card.IsFlipped() && frames++ < 600) {
            const float fill = (cursor.GaugeScale() - Cursor::kMinScale) / span;
            const float counted = card.hoverDuration() / MemoryCard::kHoverSecondsToOpen;
            EXPECT_NEAR(fill, counted, oneFrame + 1e-4f) << step << " after " << frames << " frames";
            w.Frames(1, step);
        }
        ASSERT_TRUE(card.IsFlipped()) << step;
        w.Frames(1, step);
        EXPECT_EQ(cursor.GaugeScale(), Cursor::kMaxScale) << step;
    }
}

}  // namespace
}  // namespace ruvo
