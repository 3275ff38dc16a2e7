// Measuring a template's picture: its root sprite × its root scale, from a clone that never
// wakes and leaves nothing behind.
#include "presentation/scenery/TemplateMeasure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Counts its hooks into the test's own counter.
class HookCounter : public Component {
public:
    int* hooks = nullptr;

protected:
    void Awake() override { ++*hooks; }
    void Start() override { ++*hooks; }
};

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
    const Case cases[] = {
        {{1.0f, 0.6f}, {1.0f, 2.0f, 1.0f}, {1.0f, 1.2f}},
        {{2.0f, 1.0f}, {-1.5f, 1.0f, 1.0f}, {3.0f, 1.0f}},  // a mirrored picture is as large
        {{0.5f, 0.5f}, {0.0f, 1.0f, 1.0f}, {0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeasureTemplateSprite(engine, Pictured(c.size, c.scale, &hooks), spawner.transform()), c.measured);
    }
    const Template bare{"Bare", [&](GameObject& root) { root.AddComponent<HookCounter>().hooks = &hooks; }};
    EXPECT_EQ(MeasureTemplateSprite(engine, bare, spawner.transform()), Vec2(0.0f));

    engine.Frame(1.0 / 60);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(spawner.transform().ChildCount(), 0u);
    EXPECT_TRUE(engine.FindObjectsOfType<HookCounter>().empty());
}

TEST(TemplateMeasure, ASizeOrScaleThatIsNotANumberMeasuresAsNotANumber) {
    Engine engine;
    GameObject& spawner = engine.CreateObject("Spawner");
    int hooks = 0;
        const Vec2 size = MeasureTemplateSprite(engine, Pictured({1.0f, kNaN}, {kNaN, 1.0f, 1.0f}, &hooks), spawner.transform());
    EXPECT_TRUE(std::isnan(size.x));
    EXPECT_TRUE(std::isnan(size.y));
    engine.Frame(1.0 / 60);
    EXPECT_EQ(hooks, 0);
}

}  // namespace
}  // namespace ruvo::testing
