// The scene kit: a picture, a child, a burst, a pool of bursts and the sound object come out as a
// sheet writes them, and a child asked to stand nowhere stays at its parent's origin.
#include "presentation/scenery/SceneKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Renderers refer to a picture by its address, so the tests compare with &kDot. It has to live as
// long as anything that draws it.
const Art kDot{"dot", {art::Circle({0.0f, 0.0f}, 0.5f, Color::White())}};

TEST(SceneKit, PutsAPictureAndAChildWhereTheSheetSays) {
    Engine engine;
    GameObject& parent = engine.CreateObject("Parent");
    // The parent stands away from the origin, so a place taken as a world position would show up
    // as a different local one. The child's local z is 0 whatever depth the parent has.
    parent.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    GameObject& child = Child(engine, "Child", parent, {0.5f, -4.0f});
    EXPECT_EQ(child.Name(), "Child");
    EXPECT_EQ(child.transform().Parent(), &parent.transform());
    EXPECT_EQ(child.transform().LocalPosition(), Vec3(0.5f, -4.0f, 0.0f));

    SpriteRenderer& sprite = Picture(child, &kDot, {2.0f, 0.5f}, 7);
    EXPECT_EQ(child.GetComponent<SpriteRenderer>(), &sprite);
    EXPECT_EQ(sprite.sprite, &kDot);
    EXPECT_EQ(sprite.size, Vec2(2.0f, 0.5f));
    EXPECT_EQ(sprite.sortingOrder, 7);
}

TEST(SceneKit, AChildWithoutAFinitePlaceStaysAtItsParentsOriginAndIsLogged) {
    Engine engine;
    std::vector<std::string> logged;
    // The line arrives as a view, so it is copied into a string to be kept after the call.
    engine.log().SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    GameObject& parent = engine.CreateObject("Parent");
            // NaN, infinity and both together are tried, on either axis. One bad coordinate is
            // enough to drop the whole place: the finite 0 beside it is not used by itself.
            for (const Vec2 at : {Vec2(kNaN, 0.0f), Vec2(0.0f, kInf), Vec2(-kInf, kNaN)}) {
        GameObject& child = Child(engine, "Lost", parent, at);
        EXPECT_EQ(child.transform().LocalPosition(), Vec3(0.0f));
        EXPECT_EQ(child.transform().Parent(), &parent.transform());
    }
    // One line for each lost child, and none for anything else in this scene.
    EXPECT_EQ(logged.size(), 3u);
}

TEST(SceneKit, ABurstWaitsForPlayThenFliesAsItsStyleSays) {
    Engine engine;
    GameObject& object = engine.CreateObject("Sparkle");
    // The duration is longer than the lifetime on purpose: that leaves 0.1 s in which no particle
    // is left but the cycle still runs.
    const BurstStyle style{.duration = 0.6f, .lifetime = 0.5f, .speed = 3.0f, .size = 0.3f, .sortingOrder = 40};
    ParticleSystem& burst = Burst(object, kDot, Color::Hex(0xFF0000), 12, style);
    EXPECT_EQ(burst.particleArt, &kDot);
    EXPECT_EQ(burst.sortingOrder, 40);
    EXPECT_FALSE(burst.loop);
    // A frame goes by without Play, which shows that the burst does not start by itself.
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(burst.isPlaying());

    burst.Play();
    // All twelve are there as soon as Play returns, before any frame. The ASSERT keeps the loop
    // below from passing on an empty list.
    ASSERT_EQ(burst.particles().size(), 12u);
    for (const Particle& p : burst.particles()) {
        EXPECT_EQ(p.lifetime, 0.5f);
        EXPECT_EQ(p.size, 0.3f);
        EXPECT_EQ(p.color, Color::Hex(0xFF0000));
        // The style's speed is the length of the velocity; the direction is left open.
        EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-5f);
    }
    // The particles die at 0.5 s; the cycle goes on to 0.6 s, and then nothing plays.
    for (int i = 0; i < 33; ++i) engine.Frame(1.0 / 60);
    // 33 frames are 0.55 s, between the lifetime of 0.5 s and the duration of 0.6 s. Seven more
    // make about 0.67 s, past both.
    EXPECT_TRUE(burst.particles().empty());
    EXPECT_TRUE(burst.isEmitting());
    for (int i = 0; i < 7; ++i) engine.Frame(1.0 / 60);
    EXPECT_FALSE(burst.isPlaying());
}

TEST(SceneKit, APoolsBurstsEachWaitOnAnInactiveChildOfThePool) {
    Engine engine;
    GameObject& root = engine.CreateObject("Root");
    const BurstStyle style{.size = 0.4f, .sortingOrder = 9};
    const std::vector<Ref<ParticleSystem>> entries =
        BurstPool(engine, root, "Pool", "Effect", 3, kDot, Color::Hex(0x00FF00), 5, style);
    ASSERT_EQ(root.transform().ChildCount(), 1u);
    const Transform& pool = *root.transform().Children()[0];
    EXPECT_EQ(pool.gameObject().Name(), "Pool");
    // The pool object itself stays active and only the effects below it are switched off, so
    // switching on one effect is enough to show it.
    EXPECT_TRUE(pool.gameObject().ActiveSelf());
    ASSERT_EQ(entries.size(), 3u);
    ASSERT_EQ(pool.ChildCount(), 3u);
    // Entry i belongs to child i, so the order in which effects are lent is the order in the
    // scene.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GameObject& effect = pool.Children()[i]->gameObject();
        EXPECT_EQ(effect.Name(), "Effect");
        EXPECT_FALSE(effect.ActiveSelf());
        // An ASSERT, because the lines below go through the entry and must not run on an empty
        // one.
        ASSERT_EQ(entries[i].Get(), effect.GetComponent<ParticleSystem>());
        EXPECT_EQ(entries[i]->burstCount, 5);
        EXPECT_EQ(entries[i]->startColor, Color::Hex(0x00FF00));
        EXPECT_EQ(entries[i]->sortingOrder, 9);
    }

    // Zero and negative counts still create the pool object, just with no children. The newest
    // child of the root is the one made in this round.
    for (const int none : {0, -4}) {
        EXPECT_TRUE(BurstPool(engine, root, "Empty", "Effect", none, kDot, Color::White(), 5, style).empty());
        EXPECT_EQ(root.transform().Children().back()->ChildCount(), 0u);
    }
}

TEST(SceneKit, TheSoundObjectPlaysItsThemesOnItsOwnPlayer) {
    Engine engine;
    GameObject& root = engine.CreateObject("Root");
    const auto theme = std::make_shared<const AudioClip>("theme", std::vector<Tone>{Tone{}});
    // The type of controller is a template argument, so a scene can ask for its own kind and get
    // it back by its real type.
    AudioController& audio = GameSound<AudioController>(engine, root, "Sound", theme);
    EXPECT_EQ(audio.gameObject().Name(), "Sound");
    EXPECT_EQ(audio.transform().Parent(), &root.transform());
    EXPECT_EQ(audio.themesAs.Get(), audio.gameObject().GetComponent<AudioSource>());
    // Needed beside the line above: if the object had no AudioSource and the reference were empty,
    // two null pointers would compare equal.
    EXPECT_NE(audio.themesAs.Get(), nullptr);
    EXPECT_EQ(audio.matchTheme, theme);
}

}  // namespace
}  // namespace ruvo::testing
