// Measuring a template: its copy's root handed to a reader without ever waking, and gone
// afterwards, also when the build or the reader throws; its picture, the root sprite × the root
// scale.
#include "presentation/scenery/TemplateMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Counts its hooks into the test's own counter.
class HookCounter : public Component {
public:
    // Points at a counter the test owns, so the count outlives the component. The hooks
    // dereference it unchecked, so every build has to set it.
    int* hooks = nullptr;

protected:
    void Awake() override { ++*hooks; }
    void Start() override { ++*hooks; }
};

// The build captures by value because it runs after this function has returned. Only the pointer
// to the counter is copied, so the counter must outlive the template.
Template Pictured(Vec2 size, Vec3 scale, int* hooks) {
    return {"Pictured", [=](GameObject& root) {
                root.transform().SetLocalScale(scale);
                root.AddComponent<SpriteRenderer>().size = size;
                root.AddComponent<HookCounter>().hooks = hooks;
            }};
}

TEST(TemplateMeasure, IsTheRootSpriteTimesTheRootScaleFromACloneThatNeverWakes) {
    Engine engine;
    GameObject& spawner = engine.CreateObject("Spawner");
    int hooks = 0;
    struct Case {
        Vec2 size;
        Vec3 scale;
        Vec2 measured;
    };
    // Each axis is size × |scale|: 0.6 × 2 = 1.2 in the first case, 2 × |-1.5| = 3 in the second,
    // and a zero scale flattens only its own axis in the third. Doubling a float is exact, so 1.2
    // can be compared with ==.
    const Case cases[] = {
        {{1.0f, 0.6f}, {1.0f, 2.0f, 1.0f}, {1.0f, 1.2f}},
        {{2.0f, 1.0f}, {-1.5f, 1.0f, 1.0f}, {3.0f, 1.0f}},  // a mirrored picture is as large
        {{0.5f, 0.5f}, {0.0f, 1.0f, 1.0f}, {0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        // All cases share one engine and spawner, so a copy left behind by any of them shows up in
        // the checks after the loop.
        EXPECT_EQ(MeasureTemplateSprite(engine, Pictured(c.size, c.scale, &hooks), spawner.transform()), c.measured);
    }
    // A root without a sprite has no picture and is expected to measure zero, not to fail.
    const Template bare{"Bare", [&](GameObject& root) { root.AddComponent<HookCounter>().hooks = &hooks; }};
    EXPECT_EQ(MeasureTemplateSprite(engine, bare, spawner.transform()), Vec2(0.0f));

    // Hooks still waiting for a frame get their chance to run here; without it a count of zero
    // would prove less.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(spawner.transform().ChildCount(), 0u);
    EXPECT_TRUE(engine.FindObjectsOfType<HookCounter>().empty());
}

TEST(TemplateMeasure, ASizeOrScaleThatIsNotANumberMeasuresAsNotANumber) {
    Engine engine;
    GameObject& spawner = engine.CreateObject("Spawner");
    int hooks = 0;
        // The axes get their NaN from different factors: x is 1 × NaN from the scale, y is NaN × 1
        // from the size.
        const Vec2 size = MeasureTemplateSprite(engine, Pictured({1.0f, kNaN}, {kNaN, 1.0f, 1.0f}, &hooks), spawner.transform());
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(size.x));
    EXPECT_TRUE(std::isnan(size.y));
    engine.Frame(1.0 / 60);
    EXPECT_EQ(hooks, 0);
}

TEST(TemplateMeasure, TheReaderSeesTheBuiltRootUnderAnInactiveHolderThatIsGoneAfterwards) {
    Engine engine;
    GameObject& spawner = engine.CreateObject("Spawner");
    int hooks = 0;
    int reads = 0;
    MeasureTemplate(engine, Pictured({2.0f, 1.0f}, {3.0f, 1.0f, 1.0f}, &hooks), spawner.transform(),
                    [&](const GameObject& root) {
                        // Counted because the expectations in this reader would pass unnoticed if
                        // it were never called.
                        ++reads;
                        EXPECT_EQ(root.Name(), "Pictured");
                        EXPECT_EQ(root.transform().LocalScale(), Vec3(3.0f, 1.0f, 1.0f));
                        // A failed ASSERT returns from the lambda only; the checks after the
                        // measuring still run.
                        ASSERT_NE(root.GetComponent<SpriteRenderer>(), nullptr);
                        EXPECT_FALSE(root.ActiveInHierarchy());
                        const Transform* holder = root.transform().Parent();
                        ASSERT_NE(holder, nullptr);
                        EXPECT_EQ(holder->gameObject().Name(), kTemplateMeasureHolder);
                        // The holder hangs directly under the spawner, so the spawner's child
                        // count below tells whether it is gone.
                        EXPECT_EQ(holder->Parent(), &spawner.transform());
                    });
    EXPECT_EQ(reads, 1);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(spawner.transform().ChildCount(), 0u);
    EXPECT_TRUE(engine.FindObjectsOfType<HookCounter>().empty());
}

TEST(TemplateMeasure, AThrowOfTheBuildOrTheReaderReachesTheCallerWithTheHolderGone) {
    Engine engine;
    GameObject& spawner = engine.CreateObject("Spawner");
    int hooks = 0;
    // The component is added before the throw, so a half-built root exists that has to be cleaned
    // up.
    const Template broken{"Broken", [&](GameObject& root) {
                              root.AddComponent<HookCounter>().hooks = &hooks;
                              throw std::runtime_error("broken build");
                          }};
    int reads = 0;
    EXPECT_THROW(MeasureTemplate(engine, broken, spawner.transform(), [&](const GameObject&) { ++reads; }),
                 std::runtime_error);
    EXPECT_EQ(reads, 0);
    // Here the build succeeds and the reader throws. Neither logic_error nor runtime_error derives
    // from the other, so this cannot be mistaken for the broken build's exception.
    EXPECT_THROW(MeasureTemplate(engine, Pictured({1.0f, 1.0f}, Vec3(1.0f), &hooks), spawner.transform(),
                                 [](const GameObject&) { throw std::logic_error("not what was wanted"); }),
                 std::logic_error);
    EXPECT_THROW(MeasureTemplateSprite(engine, broken, spawner.transform()), std::runtime_error);

    // One frame after all three throws, so the checks below cover what any of them left behind.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(spawner.transform().ChildCount(), 0u);
    EXPECT_TRUE(engine.FindObjectsOfType<HookCounter>().empty());
}

}  // namespace
}  // namespace ruvo::testing
