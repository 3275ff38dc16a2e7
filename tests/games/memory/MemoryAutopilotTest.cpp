// The Memory autopilot: its choice of card on grids sketched look by look (what it remembers,
// what it never knows), then a whole match played by it through the module, judged by every
// pair it turned.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/memory/MemoryAutopilot.h"
#include "games/memory/MemoryCard.h"
#include "platform/GameObject.h"
#include "tests/games/memory/MemoryHost.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

using ruvo::testing::kInf;
using ruvo::testing::kNaN;

MemoryCardView Down(int id, float x, float y = 0.0f) { return {id, {x, y}, false, true, ""}; }
MemoryCardView Up(int id, float x, std::string face, bool inPlay = true) { return {id, {x, 0.0f}, true, inPlay, std::move(face)}; }

// Four cards in a row, 1 at the left; the cursor rests at the far right, so the nearest card
// that qualifies is the one furthest right.
constexpr Vec2 kRight{10.0f, 0.0f};

TEST(MemoryPlan, OpensUnseenCardsAndThePartnerOfTheWaitingCardOnceItsFaceIsKnown) {
    MemoryPlan plan;
    EXPECT_EQ(plan.Next(std::vector{Down(1, 0), Down(2, 1), Down(3, 2), Down(4, 3)}, kRight), 4) << "the nearest";

    // 4 turns up: it waits, its partner is unknown, so an unseen card follows.
    EXPECT_EQ(plan.Next(std::vector{Down(1, 0), Down(2, 1), Down(3, 2), Up(4, 3, "sun")}, kRight), 3);
    EXPECT_EQ(plan.waiting(), 4);
    // 3 turns up too: a wrong pair, both shaking; nothing waits, and no face is known twice.
    EXPECT_EQ(plan.Next(std::vector{Down(1, 0), Down(2, 1), Up(3, 2, "moon"), Up(4, 3, "sun")}, kRight), 2);
    EXPECT_EQ(plan.waiting(), std::nullopt);
    // Both back face down; 1 turns up with the moon: its partner is 3, though 4 is nearer.
    EXPECT_EQ(plan.Next(std::vector{Up(1, 0, "moon"), Down(2, 1), Down(3, 2), Down(4, 3)}, kRight), 3);
    EXPECT_EQ(plan.waiting(), 1);
    // 3 turns up: the pair leaves play. The sun is known on 4 alone, so the unseen 2 comes first
    // (though 4 is nearer), and then its partner.
    EXPECT_EQ(plan.Next(std::vector{Up(1, 0, "moon", false), Down(2, 1), Up(3, 2, "moon", false), Down(4, 3)}, kRight), 2);
    EXPECT_EQ(plan.Next(std::vector{Up(1, 0, "moon", false), Up(2, 1, "sun"), Up(3, 2, "moon", false), Down(4, 3)}, kRight), 4);
    EXPECT_EQ(plan.Next(std::vector{Up(1, 0, "moon", false), Up(2, 1, "sun", false), Up(3, 2, "moon", false),
                                    Up(4, 3, "sun", false)},
                        kRight),
              std::nullopt)
        << "nothing left to open";
}

TEST(MemoryPlan, GoesForBothCardsOfASeenFaceBeforeAnUnseenCard) {
    MemoryPlan plan;
    // 1 (star) and 2 (leaf) a wrong pair, then 3 (leaf) and 4 (kite) another.
    plan.Next(std::vector{Up(1, 0, "star"), Down(2, 1), Down(3, 2), Down(4, 3), Down(5, 4)}, kRight);
    plan.Next(std::vector{Up(1, 0, "star"), Up(2, 1, "leaf"), Down(3, 2), Down(4, 3), Down(5, 4)}, kRight);
    plan.Next(std::vector{Down(1, 0), Down(2, 1), Up(3, 2, "leaf"), Down(4, 3), Down(5, 4)}, kRight);
    plan.Next(std::vector{Down(1, 0), Down(2, 1), Up(3, 2, "leaf"), Up(4, 3, "kite"), Down(5, 4)}, kRight);
    EXPECT_EQ(plan.Next(std::vector{Down(1, 0), Down(2, 1), Down(3, 2), Down(4, 3), Down(5, 4)}, kRight), 3)
        << "a leaf, not the nearer unseen 5";
}

TEST(MemoryPlan, ForgetsTheFacesOfCardsNoLongerDealt) {
    MemoryPlan plan;
    // The leaf seen on 2 and 3, then a look without them (the match ended, its cards cleared).
    plan.Next(std::vector{Up(1, 0, "star"), Down(2, 1), Down(3, 2)}, kRight);
    plan.Next(std::vector{Up(1, 0, "star"), Up(2, 1, "leaf"), Down(3, 2)}, kRight);
    plan.Next(std::vector{Down(1, 0), Down(2, 1), Up(3, 2, "leaf")}, kRight);
    plan.Next(std::vector{Down(9, 0)}, kRight);
    // Remembered, the leaves would send the cursor to 3 before the nearer 5.
    EXPECT_EQ(plan.Next(std::vector{Down(1, 0), Down(2, 1), Down(3, 2), Down(4, 3), Down(5, 4)}, kRight), 5)
        << "every card unseen again: the nearest";
}

TEST(MemoryPlan, NeverKnowsTheFaceOfACardItHasNotSeenFaceUp) {
    MemoryPlan plan;
    plan.Next(std::vector{Up(1, 0, "sun"), Down(2, 1), Down(3, 2)}, kRight);
    // A face-down card that came with a face (as no reading of the scene gives) is still unseen.
    std::vector<MemoryCardView> cards{Up(1, 0, "sun"), Down(2, 1), Down(3, 2)};
    cards[2].face = "sun";
    const std::optional<int> next = plan.Next(cards, {1.0f, 0.0f});
    EXPECT_EQ(next, 2) << "the nearest unseen card, not a peeked partner";
}

TEST(MemoryPlan, ChoosesAmongTheCardsWhateverNumbersTheyCome) {
    MemoryPlan plan;
    const std::vector<MemoryCardView> cards{Down(1, kNaN, kNaN), Down(2, kInf, 0.0f), Down(3, 1e30f, -1e30f)};
    const std::optional<int> next = plan.Next(cards, {kNaN, 0.0f});
    ASSERT_TRUE(next.has_value());
    EXPECT_TRUE(*next >= 1 && *next <= 3);
    EXPECT_EQ(plan.Next({}, kRight), std::nullopt);
}

// ---- A whole match --------------------------------------------------------------------------------

// Watches the cards after every frame, as the dealer judges them: in the order they turn up, the
// first of two waits and the second is judged with it. A wrong pair must be one the player
// could not avoid: the waiting card's partner had never been seen, nor had the second card.
struct PairWatcher {
    std::map<int, std::string> seen;
    std::set<int> up;
    struct Turned {
        int id;
        std::string face;
        bool partnerKnown;  // when it turned
        bool seenBefore;
    };
    std::optional<Turned> waiting;
    int pairs = 0, wrongPairs = 0;
    int score = 0;  // 100 a pair, 5 off a wrong pair, never below 0

    void Look(Engine& engine) {
        std::set<int> now;
        for (const MemoryCard* card : engine.FindObjectsOfType<MemoryCard>()) {
            if (!card->IsFlipped()) continue;
            const int id = card->InstanceId();
            now.insert(id);
            if (up.contains(id)) continue;
            const std::string face(card->CardName());
            bool partnerKnown = false;
            for (const auto& [other, f] : seen) partnerKnown |= other != id && f == face;
            const Turned turned{id, face, partnerKnown, seen.contains(id)};
            seen[id] = face;
            if (!waiting) {
                waiting = turned;
                continue;
            }
            if (waiting->face == face) {
                ++pairs;
                score += 100;
            } else {
                ++wrongPairs;
                score = std::max(0, score - 5);
                EXPECT_FALSE(waiting->partnerKnown) << "the first card's partner was known: " << waiting->face;
                EXPECT_FALSE(turned.seenBefore) << "a wrong pair with a card already seen: " << face;
            }
            waiting.reset();
        }
        up = std::move(now);
    }
};

TEST(MemoryAutopilot, FindsEveryPairOfTheLargestGridMissingOnlyWhenItHadToTurnAnUnseenCard) {
    for (const std::uint32_t seed : {5489u, 3u}) {
        SCOPED_TRACE(seed);
        testing::MemoryHost host(seed);
        ASSERT_TRUE(host.Start(R"({"difficulty":10,"platformSensorType":"PRISMS_XL"})").Ok());
        PairWatcher watcher;
        for (int frame = 0; frame < 150 * 60 && host.Report().is_null(); ++frame) {
            host.Autopilot(testing::GameHost::kStep);
            watcher.Look(host.engine());
        }
        const nlohmann::json stats = host.Report();
        ASSERT_TRUE(stats.is_object()) << "the match ended";
        EXPECT_EQ(stats["cardMatchesAchieved"], 8);
        EXPECT_EQ(watcher.pairs, 8);
        EXPECT_LT(watcher.wrongPairs, 8);
        EXPECT_EQ(stats["Score"], watcher.score);
    }
}

}  // namespace
}  // namespace ruvo
