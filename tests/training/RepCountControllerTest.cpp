// The repetition bubble on a small fixture: where its controller places it for each direction,
// and its burst and re-forming by touch and by counted repetitions.
#include <gtest/gtest.h>

#include <vector>

#include "host/records/Constants.h"
#include "host/records/GameConfig.h"
#include "input/Arena.h"
#include "input/TrainingSupport.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "training/repcount/RepCountCollectable.h"
#include "training/repcount/RepCountCollectableItem.h"
#include "training/repcount/RepCountCollectableWrapper.h"
#include "training/repcount/RepCountController.h"

namespace ruvo {
namespace {

// Runs the real controller and bubble in a hand-stepped engine, with small doubles for the shell,
// the content, the stand and the configuration. The doubles return fixed numbers or note what they
// were told, so the tests read the controller's effect from transforms, active flags and those
// notes. Fixture wires the parts and leaves the bubble inactive; MatchStarted places and shows it,
// RNDidRepetition brings a burst one back, and Withdraw puts it away. A repetition before placing
// or after withdrawing must change nothing.
class Shell : public RepCountCollectableWrapper {
public:
    void Initialize(bool isMoveDirectionUp) override { up = isMoveDirectionUp; }
    void ToggleVisible(bool visible) override { shown = visible; }
    bool up = false;
    bool shown = true;
};

class Content : public RepCountCollectableItem {
public:
    using RepCountCollectableItem::Initialize;
    // The base's one-argument step still runs, so an upward bubble's content really moves to
    // kUpwardLocalX; only the target x is kept aside for the test to read.
    void Initialize(bool isMoveDirectionUp, float targetX) override {
        RepCountCollectableItem::Initialize(isMoveDirectionUp);
        freedAt = targetX;
    }
    float freedAt = 0.0f;
};

class Stand : public TrainingSupport {
public:
    void ScalePlayer(float /*multiplier*/) override {}
    // The z of 7 differs from the 4 the placement test gives the bubble, so a z taken from this
    // target would fail its position check.
    Vec3 GetTarget() const override { return {-1.0f, -2.0f, 7.0f}; }
    float GetRepCountOffsetXForItem() const override { return 0.25f; }
    float GetPlayerStartX() const override { return -1.0f; }
};

class DirectedConfig : public GameConfig, public MoveDirectionSupport {
public:
    explicit DirectedConfig(bool up) : up_(up) {}
    bool IsMoveDirectionUp() const override { return up_; }

private:
    bool up_;
};

struct Fixture {
    // Declared first because the references below are initialised in order, from objects it
    // creates.
    Engine engine;
    GameObject& arenaObject = engine.CreateObject("Arena");
    Arena& arena = arenaObject.AddComponent<Arena>();
    RepCountController& controller = engine.CreateObject("Reps").AddComponent<RepCountController>();
    GameObject& bubbleObject = engine.CreateObject("Bubble");
    RepCountCollectable& bubble = bubbleObject.AddComponent<RepCountCollectable>();
    Shell& shell = engine.CreateObject("Shell").AddComponent<Shell>();
    Content& content = engine.CreateObject("Content").AddComponent<Content>();

    explicit Fixture(bool withDownMarker = true) {
        arena.size = {20.0f, 11.0f};
        shell.transform().SetParent(&bubbleObject.transform());
        content.transform().SetParent(&bubbleObject.transform());
        bubble.wrapper = shell;
        bubble.collectableItem = content;
        controller.collectable = bubble;
        GameObject& up = engine.CreateObject("Up");
        up.transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
        controller.posDirectionUp = up;
        // Without the marker posDirectionDown stays unset, the case in which a downward move falls
        // back to the upper marker.
        if (withDownMarker) {
            GameObject& down = engine.CreateObject("Down");
            down.transform().SetLocalPosition({0.0f, -3.0f, 0.0f});
            controller.posDirectionDown = down;
        }
        // Last, once all is wired: from here an active bubble shows that MatchStarted turned it
        // on.
        bubbleObject.SetActive(false);
    }
    void Run(double seconds) {
        // Adding 0.5 before the truncating cast rounds to the nearest frame, so 0.15 s is 9 frames
        // and 0.1 s is 6.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
};

TEST(RepCountController, PlacesTheBubbleByTheConfigurationsDirection) {
    struct Case {
        const char* what;
        const GameConfig* config;
        bool downMarker;
        float y;
        bool up;
    };
    const GameConfig undirected;
    const DirectedConfig up(true), down(false);
    const std::vector<Case> cases{
        {"no direction: up", &undirected, true, 3.0f, true},
        {"up", &up, true, 3.0f, true},
        {"down", &down, true, -3.0f, false},
        {"down without its marker: up", &down, false, 3.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.downMarker);
        f.bubble.transform().SetLocalPosition({0.0f, 0.0f, 4.0f});
        f.controller.MatchStarted(Stand(), *c.config, f.arena);
        EXPECT_TRUE(f.bubbleObject.ActiveInHierarchy());
        // x is -1 from the stand, its 0.25 item offset and a further 0.5, so -0.25; y is the
        // chosen marker's.
        EXPECT_EQ(f.bubble.transform().LocalPosition(), Vec3(-1.0f + 0.25f + 0.5f, c.y, 4.0f)) << "its own z kept";
        EXPECT_NEAR(f.bubble.transform().LocalEulerAngles().z, c.up ? 180.0f : 0.0f, 1e-3f);
        EXPECT_EQ(f.shell.up, c.up);
        EXPECT_FLOAT_EQ(f.content.freedAt, -14.0f) << "4 beyond the 20-wide arena's left edge";
        if (c.up) {
            EXPECT_FLOAT_EQ(f.content.transform().LocalPosition().x, RepCountCollectableItem::kUpwardLocalX);
        }
    }
}

// Touch bursts it but it re-forms only 0.2 s after a counted repetition; before the bubble is
// placed a repetition touches nothing.
TEST(RepCountController, TheBubbleReformsOnlyAfterACountedRepetition) {
    Fixture f;
    f.controller.RNDidRepetition();
    EXPECT_FALSE(f.content.isCollected()) << "never placed";
    // The stand and the configuration are temporaries that end with this statement, so the
    // controller may use them only during the call.
    f.controller.MatchStarted(Stand(), GameConfig(), f.arena);
    f.bubble.CollectItem();
    EXPECT_FALSE(f.bubble.IsWhole());
    EXPECT_FALSE(f.shell.shown);
    f.bubble.RespawnCollectedItem();
    EXPECT_FALSE(f.bubble.IsWhole()) << "no counted repetition yet";
    f.controller.RNDidRepetition();
    // 9 frames, or 0.15 s, fall short of the 0.2 s wait; the 6 more below reach 0.25 s and pass
    // it.
    f.Run(0.15);
    EXPECT_FALSE(f.bubble.IsWhole());
    f.Run(0.1);
    EXPECT_TRUE(f.bubble.IsWhole());
    EXPECT_TRUE(f.shell.shown);
    f.controller.Withdraw();
    EXPECT_FALSE(f.bubbleObject.ActiveInHierarchy());
    f.controller.RNDidRepetition();
    EXPECT_TRUE(f.bubble.IsWhole()) << "put away, it is left alone";
}

}  // namespace
}  // namespace ruvo
