// ShockWaveLook: the ring grows and fades with the wave distance ShockWaveManager drives, and is
// left alone while there is no wave to show.
#include "presentation/scenery/ShockWaveLook.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/ShockWaveManager.h"

namespace ruvo::testing {
namespace {

// The members are initialised in the order they are declared and each uses an earlier one, so the
// engine and the object must stay in front. The manager drives the distance and the look reads it,
// both on the same object as the ring.
struct Wave {
    Engine engine;
    GameObject& object = engine.CreateObject("ShockWave");
    SpriteRenderer& ring = object.AddComponent<SpriteRenderer>();
    ShockWaveManager& manager = object.AddComponent<ShockWaveManager>();
    ShockWaveLook& look = object.AddComponent<ShockWaveLook>();

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    // The result is dereferenced without a check, so call this only once the wave distance has
    // been set on the material.
    float Distance() const { return *ring.material().GetFloat(ShockWaveManager::kWaveDistance); }
};

TEST(ShockWaveLook, TheRingGrowsAndFadesWithTheWaveFromItsSmallestStart) {
    Wave wave;
    // A scale the look would not choose by itself, so any write while there is no wave would show.
    wave.object.transform().SetLocalScale({4.0f, 4.0f, 1.0f});
    wave.Frames(3);
    EXPECT_EQ(wave.object.transform().LocalScale(), Vec3(4.0f, 4.0f, 1.0f)) << "no wave yet";
    EXPECT_EQ(wave.ring.color.a, 1.0f);

    wave.manager.CallShockWave();
    wave.Frames(1);
    ASSERT_LT(wave.Distance(), 0.0f) << "the wave starts inside its centre";
    // A negative distance counts as 0: the ring has its smallest scale and full alpha.
    EXPECT_FLOAT_EQ(wave.object.transform().LocalScale().x, ShockWaveLook::kMinScale);
    EXPECT_FLOAT_EQ(wave.ring.color.a, 1.0f);

    wave.Frames(24);  // 0.4 s in
    const float d = wave.Distance();
    // 25 frames after the call the distance must be well inside 0..1. At either end the limits
    // would hide a wrong formula. For d = 0.5 the scale is kMinScale + 0.5 and the alpha 0.5.
    ASSERT_GT(d, 0.3f);
    ASSERT_LT(d, 0.7f);
    EXPECT_FLOAT_EQ(wave.object.transform().LocalScale().x, ShockWaveLook::kMinScale + d);
    EXPECT_FLOAT_EQ(wave.object.transform().LocalScale().y, ShockWaveLook::kMinScale + d);
    EXPECT_EQ(wave.object.transform().LocalScale().z, 1.0f);
    EXPECT_FLOAT_EQ(wave.ring.color.a, 1.0f - d);
}

TEST(ShockWaveLook, AWaveDistanceOutOfRangeIsHeldToIt) {
    struct Case {
        float distance, scale, alpha;
    };
    // -5 is held to 0 and 7 to 1, so the ring neither turns inside out nor gets a negative alpha.
    const Case cases[] = {{-5.0f, ShockWaveLook::kMinScale, 1.0f}, {7.0f, ShockWaveLook::kMinScale + 1.0f, 0.0f}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.distance);
        Wave wave;
        // The distance is written straight to the material without calling a wave, so the look
        // alone decides what comes out.
        wave.ring.material().SetFloat(ShockWaveManager::kWaveDistance, each.distance);
        wave.Frames(1);
        EXPECT_FLOAT_EQ(wave.object.transform().LocalScale().x, each.scale);
        EXPECT_FLOAT_EQ(wave.ring.color.a, each.alpha);
    }
}

TEST(ShockWaveLook, WithoutARingItChangesNothing) {
    Engine engine;
    GameObject& object = engine.CreateObject("Bare");
    // There is neither a renderer nor a manager on the object, so the look must get through its
    // update without them.
    object.AddComponent<ShockWaveLook>();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(object.transform().LocalScale(), Vec3(1.0f));
}

}  // namespace
}  // namespace ruvo::testing
