// Sprite renderers: the world box of the drawn rectangle under scale, mirroring and turns, and
// the named numbers a scene keeps with it.
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo::testing {
namespace {

// The first test puts a sprite under a scaled and turned parent and compares its world bounds with
// boxes worked out by hand; the second stores named floats in a MaterialProperties and checks what
// is kept or refused. The bounds are read straight after the transforms are set, with no frame run
// or anything drawn, so they must follow the current transforms. Both tests also cover the odd
// inputs: negative sizes and scales, missing names and numbers that are not finite.
TEST(SpriteBounds, FollowWorldPlaceScaleAndTurnAboutZ) {
    const float root2 = std::sqrt(2.0f);
    struct Case {
        const char* what;
        Vec2 size;
        Vec3 position, scale;
        float degrees;
        Vec3 parentScale;
        float parentDegrees;
        // `extent` is the full width, height and depth of the box, not half of it; it is compared
        // with the bounds' size.
        Vec3 center, extent;
    };
    // In the last case the position (1, 0) is doubled and turned by 30 degrees to (1.73, 1). The
    // size 4 × 1 doubles to 8 × 2, and 30 + 60 = 90 degrees swaps its sides to 2 × 8. A square of
    // side 2 turned by 45 degrees needs a box of 2 × √2, about 2.83. Depth stays 0 even with a z
    // scale of 7, because a sprite is flat.
    const std::vector<Case> cases = {
        {"unit sprite at the origin", {1.0f, 1.0f}, {}, {1.0f, 1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, 0.0f, {}, {1.0f, 1.0f, 0.0f}},
        {"placed and scaled, z kept", {2.0f, 1.0f}, {1.0f, 2.0f, 3.0f}, {1.5f, 3.0f, 7.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, 0.0f,
         {1.0f, 2.0f, 3.0f}, {3.0f, 3.0f, 0.0f}},
        {"mirrored by a negative scale", {2.0f, 1.0f}, {}, {-2.0f, -1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, 0.0f, {},
         {4.0f, 1.0f, 0.0f}},
        {"negative size", {-2.0f, 1.0f}, {}, {1.0f, 1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, 0.0f, {}, {2.0f, 1.0f, 0.0f}},
        {"a quarter turn swaps the sides", {4.0f, 1.0f}, {}, {1.0f, 1.0f, 1.0f}, 90.0f, {1.0f, 1.0f, 1.0f}, 0.0f, {},
         {1.0f, 4.0f, 0.0f}},
        {"an eighth turn of a square", {2.0f, 2.0f}, {}, {1.0f, 1.0f, 1.0f}, 45.0f, {1.0f, 1.0f, 1.0f}, 0.0f, {},
         {2.0f * root2, 2.0f * root2, 0.0f}},
        {"turned backwards", {4.0f, 1.0f}, {}, {1.0f, 1.0f, 1.0f}, -90.0f, {1.0f, 1.0f, 1.0f}, 0.0f, {}, {1.0f, 4.0f, 0.0f}},
        {"parent's scale and turn add up", {4.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 60.0f, {2.0f, 2.0f, 1.0f},
         30.0f, {2.0f * std::cos(30.0f * math::kDegToRad), 1.0f, 0.0f}, {2.0f, 8.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& parent = engine.CreateObject("parent");
        parent.transform().SetLocalScale(c.parentScale);
        parent.transform().SetLocalEulerAngles({0.0f, 0.0f, c.parentDegrees});
        GameObject& o = engine.CreateObject("sprite", &parent.transform());
        o.transform().SetLocalPosition(c.position);
        o.transform().SetLocalScale(c.scale);
        o.transform().SetLocalEulerAngles({0.0f, 0.0f, c.degrees});
        auto& sprite = o.AddComponent<SpriteRenderer>();
        sprite.size = c.size;

        const Bounds b = sprite.bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.center[axis], c.center[axis], 1e-4f) << c.what << ", axis " << axis;
            EXPECT_NEAR(b.size[axis], c.extent[axis], 1e-4f) << c.what << ", axis " << axis;
        }
        // The corners must agree with the size, and Max must be the greater one even for mirrored
        // sprites and negative sizes.
        EXPECT_NEAR(b.Max().x - b.Min().x, c.extent.x, 1e-4f) << c.what;
    }
}

TEST(MaterialProperties, KeepNamedFiniteNumbersAndRefuseTheRest) {
    MaterialProperties material;
    EXPECT_FALSE(material.HasFloat("_Offset"));
    // A missing name gives an empty optional, which a caller can tell from a stored 0.
    EXPECT_EQ(material.GetFloat("_Offset"), std::nullopt);

    EXPECT_TRUE(material.SetFloat("_Offset", 0.25f));
    EXPECT_TRUE(material.SetFloat("_Fade", 1.0f));
    EXPECT_TRUE(material.SetFloat("_Offset", 0.5f));
    EXPECT_EQ(material.GetFloat("_Offset"), 0.5f) << "a second set replaces the first";
    EXPECT_EQ(material.GetFloat("_Fade"), 1.0f);

    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        // Each bad value is tried on a name that exists and on one that does not: the first must
        // keep its 0.5, and the second must not be created by the failed call.
        EXPECT_FALSE(material.SetFloat("_Offset", bad));
        EXPECT_FALSE(material.SetFloat("_New", bad));
    }
    EXPECT_EQ(material.GetFloat("_Offset"), 0.5f) << "a refused value changes nothing";
    EXPECT_FALSE(material.HasFloat("_New"));
    EXPECT_FALSE(material.HasFloat("_offset")) << "names are exact";
}

}  // namespace
}  // namespace ruvo::testing
