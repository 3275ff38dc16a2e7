// Transform: world values derived through the parent chain and kept until a change above, world
// setters under a parent, re-parenting, Euler conventions, and the child list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Probe.h"

namespace ruvo::testing {
namespace {

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    // The tolerance bounds the distance between the two points, not each component. A NaN distance
    // compares false, so a non-finite result fails instead of slipping through.
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

// Same rotation when both turn the axes alike (q and -q count as one).
::testing::AssertionResult SameRotation(Quat actual, Quat expected, float tolerance = 1e-4f) {
    for (Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        auto near = Near(math::Rotate(actual, axis), math::Rotate(expected, axis), tolerance);
        if (!near) return near << " for axis (" << axis.x << ", " << axis.y << ", " << axis.z << ")";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameAngles(Vec3 actual, Vec3 expected) {
    // Compares the wrapped difference, so 350 and -10 count as equal: 360 wraps to 0. The
    // tolerance is a hundredth of a degree. This compares the angles themselves, so two different
    // triples for one rotation fail here but pass SameRotation.
    for (int i = 0; i < 3; ++i)
        if (std::abs(math::NormalizeAngle180(actual[i] - expected[i])) > 1e-2f)
            return ::testing::AssertionFailure() << "angles (" << actual.x << ", " << actual.y << ", "
                                                 << actual.z << ") are not (" << expected.x << ", "
                                                 << expected.y << ", " << expected.z << ")";
    return ::testing::AssertionSuccess();
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// GoogleTest builds a new fixture for each test, so each one starts with its own Engine. Objects
// made inside a loop within one test pile up in that engine under repeated names, which is
// harmless because the tests hold on to references.
struct TransformHierarchy : ::testing::Test {
    Engine engine;

    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        return engine.CreateObject(name, parent).transform();
    }
    // At (1, 2, 0), turned 90 degrees about z, scaled 2.
    Transform& MakeTurnedParent() {
        // Worked example for the numbers below: local (1, 0, 0) is scaled to (2, 0, 0), turned to
        // (0, 2, 0) and moved to (1, 4, 0). The uniform scale keeps the results free of shear.
        Transform& parent = Make("parent");
        parent.SetLocalPosition({1, 2, 0});
        parent.SetLocalEulerAngles({0, 0, 90});
        parent.SetLocalScale(Vec3(2.0f));
        return parent;
    }
};

TEST_F(TransformHierarchy, WorldValuesComposeScaleThenRotationThenPositionUpTheChain) {
    Transform& parent = MakeTurnedParent();
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({1, 0, 0});
    Transform& grandchild = Make("grandchild", &child);
    grandchild.SetLocalPosition({0, 1, 0});
    grandchild.SetLocalEulerAngles({0, 0, 90});
    grandchild.SetLocalScale({1, 3, 1});

    // The grandchild's (0, 1, 0) is scaled by 2 to (0, 2, 0), turned 90 degrees to (-2, 0, 0) and
    // added to the child's (1, 4, 0), giving (-1, 4, 0). Its own turn and scale do not move its
    // origin; they show in TransformPoint, where (1, 0, 0) becomes (2, 0, 0), then (-2, 0, 0)
    // after 180 degrees, then (-3, 4, 0).
    EXPECT_TRUE(Near(child.Position(), {1, 4, 0}));
    EXPECT_TRUE(Near(grandchild.Position(), {-1, 4, 0}));
    EXPECT_TRUE(SameRotation(grandchild.Rotation(), math::Euler({0, 0, 180})));
    EXPECT_TRUE(Near(grandchild.LossyScale(), {2, 6, 2}));
    EXPECT_TRUE(Near(grandchild.Right(), {-1, 0, 0}));
    EXPECT_TRUE(Near(grandchild.TransformPoint({1, 0, 0}), {-3, 4, 0}));
    EXPECT_TRUE(Near(grandchild.InverseTransformPoint({-3, 4, 0}), {1, 0, 0}));
    EXPECT_TRUE(Near(Vec3(grandchild.LocalToWorld() * glm::vec4(1, 0, 0, 1)), {-3, 4, 0}));
}

// A new chain with the same local values as `t`'s, in `engine`; returns the copy of `t`. Its
// world values are worked out afresh.
Transform& CopyChain(Engine& engine, const Transform& t) {
    // Recurses to the root first, so each copy is created under a finished parent. Only ancestors
    // are copied, not siblings or children.
    Transform* parent = t.Parent() ? &CopyChain(engine, *t.Parent()) : nullptr;
    Transform& copy = engine.CreateObject("copy", parent).transform();
    copy.SetLocalPosition(t.LocalPosition());
    copy.SetLocalRotation(t.LocalRotation());
    copy.SetLocalScale(t.LocalScale());
    return copy;
}

TEST_F(TransformHierarchy, KeptWorldValuesFollowEveryChangeAboveToTheBit) {
    Transform& top = MakeTurnedParent();
    Transform& middle = Make("middle", &top);
    middle.SetLocalPosition({0.3f, -1.7f, 0.25f});
    middle.SetLocalEulerAngles({15, 25, 35});
    Transform& leaf = Make("leaf", &middle);
    leaf.SetLocalPosition({1.1f, 0.9f, -0.4f});
    leaf.SetLocalScale({0.5f, 3, 1});
    Transform& other = Make("other");
    other.SetLocalPosition({-2, 5, 1});
    other.SetLocalEulerAngles({0, 40, 10});
    other.SetLocalScale({1.5f, 1.5f, 0.5f});

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes build on one another, so their order matters: "other moved" reaches the leaf
    // only because the step before put middle under other, and "top under other" reaches it only
    // because middle has gone back under top. "nothing" checks the comparison itself before any
    // change.
    const Change changes[] = {
        {"nothing", [] {}},
        {"top moved", [&] { top.SetLocalPosition({4, -1, 2}); }},
        {"top turned", [&] { top.SetLocalEulerAngles({10, 20, 30}); }},
        {"top scaled", [&] { top.SetLocalScale({1, 2, 3}); }},
        {"top placed in the world", [&] { top.SetPosition({7, 7, 0}), top.SetRotation(math::Euler({0, 0, 5})); }},
        {"middle placed in the world", [&] { middle.SetPosition({1, 1, 1}), middle.SetEulerAngles({0, 90, 0}); }},
        {"middle under other, keeping world values", [&] { middle.SetParent(&other, true); }},
        {"other moved", [&] { other.SetLocalPosition({3, 3, 3}); }},
        {"middle under top, keeping local values", [&] { middle.SetParent(&top, false); }},
        {"top under other", [&] { top.SetParent(&other, true); }},
        {"middle to the root", [&] { middle.SetParent(nullptr, true); }},
        {"leaf moved", [&] { leaf.SetLocalPosition({-3, 0.5f, 2}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        for (const Transform* t : {&top, &middle, &leaf, &other})  // keeps every value before the change
            (void)t->LocalToWorld(), (void)t->Rotation(), (void)t->LossyScale();
        change.apply();
        // A new engine for each step means the copy has no world values left from an earlier one.
        // Both chains do the same arithmetic on the same local values, so exact equality is fair,
        // and a tolerance could hide a value that was kept too long.
        Engine fresh;
        const Transform& copy = CopyChain(fresh, leaf);
        EXPECT_TRUE(leaf.LocalToWorld() == copy.LocalToWorld());
        EXPECT_TRUE(leaf.Position() == copy.Position());
        EXPECT_TRUE(leaf.Rotation() == copy.Rotation());
        EXPECT_TRUE(leaf.LossyScale() == copy.LossyScale());
        EXPECT_TRUE(leaf.InverseTransformPoint({1, 2, 3}) == copy.InverseTransformPoint({1, 2, 3}));
    }
}

TEST_F(TransformHierarchy, WorldSettersUnderAParentWriteTheMatchingLocalValues) {
    Transform& parent = MakeTurnedParent();
    Transform& child = Make("child", &parent);

    // Undoes the parent's steps in reverse: (-1, 2, 0) less (1, 2, 0) is (-2, 0, 0), turned back
    // 90 degrees it is (0, 2, 0), and divided by 2 it is (0, 1, 0).
    child.SetPosition({-1, 2, 0});
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 1, 0}));
    EXPECT_TRUE(Near(child.Position(), {-1, 2, 0}));

    child.SetRotation(math::Euler({0, 0, 180}));
    EXPECT_TRUE(SameRotation(child.LocalRotation(), math::Euler({0, 0, 90})));

    child.SetEulerAngles({30, 0, 0});
    // Pitching 30 degrees takes (0, 0, 1) to (0, -sin 30, cos 30). Had the angles been written as
    // local ones, the parent's turn would have swung this to (0.5, 0, 0.866).
    EXPECT_TRUE(Near(child.Forward(), {0, -0.5f, 0.8660254f})) << "world Euler angles ignore the parent's turn";
    EXPECT_TRUE(SameAngles(child.EulerAngles(), {30, 0, 0}));
}

// Expected values after the move, as pairs of world and local; the starting values are the same
// for each case and are set in the loop.
struct ReparentCase {
    bool keepWorld;
    Vec3 position, localPosition;
    Vec3 euler, localEuler;
    Vec3 scale, localScale;
};

TEST_F(TransformHierarchy, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
    // Keeping world values, (3, 0, 0) less (1, 2, 0) is (2, -2, 0), turned back it is (-2, -2, 0),
    // and halved it is (-1, -1, 0). Keeping local values, (3, 0, 0) is doubled, turned to (0, 6,
    // 0) and moved to (1, 8, 0), while the angles add to 135 and the scales multiply to 4.
    const ReparentCase cases[] = {
        {true, {3, 0, 0}, {-1, -1, 0}, {0, 0, 45}, {0, 0, -45}, {2, 2, 2}, {1, 1, 1}},
        {false, {1, 8, 0}, {3, 0, 0}, {0, 0, 135}, {0, 0, 45}, {4, 4, 4}, {2, 2, 2}},
    };
    for (const ReparentCase& c : cases) {
        SCOPED_TRACE(c.keepWorld ? "keeping world values" : "keeping local values");
        Transform& parent = MakeTurnedParent();
        Transform& moved = Make("moved");
        moved.SetLocalPosition({3, 0, 0});
        moved.SetLocalEulerAngles({0, 0, 45});
        moved.SetLocalScale(Vec3(2.0f));

        ASSERT_TRUE(moved.SetParent(&parent, c.keepWorld));
        EXPECT_EQ(moved.Parent(), &parent);
        EXPECT_TRUE(Near(moved.Position(), c.position));
        EXPECT_TRUE(Near(moved.LocalPosition(), c.localPosition));
        EXPECT_TRUE(SameRotation(moved.Rotation(), math::Euler(c.euler)));
        EXPECT_TRUE(SameRotation(moved.LocalRotation(), math::Euler(c.localEuler)));
        EXPECT_TRUE(Near(moved.LossyScale(), c.scale));
        EXPECT_TRUE(Near(moved.LocalScale(), c.localScale));
    }
}

TEST_F(TransformHierarchy, ARootKeepsItsWorldValuesWhenDetachedWithKeepWorld) {
    Transform& parent = MakeTurnedParent();
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({1, 0, 0});
    // Without a parent, local and world values are the same thing, so the child's local values
    // must take over what the parent used to contribute: its offset, its 90 degree turn and its
    // scale of 2.
    ASSERT_TRUE(child.SetParent(nullptr, true));
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_TRUE(Near(child.LocalPosition(), {1, 4, 0}));
    EXPECT_TRUE(SameRotation(child.LocalRotation(), math::Euler({0, 0, 90})));
    EXPECT_TRUE(Near(child.LocalScale(), {2, 2, 2}));
}

TEST_F(TransformHierarchy, RefusesItselfADescendantOrADoomedObjectAsParentAndChangesNothing) {
    Transform& a = Make("a");
    a.SetLocalPosition({5, 0, 0});
    Transform& b = Make("b", &a);
    Transform& c = Make("c", &b);
    Transform& doomed = Make("doomed");
    // No frame runs after Destroy in this test, so the doomed object can still be read below while
    // it waits to be removed.
    engine.Destroy(doomed.gameObject());

    // The chain is a, b, c from the top, so a under any of the first three would close a loop. The
    // child counts check both ends of the link: a refusal must neither detach anything nor add to
    // the refused parent's list.
    for (Transform* refused : {&a, &b, &c, &doomed}) {
        SCOPED_TRACE(refused->gameObject().Name());
        EXPECT_FALSE(a.SetParent(refused));
        EXPECT_EQ(a.Parent(), nullptr);
        EXPECT_TRUE(Near(a.Position(), {5, 0, 0}));
        EXPECT_EQ(a.ChildCount(), 1u);
        EXPECT_EQ(b.ChildCount(), 1u);
        EXPECT_EQ(c.ChildCount(), 0u);
        EXPECT_EQ(doomed.ChildCount(), 0u);
    }
    EXPECT_TRUE(c.SetParent(&a)) << "a descendant may move up under its ancestor";
    EXPECT_EQ(c.Parent(), &a);
    EXPECT_EQ(b.ChildCount(), 0u);
}

TEST_F(TransformHierarchy, AZeroScaleParentNeverYieldsNonFiniteLocalValues) {
    // 1e-20 is there because a check for exactly zero would miss it: its reciprocal still fits in
    // a float, but the square of that reciprocal does not.
    for (Vec3 scale : {Vec3(0.0f), Vec3(0, 1, 1), Vec3(1, 0, 2), Vec3(1e-20f, 1, 1)}) {
        SCOPED_TRACE(::testing::Message() << "parent scale (" << scale.x << ", " << scale.y << ", " << scale.z
                                          << ")");
        Transform& parent = Make("flat");
        parent.SetLocalPosition({1, 2, 3});
        parent.SetLocalEulerAngles({0, 0, 90});
        parent.SetLocalScale(scale);
        Transform& child = Make("child", &parent);
        child.SetLocalPosition({1, 1, 1});

        EXPECT_TRUE(Finite(parent.InverseTransformPoint({4, 5, 6})));
        EXPECT_TRUE(Finite(child.InverseTransformPoint({4, 5, 6})));
        EXPECT_TRUE(Finite(child.Position()));
        // Only finiteness is asked for, since a flattened axis cannot reach the target: under a
        // scale of zero the child stays at the parent's (1, 2, 3) whatever its local position.
        child.SetPosition({4, 5, 6});
        EXPECT_TRUE(Finite(child.LocalPosition()));
        EXPECT_TRUE(Finite(child.Position()));
    }
}

TEST_F(TransformHierarchy, ANearlyZeroScaleParentNeverYieldsNonFiniteLocalValues) {
    Transform& parent = Make("tiny");
    // Each axis alone divides well, as 4 / 1e-13 is 4e13, but the product of the three scales is
    // 1e-39, whose reciprocal exceeds the float range. An inverse that divides by the determinant
    // would overflow here.
    parent.SetLocalScale(Vec3(1e-13f));
    Transform& child = Make("child", &parent);
    EXPECT_TRUE(Finite(parent.InverseTransformPoint({4, 5, 6})));
    child.SetPosition({4, 5, 6});
    EXPECT_TRUE(Finite(child.LocalPosition()));
}

TEST_F(TransformHierarchy, AZeroScaleAxisLosesOnlyThatAxisGoingBackToLocal) {
    Transform& flat = Make("flat");
    flat.SetLocalPosition({1, 0, 0});
    flat.SetLocalScale({0, 1, 2});
    // The offset from the parent is (4, 3, 2); y gives 3 / 1 and z gives 2 / 2. The x result has
    // no right answer, so it need only be finite.
    const Vec3 local = flat.InverseTransformPoint({5, 3, 2});
    EXPECT_TRUE(std::isfinite(local.x));
    EXPECT_FLOAT_EQ(local.y, 3.0f);
    EXPECT_FLOAT_EQ(local.z, 1.0f);
}

// Holds the angles to set and where the object's own axes must then point. The objects are roots,
// so these are world directions too.
struct EulerCase {
    Vec3 degrees;
    Vec3 right, up, forward;
};

TEST_F(TransformHierarchy, EulerAnglesTurnZThenXThenY) {
    // The last two rows pin the order. For (90, 90, 0), up goes to (0, 0, 1) by x and then to (1,
    // 0, 0) by y; with y first it would end at (0, 0, 1).
    const EulerCase cases[] = {
        {{0, 0, 90}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        {{90, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{90, 90, 0}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},  // x before y
        {{0, 90, 90}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},    // z before y
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "euler (" << c.degrees.x << ", " << c.degrees.y << ", "
                                          << c.degrees.z << ")");
        Transform& t = Make("t");
        t.SetLocalEulerAngles(c.degrees);
        EXPECT_TRUE(Near(t.Right(), c.right));
        EXPECT_TRUE(Near(t.Up(), c.up));
        EXPECT_TRUE(Near(t.Forward(), c.forward));
    }
}

// At a pitch of exactly 90 degrees the turns about y and z share one axis, so the angles read
// back may differ from those set; they must still describe the same rotation.
TEST_F(TransformHierarchy, EulerAnglesReadAtNinetyDegreesPitchRebuildTheSameRotation) {
    // 270 is a pitch of -90, so both poles are covered. The tolerance is ten times the default,
    // and the rebuilt rotations are compared rather than the angles.
    for (Vec3 degrees : {Vec3(90, 90, 0), Vec3(90, 0, 90), Vec3(270, 45, 0)}) {
        SCOPED_TRACE(::testing::Message() << "euler (" << degrees.x << ", " << degrees.y << ", " << degrees.z
                                          << ")");
        Transform& t = Make("t");
        t.SetLocalEulerAngles(degrees);
        EXPECT_TRUE(SameRotation(math::Euler(t.LocalEulerAngles()), t.LocalRotation(), 1e-3f));
        EXPECT_TRUE(SameRotation(math::Euler(t.EulerAngles()), t.Rotation(), 1e-3f));
    }
}

TEST_F(TransformHierarchy, WorldEulerAnglesComposeTheParentsTurnWithTheChilds) {
    Transform& parent = Make("parent");
    parent.SetLocalEulerAngles({0, 90, 0});
    Transform& child = Make("child", &parent);
    child.SetLocalEulerAngles({0, 0, 90});
    // The child's z turn applies before the parent's y turn, which is the same order Euler angles
    // use, so here the two simply combine into (0, 90, 90). Other pairs of axes need not add up
    // this way.
    EXPECT_TRUE(SameAngles(child.EulerAngles(), {0, 90, 90}));
    EXPECT_TRUE(Near(child.Right(), {0, 1, 0}));
}

TEST_F(TransformHierarchy, ChildrenKeepTheirAttachOrderAndFindLooksOnlyAtDirectChildren) {
    Transform& root = Make("root");
    Transform& a = Make("a", &root);
    Transform& b = Make("b", &root);
    Transform& twin1 = Make("twin", &root);
    Transform& twin2 = Make("twin", &root);
    Make("grandchild", &a);

    ASSERT_EQ(root.ChildCount(), 4u);
    EXPECT_EQ(&root.Child(0), &a);
    EXPECT_EQ(&root.Child(3), &twin2);
    EXPECT_EQ(root.Find("b"), &b);
    EXPECT_EQ(root.Find("twin"), &twin1) << "the first of two children with one name";
    EXPECT_EQ(root.Find("grandchild"), nullptr);
    EXPECT_EQ(root.Find("root"), nullptr);

    // Detaching and attaching again turns a, b, twin1, twin2 into b, twin1, twin2, a.
    ASSERT_TRUE(a.SetParent(nullptr));
    ASSERT_TRUE(a.SetParent(&root));
    EXPECT_EQ(&root.Child(0), &b);
    EXPECT_EQ(&root.Child(3), &a) << "a re-attached child goes to the end";

    // The frame completes the removal and the later children close up, leaving twin1, twin2, a.
    // After it, `b` must not be used, so the lookup goes by name.
    engine.Destroy(b.gameObject());
    engine.Frame(0.02);
    ASSERT_EQ(root.ChildCount(), 3u);
    EXPECT_EQ(&root.Child(0), &twin1);
    EXPECT_EQ(root.Find("b"), nullptr);
}

}  // namespace
}  // namespace ruvo::testing
