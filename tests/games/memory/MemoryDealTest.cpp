// The Memory deal: the grid's size, places and scale, the faces on the cards, a new deal in
// place of the old one, and the deals refused before anything changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "presentation/scenery/TemplateMeasure.h"
#include "tests/games/memory/MemoryWorld.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

using testing::MemoryWorld;

// The names come in the order of w.Cards(), so comparing two results compares where the faces lie
// as well as which were chosen.
std::vector<std::string> Names(const MemoryWorld& w) {
    std::vector<std::string> names;
    for (const MemoryCard* card : w.Cards()) names.emplace_back(card->CardName());
    return names;
}

// Counts in the scene itself and not in the handler's list, so a card the handler forgot but never
// destroyed would show up here. The callers run a frame after a deal or a clear first, since a
// destroyed card leaves the scene then.
int CardsInTheScene(const Engine& engine) { return static_cast<int>(engine.FindObjectsOfType<MemoryCard>().size()); }

bool AnyObjectNamed(const Engine& engine, std::string_view name) {
    for (const auto& object : engine.ActiveScene().Objects())
        if (object->Name() == name) return true;
    return false;
}

// The six difficulties stand for six grid sizes, from 2 × 2 with two pairs at 0 to 4 × 4 with
// eight pairs at 10. The numbers are checked against GetLayoutByDifficulty rather than written
// out, and three counts must agree: the handler's list, the scene and the faces grouped by name.
TEST(MemoryDeal, DealsTheLayoutsCardsWithEveryChosenFaceOnExactlyTwo) {
    for (const float difficulty : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f}) {
        MemoryWorld w;
        w.Deal(difficulty);
        w.Frames(1);
        const MemoryCardsLayout layout = GetLayoutByDifficulty(difficulty);
        ASSERT_EQ(static_cast<int>(w.Cards().size()), layout.sumOfCards()) << difficulty;
        EXPECT_EQ(CardsInTheScene(w.engine), layout.sumOfCards()) << difficulty;
        EXPECT_EQ(w.handler.cardMatchesRemaining(), layout.pairs()) << difficulty;
        const auto byName = w.ByName();
        EXPECT_EQ(static_cast<int>(byName.size()), layout.pairs()) << difficulty;
        for (const auto& [name, cards] : byName) {
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(cards.size(), 2u) << name << " at " << difficulty;
        }
        for (const MemoryCard* card : w.Cards()) {
            EXPECT_FALSE(card->IsFlipped());
            EXPECT_TRUE(card->hoveringStarted());
            EXPECT_EQ(card->hoverSecondsToOpen(), 1.7f);
            // The cards are direct children of the container, so their local positions are places
            // in its frame.
            EXPECT_EQ(&card->transform().Parent()->gameObject(), &w.arena.gameObject());
        }
        // matchCards() holds 8 entries at all six difficulties, even at 0, where two pairs are
        // dealt.
        EXPECT_EQ(w.handler.matchCards().size(), 8u);
        EXPECT_EQ(w.handler.ItemsContainer(), &w.arena);
        // The measuring card is gone once the deal is done.
        EXPECT_FALSE(AnyObjectNamed(w.engine, kTemplateMeasureHolder));
    }
}

// The face is looked up by the address of its picture, which ties a card to one entry of the pool;
// colour and name are then compared with that same entry.
TEST(MemoryDeal, EachCardShowsItsFacesColourAndPicture) {
    MemoryWorld w;
    w.Deal(10.0f);
    for (const MemoryCard* card : w.Cards()) {
        const MemoryCardInfo* face = nullptr;
        for (const MemoryCardInfo& info : w.handler.allCards)
            if (info.icon == card->icon()) face = &info;
        // An assertion that stops the test, because the next lines read through the pointer.
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(card->faceIcon->sprite, face->icon);
        EXPECT_EQ(card->faceBackground->color.r, face->bgColor.r);
        EXPECT_EQ(card->faceBackground->color.g, face->bgColor.g);
        EXPECT_EQ(card->CardName(), face->icon->name);
    }
}

// Each call builds its own world from the seed, so nothing carries over from one deal to the next.
// The two results for seed 7 can match only if the order of the 16 cards follows from the seed.
TEST(MemoryDeal, TwoSeedsDealDifferentlyAndOneSeedAlike) {
    auto dealt = [](std::uint32_t seed) {
        MemoryWorld w(EngineOptions{seed});
        w.Deal(10.0f);
        return Names(w);
    };
    EXPECT_EQ(dealt(7), dealt(7));
    EXPECT_NE(dealt(7), dealt(8));
}

TEST(MemoryDeal, APoolLargerThanTheGridGivesEachDealAShuffledChoice) {
    // Nine faces, four pairs at difficulty 4: which face stays out depends on the shuffle.
    MemoryWorld w;
    w.handler.allCards = testing::FacePool(9);
    std::vector<std::string> leftOut;
    // The twelve deals share one world, so the shuffles differ from one another; a new world for
    // each would start from the same seed and leave out the same faces.
    for (int deal = 0; deal < 12; ++deal) {
        w.Deal(4.0f);
        const auto byName = w.ByName();
        ASSERT_EQ(byName.size(), 4u);
        for (const Art& picture : testing::kFacePictures)
            if (!byName.contains(picture.name)) leftOut.push_back(picture.name);
    }
    // With four of nine faces dealt, five stay out of each deal, 60 in the twelve. Repeats are
    // still in the list here.
    EXPECT_EQ(leftOut.size(), 12u * 5u);
    // std::unique drops only neighbouring repeats, so the names are sorted first.
    std::sort(leftOut.begin(), leftOut.end());
    leftOut.erase(std::unique(leftOut.begin(), leftOut.end()), leftOut.end());
    EXPECT_EQ(leftOut.size(), 9u);  // every face sat out at least once
}

TEST(MemoryDeal, PlacesTheGridInEqualCellsWithTheContainersYAndNotItsX) {
    MemoryWorld w;
    // Moved sideways: the grid stays centred on x = 0 while its y follows the container.
    w.arena.transform().SetLocalPosition({3.0f, -0.3f, 0.0f});
    w.Deal(0.0f);
    // 20 × 11 in 2 × 2 cells of 10 × 5.5.
    const std::vector<Vec2> expected = {{-5.0f, 2.45f}, {5.0f, 2.45f}, {-5.0f, -3.05f}, {5.0f, -3.05f}};
    const std::vector<MemoryCard*> cards = w.Cards();
    ASSERT_EQ(cards.size(), expected.size());
    // Cards run along a row from the left, top row first. The container's top edge is at -0.3 +
    // 5.5 = 5.2, so row 0 is centred at 5.2 - 2.75 = 2.45 and row 1 a cell lower, at -3.05. World
    // positions are read, so a grid that followed the container's x would be 3 off.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Vec3 p = cards[i]->transform().Position();
        EXPECT_NEAR(p.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(p.y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(p.z, 0.0f) << i;
    }

    w.Deal(8.0f);  // 3 × 4: cells of 5 × 11/3, row 0 at the top
    const std::vector<MemoryCard*> grid = w.Cards();
    ASSERT_EQ(grid.size(), 12u);
    const float cellH = 11.0f / 3.0f;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Vec3 p = grid[static_cast<std::size_t>(r * 4 + c)]->transform().Position();
            // Half a cell in from the left edge, then a cell per column: -7.5, -2.5, 2.5, 7.5.
            EXPECT_NEAR(p.x, -10.0f + (static_cast<float>(c) + 0.5f) * 5.0f, 1e-4f) << r << "," << c;
            // Rows go down from the top edge at 5.2: row 0 lies near 3.37, row 1 near 1.5 - 1.8 =
            // -0.3 and row 2 near -3.97.
            EXPECT_NEAR(p.y, -0.3f + 5.5f - (static_cast<float>(r) + 0.5f) * cellH, 1e-4f) << r << "," << c;
        }
    }
}

// The card measures 1.6 × 2.2 at scale 1. The scale grows by 0.1 while a row and a column of cards
// at scale + 0.2 still stay under the container's width and height, so whichever side fills first
// ends it.
TEST(MemoryDeal, FitsTheScaleByTenthsOneStepShortOfFillingASide) {
    struct Case {
        float difficulty;
        Vec2 container;
        float scale;
    };
    const std::vector<Case> cases = {
        // 2 × 2: 2.2 × (s + 0.2) × 2 < 11 holds up to s = 2.2, so s ends at 2.3.
        {0.0f, {20.0f, 11.0f}, 2.3f},
        // 4 × 4: 2.2 × (s + 0.2) × 4 < 11 holds at 1.0 only: 1.1.
        {10.0f, {20.0f, 11.0f}, 1.1f},
        // 2 × 5 bound by the width: 1.6 × (s + 0.2) × 5 < 17 holds up to s = 1.9.
        {6.0f, {17.0f, 20.0f}, 2.0f},
        // Not even the template's scale + 0.2 fits: the template's scale, never smaller.
        {10.0f, {4.0f, 4.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        MemoryWorld w;
        // The size has to be set before the deal, which reads it for the fit.
        w.arena.size = c.container;
        w.Deal(c.difficulty);
        EXPECT_NEAR(w.handler.cardScale(), c.scale, 1e-4f) << c.difficulty;
        for (const MemoryCard* card : w.Cards()) {
            const Vec3 scale = card->transform().LocalScale();
            // The cards carry the handler's scale exactly; the tolerance above is for the tenths,
            // which a float cannot hold exactly. Depth is left out of the fit.
            EXPECT_EQ(scale.x, w.handler.cardScale());
            EXPECT_EQ(scale.y, w.handler.cardScale());
            EXPECT_EQ(scale.z, 1.0f);
        }
    }
}

TEST(MemoryDeal, StartsTheFitFromTheTemplatesScaleAndKeepsItsDepthScale) {
    MemoryWorld w;
    const Template plain = testing::CardTemplate();
    // The plain template builds the card first and the root's scale is set after it, so the build
    // cannot overwrite it. The template is captured by value, so the function does not depend on
    // the local variable.
    w.handler.cardTemplate = {"MemoryCard", [plain](GameObject& root) {
                                  plain.build(root);
                                  root.transform().SetLocalScale({1.25f, 1.25f, 0.5f});
                              }};
    // The bound of 2.5 is 11 / (2.2 × 2). At 2.25 the test reads 2.45 and passes, at 2.35 it reads
    // 2.55 and stops. The result keeps the start's odd 0.05 instead of being rounded to a tenth.
    w.Deal(0.0f);  // from 1.25 by tenths while s + 0.2 < 2.5: 2.35
    EXPECT_NEAR(w.handler.cardScale(), 2.35f, 1e-4f);
    EXPECT_EQ(w.Cards()[0]->transform().LocalScale().z, 0.5f);
}

TEST(MemoryDeal, TheCardsTriggersGrowWithTheFittedScale) {
    MemoryWorld w;
    w.Deal(0.0f);  // scale 2.3: each trigger is 3.68 × 5.06
    const Vec3 centre = w.Cards()[0]->transform().Position();
    const float halfW = 1.6f * 2.3f / 2.0f;
    const float halfH = 2.2f * 2.3f / 2.0f;
    Physics& physics = Physics::Of(w.engine);
    // Probes a small box at an offset from the card's centre. No frame has run since the deal, so
    // the triggers must already have their fitted size. The offsets of 0.05 on either side of an
    // edge are wider than the box reaches, and no neighbour lies near the two outer probes.
    auto touches = [&](float dx, float dy) {
        return !physics.OverlapBox({centre.x + dx, centre.y + dy}, Vec2(0.02f)).empty();
    };
    EXPECT_TRUE(touches(halfW - 0.05f, 0.0f));
    EXPECT_TRUE(touches(0.0f, -(halfH - 0.05f)));
    EXPECT_FALSE(touches(halfW + 0.05f, 0.0f));
    EXPECT_FALSE(touches(0.0f, halfH + 0.05f));
}

TEST(MemoryDeal, ASecondDealDestroysTheFirst) {
    MemoryWorld w;
    w.Deal(10.0f);
    // A copy of the handler's references, because the second deal replaces the handler's own list
    // and the old cards must still be watched.
    std::vector<Ref<MemoryCard>> first = w.handler.memoryCards();
    // Turning a card up makes it the open card, which gives the next deal something to forget.
    w.Cards()[0]->ToggleCardFlip(true);
    ASSERT_NE(w.handler.openCardA(), nullptr);

    w.Deal(0.0f);
    EXPECT_EQ(w.handler.openCardA(), nullptr);
    // Destruction has two stages: right after the deal the old cards are no longer alive, and a
    // frame later their references give null.
    for (const Ref<MemoryCard>& card : first) EXPECT_FALSE(card.IsAlive());
    EXPECT_EQ(w.Cards().size(), 4u);
    EXPECT_EQ(w.handler.cardMatchesRemaining(), 2);
    w.Frames(1);
    for (const Ref<MemoryCard>& card : first) EXPECT_EQ(card.Get(), nullptr);
    EXPECT_EQ(CardsInTheScene(w.engine), 4);

    w.handler.ClearCards();
    w.Frames(1);
    EXPECT_TRUE(w.handler.memoryCards().empty());
    EXPECT_EQ(CardsInTheScene(w.engine), 0);
    EXPECT_EQ(w.handler.cardMatchesRemaining(), 0);
    w.handler.ClearCards();  // nothing left to clear
    EXPECT_TRUE(w.handler.memoryCards().empty());
}

// A good 2 × 2 deal comes first, so a refusal that had already cleared the cards would be seen.
// The spoiled worlds throw before that: eight pairs from seven faces, for example, or three pairs
// from two.
TEST(MemoryDeal, RefusedDealsChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(MemoryWorld&)> spoil;
        float difficulty;
    };
    // Each one is a mistake in the scene: a std::logic_error, the container's an invalid_argument.
    const std::vector<Case> cases = {
        {"a pool one face short of the largest grid", [](MemoryWorld& w) { w.handler.allCards = testing::FacePool(7); },
         10.0f},
        {"a pool one face short of a 2 x 3 grid", [](MemoryWorld& w) { w.handler.allCards = testing::FacePool(2); },
         2.0f},
        {"an empty pool", [](MemoryWorld& w) { w.handler.allCards.clear(); }, 0.0f},
        {"a template without a card", [](MemoryWorld& w) { w.handler.cardTemplate = {"Blank", nullptr}; }, 0.0f},
        {"a container of NaN size", [](MemoryWorld& w) { w.arena.size = {testing::kNaN, 11.0f}; }, 0.0f},
        {"a container of infinite size", [](MemoryWorld& w) { w.arena.size = {20.0f, testing::kInf}; }, 0.0f},
    };
    for (const Case& c : cases) {
        MemoryWorld w;
        w.Deal(0.0f);
        const std::vector<Ref<MemoryCard>> before = w.handler.memoryCards();
        c.spoil(w);
        // std::invalid_argument derives from std::logic_error, so one check covers both kinds.
        EXPECT_THROW(w.Deal(c.difficulty), std::logic_error) << c.what;
        // A card marked for destruction would leave the scene in this frame, so the checks come
        // after it.
        w.Frames(1);
        EXPECT_EQ(w.handler.memoryCards(), before) << c.what;
        EXPECT_EQ(CardsInTheScene(w.engine), 4) << c.what;
        EXPECT_EQ(w.handler.cardMatchesRemaining(), 2) << c.what;
        // The layout must stay the old one too. The first two cases can tell: they asked for eight
        // and three pairs.
        EXPECT_EQ(w.handler.layout().pairs(), 2) << c.what;
        EXPECT_FALSE(AnyObjectNamed(w.engine, kTemplateMeasureHolder)) << c.what;
    }

    MemoryWorld broken;
    // This error comes from the template's own build. It must reach the caller with its type
    // unchanged, and the measuring holder must still be removed.
    broken.handler.cardTemplate = {"Broken", [](GameObject&) { throw std::runtime_error("broken"); }};
    EXPECT_THROW(broken.Deal(0.0f), std::runtime_error);
    broken.Frames(1);
    EXPECT_TRUE(broken.handler.memoryCards().empty());
    EXPECT_FALSE(AnyObjectNamed(broken.engine, kTemplateMeasureHolder));
}

// NaN gives the smallest grid and infinity the largest, so neither is refused, unlike a container
// with such a size.
TEST(MemoryDeal, OddDifficultiesAndAHugeContainerStillDeal) {
    MemoryWorld nan;
    nan.Deal(testing::kNaN);
    EXPECT_EQ(nan.Cards().size(), 4u);
    MemoryWorld inf;
    inf.Deal(testing::kInf);
    EXPECT_EQ(inf.Cards().size(), 16u);

    // The fit stops growing long before a container this size is filled, and says so.
    MemoryWorld huge;
    std::vector<std::string> warnings;
    // The sink is set before the deal so that it hears the fit's warning; lines of other levels
    // are dropped.
    huge.engine.log().SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    huge.arena.size = {1e30f, 1e30f};
    huge.Deal(10.0f);
    EXPECT_EQ(huge.Cards().size(), 16u);
    EXPECT_TRUE(std::isfinite(huge.handler.cardScale()));
    // A scale above 50 shows that the fit grew far before it stopped, and the single warning that
    // stopping was reported once.
    EXPECT_GT(huge.handler.cardScale(), 50.0f);
    EXPECT_EQ(warnings.size(), 1u);
    huge.Frames(3);
}

}  // namespace
}  // namespace ruvo
