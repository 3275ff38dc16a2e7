// The Memory scene's own data: the face pool a deal can be made from, the refusal of one that
// cannot, and the largest grid laid out where the player sees all of it.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/games/memory/MemoryHost.h"
#include "games/memory/MemoryArt.h"
#include "games/memory/MemoryManager.h"
#include "games/memory/MemoryScene.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo::testing {
namespace {

TEST(MemoryFacePool, HoldsEnoughFacesForTheLargestGridEachToldApartByPictureAndColour) {
    const std::vector<MemoryCardInfo> pool = MemoryFacePool();
    EXPECT_NO_THROW(CheckMemoryFacePool(pool));
    EXPECT_GE(pool.size(), static_cast<std::size_t>(kLargestMemoryCardsLayout.pairs()));
    std::set<const Art*> pictures;
    std::vector<Color> colours;
    for (const MemoryCardInfo& face : pool) {
        ASSERT_NE(face.icon, nullptr);
        EXPECT_FALSE(face.icon->shapes.empty()) << face.Name();
        pictures.insert(face.icon);
        // Compares each colour with those of the faces before it, which covers every pair of faces
        // once; the colour joins the list only after the loop, so a face is never compared with
        // itself.
        for (const Color& other : colours) EXPECT_NE(face.bgColor, other) << face.Name();
        colours.push_back(face.bgColor);
    }
    // The set holds picture addresses, so a picture used by two faces would be stored once and
    // leave the set smaller than the pool.
    EXPECT_EQ(pictures.size(), pool.size());
}

TEST(MemoryFacePool, APoolTheLargestGridCannotBeDealtFromIsRefusedBeforeTheSceneIsBuilt) {
    const std::vector<MemoryCardInfo> pool = MemoryFacePool();
    // Seven faces are one short of the eight pairs in the largest grid's 16 cards. The next two
    // pools have eight, so their size cannot be what gets them refused.
    std::vector<MemoryCardInfo> tooFew(pool.begin(), pool.begin() + 7);
    std::vector<MemoryCardInfo> noPicture(pool.begin(), pool.begin() + 8);
    noPicture[3].icon = nullptr;
    std::vector<MemoryCardInfo> twins(pool.begin(), pool.begin() + 8);
    twins[5].icon = twins[2].icon;  // the same picture on another colour still pairs
    for (const auto* faces : {&tooFew, &noPicture, &twins}) {
        // A new engine for each pool, so an object found after the throw could only come from that
        // refused build.
        Engine engine;
        EXPECT_THROW(BuildMemorySceneWith(engine, *faces), std::invalid_argument);
        EXPECT_EQ(engine.FindObject(MemoryManager::kObjectName), nullptr);
        EXPECT_EQ(engine.FindObjectOfType<Camera>(), nullptr) << "nothing is built";
    }
    Engine engine;
    EXPECT_NO_THROW(BuildMemorySceneWith(engine, std::vector<MemoryCardInfo>(pool.begin(), pool.begin() + 8)));
    EXPECT_NE(engine.FindObject(MemoryManager::kObjectName), nullptr);
}

TEST(MemoryScene, TheLargestGridLiesApartCardByCardInsideTheArenaAndTheView) {
    MemoryHost host;
    host.Start(R"({"difficulty": 10})");
    const std::vector<MemoryCard*> cards = host.Cards();
    ASSERT_EQ(cards.size(), 16u);
    const Camera& camera = *host.engine().FindObjectOfType<Camera>();
    // orthographicSize is half the view's height, and the width follows from a 16:9 screen: a half
    // height of 4.5 would give a half width of 8.
    const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * 16.0f / 9.0f;
    std::vector<Bounds> placed;
    for (const MemoryCard* card : cards) {
        const Bounds box = card->backRenderer->bounds();
        EXPECT_GT(box.size.x, memory_art::kCardSize.x) << "the cards grow to fill the arena";
        EXPECT_GE(box.Min().x, -10.0f);
        EXPECT_LE(box.Max().x, 10.0f);
        EXPECT_GE(box.Min().y, -halfHeight);
        EXPECT_LE(box.Max().y, halfHeight);
        EXPECT_LE(box.Max().x, halfWidth);
        // Two boxes are apart if, on either axis, one ends at or before the start of the other, so
        // touching edges pass. Checking against the cards already placed covers each pair once:
        // 120 pairs for 16 cards.
        for (const Bounds& other : placed)
            EXPECT_TRUE(box.Max().x <= other.Min().x || other.Max().x <= box.Min().x || box.Max().y <= other.Min().y ||
                        other.Max().y <= box.Min().y);
        placed.push_back(box);
    }
}

}  // namespace
}  // namespace ruvo::testing
