// The effect pool: lends the first free effect where something happens, takes it back once it
// has finished, and lends nothing for a place that is not a number.
#include "presentation/scenery/EffectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// A row of inactive effects under one holder, the state in which the pool finds them free. The raw
// pointers tell the tests which effect came back, while the Refs are what the pool is given. The
// engine is declared first and so outlives both lists.
struct PoolScene {
    Engine engine;
    std::vector<ParticleSystem*> effects;
    std::vector<Ref<ParticleSystem>> entries;

    explicit PoolScene(int count) {
        GameObject& holder = engine.CreateObject("Pool");
        // The holder stands away from the origin, so an effect placed by its local position
        // instead of its world position would miss the place asked for.
        holder.transform().SetPosition({5.0f, 5.0f, 0.0f});
        for (int i = 0; i < count; ++i) {
            GameObject& object = engine.CreateObject("Fx" + std::to_string(i), &holder.transform());
            // Each effect has its own depth, -1, -2, -3 and so on, so a test can tell whether
            // lending has changed it.
            object.transform().SetLocalPosition({0.0f, 0.0f, -1.0f - static_cast<float>(i)});
            object.SetActive(false);
            auto& effect = object.AddComponent<ParticleSystem>();
            effect.duration = 0.5f;
            effect.startLifetime = 0.5f;
            effects.push_back(&effect);
            entries.push_back(effect);
        }
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    static bool Active(const ParticleSystem* effect) { return effect->gameObject().ActiveSelf(); }
};

TEST(EffectPool, LendsTheFirstFreeEffectPlacedAndTintedAndTakesItBackOnceFinished) {
    PoolScene scene(3);
    scene.effects[0]->gameObject().SetActive(true);  // busy with something else
    EffectPool pool;

    // The second effect sits at depth -1 - 1 = -2. It takes x and y from the place asked for,
    // while the 9 is not used.
    ParticleSystem* lent = pool.Play(scene.entries, {1.0f, -2.0f, 9.0f}, Color::Hex(0x00FF00));
    ASSERT_EQ(lent, scene.effects[1]);
    EXPECT_TRUE(PoolScene::Active(lent));
    EXPECT_TRUE(lent->isPlaying());
    EXPECT_EQ(lent->startColor, Color::Hex(0x00FF00));
    EXPECT_EQ(lent->transform().Position(), Vec3(1.0f, -2.0f, -2.0f));  // its own depth stays
    EXPECT_EQ(pool.Play(scene.entries, {0.0f, 0.0f, 0.0f}, Color::White()), scene.effects[2]);
    EXPECT_EQ(pool.Play(scene.entries, {0.0f, 0.0f, 0.0f}, Color::White()), nullptr);  // every one busy
    EXPECT_EQ(pool.lent().size(), 2u);

    // 15 frames are 0.25 s, half of the effect's 0.5 s. The 20 after them bring it to about 0.58
    // s, past the end.
    scene.Frames(15);
    pool.TakeBackFinished();
    EXPECT_TRUE(PoolScene::Active(scene.effects[1]));  // still playing
    scene.Frames(20);
    pool.TakeBackFinished();
    EXPECT_FALSE(PoolScene::Active(scene.effects[1]));
    EXPECT_FALSE(PoolScene::Active(scene.effects[2]));
    EXPECT_TRUE(PoolScene::Active(scene.effects[0]));  // never lent, never taken
    EXPECT_TRUE(pool.lent().empty());
    // The first entry is still active, so the second is again the first free one: the search
    // starts from the front of the list each time.
    EXPECT_EQ(pool.Play(scene.entries, {0.0f, 0.0f, 0.0f}, Color::White()), scene.effects[1]);
}

TEST(EffectPool, LendsNothingForAPlaceThatIsNotANumber) {
    PoolScene scene(1);
    EffectPool pool;
            // An infinite z is refused as well, although a lent effect keeps its own depth. The
            // refusal must come before the effect is switched on, so it is still inactive
            // afterwards.
            for (const Vec3 at : {Vec3(kNaN, 0.0f, 0.0f), Vec3(0.0f, -kInf, 0.0f), Vec3(0.0f, 0.0f, kInf)}) {
        EXPECT_EQ(pool.Play(scene.entries, at, Color::White()), nullptr);
        EXPECT_FALSE(PoolScene::Active(scene.effects[0]));
    }
    EXPECT_TRUE(pool.lent().empty());
    EXPECT_EQ(pool.Play({}, {0.0f, 0.0f, 0.0f}, Color::White()), nullptr);  // an empty pool
}

TEST(EffectPool, ForgetsLentEffectsOthersDestroyedOrPutAwayAndNeverLendsADoomedOne) {
    PoolScene scene(4);
    EffectPool pool;
    for (int i = 0; i < 3; ++i) ASSERT_NE(pool.Play(scene.entries, {0.0f, 0.0f, 0.0f}, Color::White()), nullptr);
    // Two ways a lent effect can go without the pool: its object is destroyed, or other code
    // switches it off. Both must leave the list, and neither may count as still playing.
    scene.engine.Destroy(scene.effects[0]->gameObject());
    scene.effects[1]->gameObject().SetActive(false);
    pool.TakeBackFinished();
    ASSERT_EQ(pool.lent().size(), 1u);  // only the one still playing
    EXPECT_EQ(pool.lent()[0].Get(), scene.effects[2]);

    // A free entry doomed in this frame is passed over; the one put away is free again.
    scene.engine.Destroy(scene.effects[3]->gameObject());
    // In list order: the first is doomed, the second is inactive and so free, the third is playing
    // and the fourth is doomed. With the second lent again, nothing is left for the next call.
    EXPECT_EQ(pool.Play(scene.entries, {0.0f, 0.0f, 0.0f}, Color::White()), scene.effects[1]);
    EXPECT_EQ(pool.Play(scene.entries, {0.0f, 0.0f, 0.0f}, Color::White()), nullptr);
    scene.Frames(1);
    pool.TakeBackFinished();
    // The second and third effects are one frame on and far from their 0.5 s, so both stay lent
    // after the doomed objects are gone.
    EXPECT_EQ(pool.lent().size(), 2u);
}

}  // namespace
}  // namespace ruvo::testing
