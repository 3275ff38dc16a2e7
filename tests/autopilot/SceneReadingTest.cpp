// Reading a scene as the autopilots do: places and sizes in a player's parent frame, and round
// triggers as circles there.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/SceneReading.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {
namespace {

// Places pass through several scalings in float, so they are compared within a small tolerance,
// each axis on its own.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

// An arena off the origin and stretched, a mirrored group in it and a piece in the group.
struct Sea {
    // The order of these members matters: the engine has to exist before it creates objects, and
    // each parent before the child that takes its transform.
    Engine engine;
    GameObject& arena = engine.CreateObject("Arena");
    GameObject& group = engine.CreateObject("Group", &arena.transform());
    GameObject& piece = engine.CreateObject("Piece", &group.transform());

    // In the arena's units the piece stands at x = 1 + (-0.5)(-2) = 2 and y = 1, with sizes 0.5
    // and 0.5 * 3 = 1.5. In the world that becomes x = 2 + 2 * 2 = 6 and y = 1 + 4 * 1 = 5, with
    // sizes 1 and 6. Changing a number here changes the expectations of the tests below.
    Sea() {
        arena.transform().SetLocalPosition({2.0f, 1.0f, 0.0f});
        arena.transform().SetLocalScale({2.0f, 4.0f, 1.0f});
        group.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
        group.transform().SetLocalScale({-0.5f, 0.5f, 1.0f});
        piece.transform().SetLocalPosition({-2.0f, 0.0f, 0.0f});
        piece.transform().SetLocalScale({1.0f, 3.0f, 1.0f});
    }
};

TEST(ParentFrame, ReadsPlacesAndScalesDownTheTreeInItsParentsUnits) {
    Sea sea;
    const ParentFrame inArena(&sea.arena.transform());
    // A null parent stands for the world itself, the frame of objects at the root.
    const ParentFrame inWorld(nullptr);
    struct Case {
        const char* what;
        // The frame and object are held by reference, so the scene and both frames must outlive
        // the cases.
        const ParentFrame& frame;
        const GameObject& object;
        Vec2 position, scale;
    };
    // Scales come back as sizes without a sign: the mirrored group's -0.5 reads as 0.5, and so
    // does everything below it.
    const std::vector<Case> cases = {
        {"a direct child", inArena, sea.group, {1.0f, 1.0f}, {0.5f, 0.5f}},
        {"a grandchild", inArena, sea.piece, {2.0f, 1.0f}, {0.5f, 1.5f}},
        {"the arena itself", inArena, sea.arena, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"a root in the world", inWorld, sea.arena, {2.0f, 1.0f}, {2.0f, 4.0f}},
        {"a grandchild in the world", inWorld, sea.piece, {6.0f, 5.0f}, {1.0f, 6.0f}},
    };
    for (const Case& c : cases) {
        ExpectNear(Vec2(c.frame.PositionOf(c.object.transform())), c.position, c.what);
        ExpectNear(c.frame.ScaleOf(c.object.transform()), c.scale, c.what);
    }
}

TEST(ParentFrame, TakesADirectChildsOwnValuesAsTheyAre) {
    // Through a turned parent and back a place would come out rounded.
    Sea sea;
    sea.arena.transform().SetLocalEulerAngles({0.0f, 0.0f, 33.0f});
    sea.group.transform().SetLocalPosition({0.1f, -0.7f, 0.3f});
    const ParentFrame frame(&sea.arena.transform());
    // The comparison is exact on purpose. A tolerance would also accept a place taken to the world
    // and back, which is what this test rules out; z is kept too.
    EXPECT_EQ(frame.PositionOf(sea.group.transform()), Vec3(0.1f, -0.7f, 0.3f));
    EXPECT_EQ(frame.ScaleOf(sea.group.transform()), Vec2(0.5f, 0.5f));
}

TEST(TriggerCircle, PlacesTheOffsetAndGrowsTheRadiusByTheObjectsScale) {
    Sea sea;
    CircleCollider2D& trigger = sea.piece.AddComponent<CircleCollider2D>(0.4f);
    trigger.SetOffset({0.2f, -0.1f});
    // The piece is at (2, 1) with sizes 0.5 and 1.5 here, so the offset adds 0.2 * 0.5 = 0.1 and
    // -0.1 * 1.5 = -0.15. The radius becomes 0.4 * 1.5 = 0.6.
    const std::optional<Circle> circle = TriggerCircle(ParentFrame(&sea.arena.transform()), sea.piece);
    ASSERT_TRUE(circle);
    ExpectNear(circle->centre, {2.1f, 0.85f}, "centre");
    EXPECT_NEAR(circle->radius, 0.6f, 1e-5f) << "the larger of the scales, 1.5";
}

TEST(TriggerCircle, NoneWithoutACircleThatTakesPart) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> make;
    };
    const std::vector<Case> cases = {
        {"no collider", [](GameObject&) {}},
        {"a box", [](GameObject& o) { o.AddComponent<BoxCollider2D>(); }},
        {"a disabled circle", [](GameObject& o) { o.AddComponent<CircleCollider2D>().SetEnabled(false); }},
        {"an inactive object",
         [](GameObject& o) {
             o.AddComponent<CircleCollider2D>();
             o.SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        // Each case gets a new scene, since a collider added or an object switched off would carry
        // over into the next one.
        Sea sea;
        c.make(sea.piece);
        EXPECT_FALSE(TriggerCircle(ParentFrame(&sea.arena.transform()), sea.piece)) << c.what;
    }
}

}  // namespace
}  // namespace ruvo
