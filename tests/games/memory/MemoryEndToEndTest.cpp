// Memory played end to end as the host plays it: calls by object and method name, frames of a
// fixed step, a fixed seed, the cursor steered by forces to cards whose faces the test reads off
// the scene; the assertions are on what the host receives and what the player sees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/games/memory/MemoryHost.h"
#include "games/memory/MemoryCardsLayout.h"
#include "games/memory/MemoryCursorFxHandler.h"
#include "platform/ui/Text.h"
#include "presentation/screens/MatchEndUI.h"

namespace ruvo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr const char* kTwoPairs = R"({"difficulty": 0, "platformSensorType": "PLATES"})";
constexpr const char* kEightPairs = R"({"difficulty": 10, "platformSensorType": "PLATES"})";
// Left of every grid, between its rows: the cursor is on no card there.
constexpr Vec2 kOffTheCards{-9.7f, 0.0f};

// The two faces of a deal, and a card of each: opening them makes a wrong pair.
struct WrongPair {
    // Not owned: both point at cards in the scene and are good only while that deal stands.
    MemoryCard* first;
    MemoryCard* second;
};
// The map is ordered by face name, so the choice is the same on every call for one deal. It needs
// at least two faces, which the smallest grid has. The map goes away on return, but the cards
// belong to the scene.
WrongPair AWrongPair(MemoryHost& host) {
    const auto byFace = host.CardsByFace();
    return {byFace.begin()->second[0], std::next(byFace.begin())->second[0]};
}

// Eight pairs at 100 points each give the 800. The map is read once, before the first card is
// opened, and its pointers serve until the last pair.
TEST(MemoryEndToEnd, EveryPairFoundWithoutAMistakeScores800AndEndsTheMatchAFifthOfASecondLater) {
    MemoryHost host;
    ASSERT_TRUE(host.Start(kEightPairs).Ok());
    const auto byFace = host.CardsByFace();
    ASSERT_EQ(byFace.size(), 8u);
    for (const auto& [face, pair] : byFace) {
        ASSERT_EQ(pair.size(), 2u) << face;
        ASSERT_TRUE(host.Open(*pair[0])) << face;
        ASSERT_TRUE(host.Open(*pair[1])) << face;
    }
    // Open returns as soon as the card is face up, so this is the time of the last match, from
    // which the delay is measured.
    const double lastPairAt = host.engine().time().Now();
    EXPECT_EQ(host.Stats().Stats().Score(), 800);
    // 0.18 s is just short of the 0.2 s delay, and the next 0.1 s goes past it. The cursor waits
    // off the cards so that it hovers over none meanwhile.
    host.Steer(kOffTheCards, 0.18);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0) << "the match ends 0.2 s after the last pair";
    host.Steer(kOffTheCards, 0.1);
    // The list must match in full and in order, so an extra message would fail here as well.
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_MEMORY", "GameInitialized",
                                          "GameStarted", StartsWith("GameEnded_{")));
    // Half a step either way: the message must leave on the frame nearest to 0.2 s.
    EXPECT_NEAR(host.SentAt("GameEnded_") - lastPairAt, 0.2, HostDriver::kStep / 2 + 1e-9);

    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["Score"], 800);
    EXPECT_EQ(stats["cardMatchesAchieved"], 8);
    EXPECT_TRUE(host.engine().FindObjectsOfType<MemoryCard>().empty()) << "the cards are cleared";
    EXPECT_FALSE(host.Cursor().acceptInputs);

    const MatchEndUI& end = *host.engine().FindObjectOfType<MatchEndUI>();
    // The longest series is taken from the report, so the screen and the host must show the same
    // figure.
    EXPECT_EQ(end.ShownLines(),
              (std::vector<std::string>{"Score: 800", "Biggest Serie: " + std::to_string(stats["MaxSerieCount"].get<int>())}));

    // Five more seconds give a second end time to appear.
    host.Steer(kOffTheCards, 5.0);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1);
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 0);
}

TEST(MemoryEndToEnd, AWrongPairCostsFivePointsButNeverGoesBelowZeroAndBothCardsTurnBack) {
    MemoryHost host;
    host.Start(kTwoPairs);
    // Three points are fewer than the five a wrong pair costs: 3 - 5 would be -2, and the score
    // stops at 0.
    host.Stats().Stats().AddScore(3);
    const WrongPair wrong = AWrongPair(host);
    ASSERT_TRUE(host.Open(*wrong.first));
    ASSERT_TRUE(host.Open(*wrong.second));
    EXPECT_EQ(host.Stats().Stats().Score(), 0);
    EXPECT_TRUE(wrong.first->IsFlipped() && wrong.second->IsFlipped()) << "they shake face up first";
    // The cards turn back within this 1.1 s. Off the cards, the cursor cannot start opening one
    // again.
    host.Steer(kOffTheCards, 1.1);
    EXPECT_FALSE(wrong.first->IsFlipped());
    EXPECT_FALSE(wrong.second->IsFlipped());

    // End is pressed on the pause screen, so Pause has to come first.
    ASSERT_EQ(host.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);
    ASSERT_EQ(host.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["Score"], 0);
    EXPECT_EQ(stats["cardMatchesAchieved"], 0);
}

TEST(MemoryEndToEnd, LeavingACardBeforeItOpensRestartsItsTimeAndEmptiesTheGauge) {
    MemoryHost host;
    host.Start(kTwoPairs);
    MemoryCard& card = *host.Cards()[0];
    const MemoryCursorFxHandler& gauge = *host.Cursor().cursorFx;
    const auto gaugeScale = [&] { return gauge.innerCircle->transform().LocalScale().x; };
    const float empty = gauge.minInnerCircleScaleSize, full = gauge.maxInnerCircleScaleSize;
    // With equal limits a full gauge and an empty one would look the same, and the checks below
    // would prove nothing.
    ASSERT_LT(empty, full);

    ASSERT_TRUE(host.Reach(card));
    // Reach stops on the frame the hover begins, so the card has had about 1.6 s here, short of
    // the 1.7 s it needs. The gauge then stands at 1.6 / 1.7, about 94% of its span.
    host.Steer(MemoryHost::At(card), 1.6);
    EXPECT_FALSE(card.IsFlipped());
    EXPECT_NEAR(gaugeScale(), empty + (full - empty) * 1.6f / 1.7f, 0.02f) << "the gauge fills with the card's time";

    host.Steer(kOffTheCards, 0.5);
    ASSERT_FALSE(card.isHovered());
    EXPECT_EQ(gaugeScale(), empty);

    ASSERT_TRUE(host.Reach(card));
    // If the first visit counted, the two would add up to 3.2 s and the card would be open by now.
    host.Steer(MemoryHost::At(card), 1.6);
    EXPECT_FALSE(card.IsFlipped()) << "the 1.6 s before do not count";
    // 1.6 s and 0.2 s make 1.8 s, past the 1.7 s.
    host.Steer(MemoryHost::At(card), 0.2);
    EXPECT_TRUE(card.IsFlipped());
    EXPECT_EQ(gaugeScale(), full);
}

// One difficulty of each grid.
constexpr int kEveryGrid[] = {0, 2, 4, 6, 8, 10};

float GaugeScale(MemoryHost& host) { return host.Cursor().cursorFx->innerCircle->transform().LocalScale().x; }
bool AnyCardHovered(MemoryHost& host) {
    const std::vector<MemoryCard*> cards = host.Cards();
    return std::ranges::any_of(cards, [](const MemoryCard* card) { return card->isHovered(); });
}

// A new host plays each grid. First the cursor visits the cards in turn, then it goes over the
// pairs of neighbours, checking the gap between them and the gauge after a direct crossing.
TEST(MemoryEndToEnd, OnEveryGridTheCursorReachesEveryCardIsOnOneAtATimeAndTheGaugeFillsForTheCardItCameOnto) {
    for (int difficulty : kEveryGrid) {
        SCOPED_TRACE(difficulty);
        MemoryHost host;
        // Doubled braces are how fmt writes a single one, so difficulty 4 gives {"difficulty": 4}.
        host.Start(fmt::format(R"({{"difficulty": {}}})", difficulty));
        const std::vector<MemoryCard*> cards = host.Cards();
        const MemoryCardsLayout& layout = host.Dealer().layout();
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(layout.rows * layout.columns));
        // Reach leaves a card as soon as it is hovered, so this round opens none.
        for (const MemoryCard* card : cards) EXPECT_TRUE(host.Reach(*card));

        const MemoryCursorFxHandler& gauge = *host.Cursor().cursorFx;
        const float empty = gauge.minInnerCircleScaleSize, full = gauge.maxInnerCircleScaleSize;
        for (int r = 0; r < layout.rows; ++r) {
            for (int c = 0; c < layout.columns; ++c) {
                MemoryCard& here = *cards[static_cast<std::size_t>(r * layout.columns + c)];
                // Looking right and down meets each pair of neighbours once: 4 pairs on a 2 × 2
                // grid, 24 on a 4 × 4. Cells past the last row or column are skipped.
                const std::pair<int, int> neighbours[] = {{r, c + 1}, {r + 1, c}};
                for (const auto& [nr, nc] : neighbours) {
                    if (nr >= layout.rows || nc >= layout.columns) continue;
                    MemoryCard& next = *cards[static_cast<std::size_t>(nr * layout.columns + nc)];
                    // Halfway between two centres is where the cursor would touch both cards if
                    // they lay too close. Being on neither is fine.
                    host.Steer((MemoryHost::At(here) + MemoryHost::At(next)) / 2.0f, 0.5);
                    EXPECT_FALSE(here.isHovered() && next.isHovered()) << "between (" << r << ", " << c << ") and ("
                                                                       << nr << ", " << nc << ")";
                    // Straight from one card onto its neighbour: the gauge shows the new card's time. No
                    // card is rested on long enough to open, since each rest ends in a gap.
                    host.Steer(MemoryHost::At(here), 0.5);
                    // Part of this second is spent on the way, so the expected fill is worked out
                    // from the card's own hoverDuration() and not from 1.0. Had the gauge kept the
                    // old card's time, it would differ from that.
                    host.Steer(MemoryHost::At(next), 1.0);
                    ASSERT_TRUE(next.isHovered());
                    EXPECT_FALSE(here.isHovered());
                    EXPECT_NEAR(GaugeScale(host), empty + (full - empty) * next.hoverDuration() / 1.7f, 0.03f)
                        << "from (" << r << ", " << c << ") onto (" << nr << ", " << nc << ")";
                }
            }
        }
    }
}

TEST(MemoryEndToEnd, AMatchEndedOrRestartedUnderTheCursorLeavesTheGaugeEmpty) {
    // With false, the match is ended from the pause screen before the next start. With true, the
    // next start comes straight over a match still running.
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        MemoryHost host;
        host.Start(kTwoPairs);
        MemoryCard& card = *host.Cards()[0];
        ASSERT_TRUE(host.Reach(card));
        host.Steer(MemoryHost::At(card), 1.0);
        // The gauge must have something in it first, or finding it empty later would say nothing.
        ASSERT_GT(GaugeScale(host), host.Cursor().cursorFx->minInnerCircleScaleSize);
        if (!restart) {
            host.Press(ui::ButtonRole::Pause);
            ASSERT_EQ(host.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
            host.Frames(1);
            EXPECT_EQ(GaugeScale(host), host.Cursor().cursorFx->minInnerCircleScaleSize) << "no card is left";
        }
        // The largest grid leaves the cursor's place between cards.
        host.Start(kEightPairs);
        // Two seconds without new forces are longer than a card's 1.7 s, so a hover still being
        // counted would show. The cursor rests near x = -5, midway between the 4 × 4 grid's
        // columns at -7.5 and -2.5.
        host.Frames(120);
        // A card under the cursor would rightly fill the gauge, so the checks below hold only if
        // there is none.
        ASSERT_FALSE(AnyCardHovered(host));
        EXPECT_EQ(GaugeScale(host), host.Cursor().cursorFx->minInnerCircleScaleSize);
        EXPECT_FALSE(host.Cursor().cursorFx->IsScaling());
    }
}

TEST(MemoryEndToEnd, ThePauseScreensEndReportsTheMatchAndClearsTheCards) {
    MemoryHost host;
    host.Start(R"({"difficulty": 5})");
    ASSERT_EQ(host.Cards().size(), 8u);
    // Copied, not referenced: the map is a temporary and is gone after this line, while the cards
    // stay in the scene.
    const auto pair = host.CardsByFace().begin()->second;
    ASSERT_TRUE(host.Open(*pair[0]));
    ASSERT_TRUE(host.Open(*pair[1]));
    ASSERT_EQ(host.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);
    ASSERT_EQ(host.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_MEMORY", "GameInitialized",
                                          "GameStarted", "GamePaused", StartsWith("GameEnded_{")));
    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["Score"], 100);
    EXPECT_EQ(stats["cardMatchesAchieved"], 1);
    // The dealer's list is empty at once; the scene is checked a frame later, when destroyed cards
    // have left it.
    EXPECT_TRUE(host.Dealer().memoryCards().empty());
    host.Frames(1);
    EXPECT_TRUE(host.engine().FindObjectsOfType<MemoryCard>().empty());
    EXPECT_FALSE(host.Cursor().acceptInputs);
}

// The last pair starts the 0.2 s wait, and End is pressed before it runs out. The match is then
// reported by the button, and the waiting end must not report it again or stop the match that
// follows.
TEST(MemoryEndToEnd, AnEndWhileTheLastPairWaitsReportsOnceAndLeavesTheNextMatchRunning) {
    MemoryHost host;
    host.Start(kTwoPairs);
    for (const auto& [face, pair] : host.CardsByFace()) {
        ASSERT_TRUE(host.Open(*pair[0])) << face;
        ASSERT_TRUE(host.Open(*pair[1])) << face;
    }
    ASSERT_EQ(host.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);
    ASSERT_EQ(host.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
    ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);

    host.Start(kTwoPairs);  // a new match resumes the game
    // One second is well past the 0.2 s, so an end left over from the old match would have come by
    // now.
    host.Steer(kOffTheCards, 1.0);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1) << "the old match's last pair ends nothing";
    EXPECT_EQ(host.Cards().size(), 4u);
    EXPECT_TRUE(host.Cursor().acceptInputs);
}

TEST(MemoryEndToEnd, StartGameTwiceDealsOnceAndEveryHandlerFiresOncePerEvent) {
    MemoryHost host;
    host.Start(kTwoPairs);
    host.Start(kTwoPairs);
    host.Frames(1);
    EXPECT_EQ(host.engine().FindObjectsOfType<MemoryCard>().size(), 4u) << "the first deal is gone";

    // Fifty points keep the score off its floor of 0. One penalty leaves 45, while a handler
    // connected twice would leave 40; starting from 0, both would read 0.
    host.Stats().Stats().AddScore(50);
    const WrongPair wrong = AWrongPair(host);
    ASSERT_TRUE(host.Open(*wrong.first));
    ASSERT_TRUE(host.Open(*wrong.second));
    EXPECT_EQ(host.Stats().Stats().Score(), 45);
    // The wrong pair must turn face down again before its cards are opened with their partners.
    host.Steer(kOffTheCards, 1.1);
    for (const auto& [face, pair] : host.CardsByFace()) {
        ASSERT_TRUE(host.Open(*pair[0])) << face;
        ASSERT_TRUE(host.Open(*pair[1])) << face;
    }
    host.Steer(kOffTheCards, 0.5);
    EXPECT_EQ(host.CountStartingWith("GameStarted"), 2);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1);
    const nlohmann::json stats = host.Report();
    // 45 and two pairs at 100 points.
    EXPECT_EQ(stats["Score"], 245);
    EXPECT_EQ(stats["cardMatchesAchieved"], 2);
}

TEST(MemoryEndToEnd, RedoAndBackAreOfferedOnTheEndScreenOnlyInAnActivity) {
    for (bool activity : {false, true}) {
        MemoryHost host;
        host.Start(fmt::format(R"({{"difficulty": 2, "isActivity": {}}})", activity));
        host.Press(ui::ButtonRole::Pause);
        host.Press(ui::ButtonRole::End);
        // Clears the messages of the start and the end, so the list below holds only what Redo and
        // Back send.
        host.ClearMessages();
        const auto expected = activity ? ui::PressResult::Pressed : ui::PressResult::NotShown;
        EXPECT_EQ(host.Press(ui::ButtonRole::Redo), expected) << activity;
        EXPECT_EQ(host.Press(ui::ButtonRole::Back), expected) << activity;
        // A button that is not shown must send nothing, so outside an activity the list stays
        // empty.
        EXPECT_EQ(host.Texts(), activity ? (std::vector<std::string>{"RedoPressed", "BackPressed"}) : std::vector<std::string>{});
    }
}

// The bad payloads are empty, cut short, of the wrong type, too large for a double and an array
// instead of an object. The call itself still succeeds and the payload is ignored.
TEST(MemoryEndToEnd, CallsBeforeStartGameAndMalformedForcesChangeNothing) {
    MemoryHost host;
    const char* bad[] = {"", "{", R"({"first": "x"})", R"({"first": 1e400})", "[1, 2]"};
    for (const char* forces : bad) EXPECT_TRUE(host.Call("MemoryManager", "setPlatformForces", forces).Ok()) << forces;
    // These forces are well formed, so it is the lack of a match that keeps the cursor in place.
    host.Steer({6.0f, 3.0f}, 1.0);
    EXPECT_EQ(host.Cursor().transform().LocalPosition(), Vec3(0.0f)) << "no match, no cursor moves";
    for (const char* method : {"setForce", "startNextSet", "setRepCycleHappened"})
        EXPECT_EQ(host.Call("MemoryManager", method, "3").outcome, CallResult::Outcome::NoSuchMethod) << method;
    // A start that cannot be parsed still sends GameStarted but deals no cards.
    host.Start("not json");
    host.Steer({6.0f, 3.0f}, 0.5);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_MEMORY", "GameInitialized", "GameStarted"));
    EXPECT_TRUE(host.engine().FindObjectsOfType<MemoryCard>().empty()) << "no match, no cards";

    host.Start(kTwoPairs);
    host.Steer({6.0f, 3.0f}, 1.0);
    const Vec3 steered = host.Cursor().transform().LocalPosition();
    EXPECT_NEAR(steered.x, 6.0f, 0.1f);
    EXPECT_NEAR(steered.y, 3.0f, 0.1f);
    // The same payloads again, now with a match running and the cursor at rest. The exact
    // comparison after half a second shows that they neither moved it nor replaced the last good
    // forces with zero.
    for (const char* forces : bad) host.Call("MemoryManager", "setPlatformForces", forces);
    host.Frames(30);
    EXPECT_EQ(host.Cursor().transform().LocalPosition(), steered);
}

}  // namespace
}  // namespace ruvo::testing
