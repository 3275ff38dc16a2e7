// The frame contract: the order of a frame, the fixed-step clock, time scale, start points,
// deferred destruction and failures contained per callback.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "Probe.h"

namespace ruvo::testing {
namespace {

// Runs an engine frame by frame and compares the trace that probe components write with the order
// the engine promises. A frame goes through start, the fixed steps with their systems, Update,
// waiting routines, LateUpdate, destruction and rendering. The probes carry a replaceable function
// per hook, which lets a test destroy, create, pause or throw in the middle of a stage. Because
// AddProbe already writes Awake and OnEnable, tests that compare a whole trace often clear it
// before the frame they examine.
struct FrameLoop : ::testing::Test {
    Engine engine;
    Trace trace;
};

// A fixed step runs FixedUpdate, then the systems, then the routines waiting for that step, which
// is why the routine's note follows "physics 1" and not "physics 2".
TEST_F(FrameLoop, OneFrameRunsItsStagesInContractOrder) {
    engine.AddSystem(std::make_unique<PhysicsProbe>(engine, trace));
    Probe& a = AddProbe(engine, trace, "a");
    a.onStart = [](Probe& p) {
        // The lambda captures nothing and gets the probe as a parameter. A coroutine's captures
        // live in the lambda object, which is gone after this statement, while its parameters are
        // kept in the coroutine's own frame until it ends.
        p.StartRoutine([](Probe& self) -> Routine {
            co_await NextFixedStep{};
            self.Note("after physics wait");
            co_await NextFrame{};
            self.Note("after frame wait");
        }(p));
    };
    // Destroying in Update leaves out LateUpdate, but OnDisable and OnDestroy still run at the end
    // of the same frame.
    a.onUpdate = [&](Probe& p) { engine.Destroy(p.gameObject()); };
    trace.clear();

    engine.Frame(0.04);  // two fixed steps

    EXPECT_EQ(trace, (Trace{"a.Start", "a.FixedUpdate", "physics 1", "a.after physics wait", "a.FixedUpdate",
                            "physics 2", "a.Update", "a.OnDisable", "a.OnDestroy"}))
        << "the frame wait, begun in this frame, and LateUpdate of a doomed object must not run";
}

TEST_F(FrameLoop, RoutinesResumeBetweenUpdateAndLateUpdate) {
    Probe& a = AddProbe(engine, trace, "a");
    a.StartRoutine([](Probe& self) -> Routine {
        co_await NextFrame{};
        self.Note("resumed");
    }(a));
    trace.clear();
    // 0.01 s is half a fixed step, so no FixedUpdate appears in the trace.
    engine.Frame(0.01);  // a wait begun before the first frame resumes in it
    EXPECT_EQ(trace, (Trace{"a.Start", "a.Update", "a.resumed", "a.LateUpdate"}));
}

struct FixedStepCase {
    const char* probe;
    double frameSeconds;
    int frames;
    float timeScale;
    std::int64_t expectedSteps;
    double expectedGameTime;
};

class FixedSteps : public ::testing::TestWithParam<FixedStepCase> {};

// Steps are counted from game time, which is real time after the clamp and the time scale. 50
// frames of 0.02 s at half speed give 0.5 s, so 25 steps; one frame of 0.015 s is shorter than a
// step and gives none.
TEST_P(FixedSteps, CountFollowsGameTime) {
    const FixedStepCase& c = GetParam();
    Engine engine;
    Trace trace;
    Probe& p = AddProbe(engine, trace, "p");
    ASSERT_TRUE(engine.time().SetTimeScale(c.timeScale));
    int fixedUpdates = 0, updates = 0;
    p.onFixedUpdate = [&](Probe&) { ++fixedUpdates; };
    p.onUpdate = [&](Probe&) { ++updates; };
    // At 30 fps a frame holds about 1.67 steps, so some frames run one step and others two. The
    // total has to come out at 50, which needs the remainder to be carried from frame to frame.
    for (int i = 0; i < c.frames; ++i) engine.Frame(c.frameSeconds);
    EXPECT_EQ(engine.time().FixedStepCount(), c.expectedSteps) << c.probe;
    EXPECT_EQ(fixedUpdates, c.expectedSteps) << c.probe;
    EXPECT_EQ(updates, c.frames) << "frames run whatever the time scale";
    EXPECT_NEAR(engine.time().FrameTime(), c.expectedGameTime, 1e-9) << c.probe;
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
// "60 fps for one second" becomes "60fpsforonesecond".
std::string CaseName(const ::testing::TestParamInfo<FixedStepCase>& info) {
    std::string name;
    // The cast is needed because isalnum is undefined for a negative char value.
    for (const char* c = info.param.probe; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Contract, FixedSteps,
    ::testing::Values(
        // the summed 1/60 steps land a hair below each multiple of 0.02: the tolerance counts them
        FixedStepCase{"60 fps for one second", 1.0 / 60.0, 60, 1.0f, 50, 1.0},
        FixedStepCase{"30 fps for one second", 1.0 / 30.0, 30, 1.0f, 50, 1.0},
        FixedStepCase{"50 fps, exactly one step a frame", 0.02, 50, 1.0f, 50, 1.0},
        FixedStepCase{"a frame shorter than a step", 0.015, 1, 1.0f, 0, 0.015},
        FixedStepCase{"time scale 0 freezes game time", 1.0 / 60.0, 60, 0.0f, 0, 0.0},
        FixedStepCase{"half speed halves the steps", 0.02, 50, 0.5f, 25, 0.5},
        // a stall of 1 s counts as 1/3 s: 16 steps (0.32), never 50
        FixedStepCase{"a long real step is clamped", 1.0, 1, 1.0f, 16, 1.0 / 3.0}),
    CaseName);

// Now and DeltaTime depend on the stage that asks. In a fixed step they give the step's own time
// and length, in Update the time of the frame.
TEST_F(FrameLoop, CurrentGameTimeInsideAFixedStepIsTheFixedClock) {
    Probe& p = AddProbe(engine, trace, "p");
    std::vector<double> fixedNows;
    // A value no clock can give, so an Update that never ran fails the comparison below.
    double updateNow = -1;
    p.onFixedUpdate = [&](Probe& self) {
        fixedNows.push_back(self.engine().time().Now());
        EXPECT_FLOAT_EQ(self.engine().time().DeltaTime(), 0.02f);
    };
    p.onUpdate = [&](Probe& self) { updateNow = self.engine().time().Now(); };
    // 0.05 s holds two steps, at 0.02 and 0.04, and leaves 0.01 s over; Update sees the full 0.05.
    engine.Frame(0.05);
    // Has to stop the test on a wrong count, because the next lines index both entries.
    ASSERT_EQ(fixedNows.size(), 2u);
    EXPECT_DOUBLE_EQ(fixedNows[0], 0.02);
    EXPECT_DOUBLE_EQ(fixedNows[1], 0.04);
    EXPECT_DOUBLE_EQ(updateNow, 0.05);
}

TEST_F(FrameLoop, ATimeScaleChangeShapesTheNextFrame) {
    Probe& p = AddProbe(engine, trace, "p");
    // The scale is applied when a frame's time is worked out, so a change made in Update cannot
    // shorten the frame already running. The second frame then adds 0 to game time and 0.1 to real
    // time.
    p.onUpdate = [](Probe& self) { self.engine().time().SetTimeScale(0.0f); };
    engine.Frame(0.1);
    EXPECT_DOUBLE_EQ(engine.time().FrameTime(), 0.1) << "the frame that paused ran at full speed";
    EXPECT_EQ(engine.time().TimeScale(), 0.0f) << "read back as set";
    engine.Frame(0.1);
    EXPECT_DOUBLE_EQ(engine.time().FrameTime(), 0.1);
    EXPECT_DOUBLE_EQ(engine.time().RealTime(), 0.2) << "real time runs on";
}

TEST_F(FrameLoop, BadStepsAndScalesAreRefused) {
    // A negative, infinite or NaN step counts as a frame of length 0: the four calls raise the
    // frame count to 4 but leave game time at 0. NaN needs care, since a plain test for less than
    // zero does not catch it.
    for (double bad : {-1.0, std::nan(""), -HUGE_VAL, 0.0}) engine.Frame(bad);
    EXPECT_EQ(engine.time().FrameTime(), 0.0);
    EXPECT_EQ(engine.time().FrameCount(), 4);
    // A refused scale returns false and leaves the one in force, here still 1.
    for (float bad : {-1.0f, NAN, INFINITY}) EXPECT_FALSE(engine.time().SetTimeScale(bad));
    EXPECT_EQ(engine.time().TimeScale(), 1.0f);
}

TEST_F(FrameLoop, StartRunsOnceBeforeTheFirstFixedUpdateOrUpdate) {
    Probe& a = AddProbe(engine, trace, "a");
    a.onUpdate = [&](Probe&) {
        // The frame count is already 1 during the first frame. Without this condition another
        // probe would be born in each Update.
        if (engine.time().FrameCount() == 1) AddProbe(engine, trace, "born in update");
    };
    engine.Frame(0.02);
    engine.Frame(0.02);
    // The newcomer wakes and is enabled inside AddProbe, in the middle of a's Update. It has not
    // started yet, so it gets no LateUpdate in that frame.
    const Trace expected{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                         "born in update.Awake", "born in update.OnEnable", "a.LateUpdate",
                         // frame 2: the newcomer starts at the start point, before any step
                         "born in update.Start", "a.FixedUpdate", "born in update.FixedUpdate", "a.Update",
                         "born in update.Update", "a.LateUpdate", "born in update.LateUpdate"};
    EXPECT_EQ(trace, expected);
}

// A component that overrides Update alone.
class Updates final : public Component {
public:
    // Keeps a reference to the trace, which therefore has to outlive the component.
    Updates(Trace& into, std::string name) : trace_(into), name_(std::move(name)) {}

protected:
    void Update() override { trace_.push_back(name_ + ".Update"); }

private:
    Trace& trace_;
    std::string name_;
};

// A component that overrides no hook.
class Bare final : public Component {};

// Components that leave out a hook must not disturb the order of the others: b appears under
// Update alone, and the bare component nowhere.
TEST_F(FrameLoop, EachHookKeepsCreationOrderAmongTheComponentsThatOverrideIt) {
    Probe& a = AddProbe(engine, trace, "a");
    engine.CreateObject("b").AddComponent<Updates>(trace, "b");
    GameObject& plain = engine.CreateObject("c");
    plain.AddComponent<Bare>();
    AddProbe(engine, trace, "d");
    a.onUpdate = [&](Probe&) {
        // Removes an object from the middle and adds one at the end during the second frame, while
        // the Update calls are being made.
        if (engine.time().FrameCount() != 2) return;
        engine.Destroy(plain);
        engine.CreateObject("e").AddComponent<Updates>(trace, "e");
    };
    for (int frame = 0; frame < 3; ++frame) {
        // Clearing before each frame leaves the trace of the third one, in which e takes its place
        // after d and the removed object has left no gap.
        trace.clear();
        engine.Frame(0.02);
    }
    EXPECT_EQ(trace, (Trace{"a.FixedUpdate", "d.FixedUpdate", "a.Update", "b.Update", "d.Update", "e.Update",
                            "a.LateUpdate", "d.LateUpdate"}));
}

TEST_F(FrameLoop, ADisabledComponentNeitherStartsNorUpdatesUntilEnabled) {
    Probe& a = AddProbe(engine, trace, "a");
    a.SetEnabled(false);
    engine.Frame(0.02);
    trace.clear();
    // OnEnable is called at once, but Start waits for the next frame. It had not run in the frame
    // before, because the component was disabled then.
    a.SetEnabled(true);
    engine.Frame(0.02);
    EXPECT_EQ(trace, (Trace{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameLoop, AFailingUpdateIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> log;
    CaptureLog(engine, log);
    Probe& a = AddProbe(engine, trace, "a");
    AddProbe(engine, trace, "b");
    // The exception is caught around the single callback. That is why b still gets its Update, and
    // a its LateUpdate in the same frame, and the log names both the hook and the object.
    a.onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    engine.Frame(0.02);
    EXPECT_TRUE(Contains(trace, "b.Update"));
    EXPECT_TRUE(Contains(trace, "a.LateUpdate")) << "the failing component goes on living";
    EXPECT_EQ(log, (std::vector<std::string>{"error: Update of 'a' failed: boom"}));
}

TEST_F(FrameLoop, DestructionWaitsForTheEndOfTheFrame) {
    Probe& victim = AddProbe(engine, trace, "victim");
    Probe& killer = AddProbe(engine, trace, "killer");
    // A handle that does not keep its object alive: it turns empty once the object is freed.
    Ref<Probe> handle = &victim;
    bool seenDuringFrame = false;
    killer.onFixedUpdate = [&](Probe&) {
        // Asks for the destruction once, in the first fixed step. The stages after it have to pass
        // over the victim although its memory is still there.
        if (engine.time().FixedStepCount() == 1) engine.Destroy(victim.gameObject());
    };
    // LateUpdate comes after the request and before the freeing, so the handle must still lead to
    // the victim here.
    killer.onLateUpdate = [&](Probe&) { seenDuringFrame = handle.Get() != nullptr; };
    engine.Frame(0.02);
    EXPECT_TRUE(seenDuringFrame) << "a doomed object's memory stays valid until the frame ends";
    EXPECT_FALSE(handle) << "after the frame, the handle is empty";
    EXPECT_FALSE(Contains(trace, "victim.Update")) << "a doomed object takes no further part";
    EXPECT_EQ(engine.FindObject("victim"), nullptr);
}

// Freeing comes after the OnDestroy calls of the whole round, so an OnDestroy may still reach
// another object that is doomed in the same frame.
TEST_F(FrameLoop, EveryDoomedObjectHearsOnDestroyBeforeAnyIsFreed) {
    Probe& first = AddProbe(engine, trace, "first");
    Probe& second = AddProbe(engine, trace, "second");
    Ref<Probe> secondRef = &second;
    bool secondStillThere = false;
    first.onDestroy = [&](Probe&) { secondStillThere = secondRef.Get() != nullptr; };
    engine.Destroy(first.gameObject());
    engine.Destroy(second.gameObject());
    engine.Frame(0.02);
    EXPECT_TRUE(secondStillThere);
    EXPECT_FALSE(secondRef);
}

TEST_F(FrameLoop, SystemsHearOfADoomedTreeAtOnceAndAgainBeforeItIsFreed) {
    // ObjectDoomed lets a system drop an object as soon as its destruction is asked for;
    // BeforeFree is its last chance to let go of pointers before the memory goes.
    struct Watcher : FixedStepSystem {
        explicit Watcher(Trace& t) : trace(t) {}
        Trace& trace;
        void Step(double) override {}
        void ObjectDoomed(GameObject& o) override { trace.push_back("doomed " + o.Name()); }
        void BeforeFree() override { trace.push_back("before free"); }
    };
    engine.AddSystem(std::make_unique<Watcher>(trace));
    Probe& parent = AddProbe(engine, trace, "parent");
    Probe& child = AddProbe(engine, trace, "child", &parent.transform());
    // Creates and dooms an object while the first round of destruction is running, which makes a
    // second round necessary.
    child.onDestroy = [&](Probe&) { engine.Destroy(engine.CreateObject("late")); };
    parent.onUpdate = [&](Probe& p) {
        engine.Destroy(p.gameObject());
        p.Note("asked");
    };
    trace.clear();
    engine.Frame(0.01);
    // "doomed child" stands before "parent.asked", so Destroy itself reports the whole tree before
    // it returns. The three "before free" entries belong to the round of parent and child, the
    // round of the late object, and the closing call. The child has no Update, because its parent
    // was destroyed before its turn.
    EXPECT_EQ(trace, (Trace{"parent.Start", "child.Start", "parent.Update", "doomed parent", "doomed child", "parent.asked", "before free",
                            "parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy",
                            "doomed late", "before free", "before free"}))
        << "once per object of the tree, from Destroy itself; before each round of freeing and once more";
}

TEST_F(FrameLoop, AnObjectDestroyedInOnDestroyIsFreedInTheSameFrame) {
    Probe& first = AddProbe(engine, trace, "first");
    Probe& chained = AddProbe(engine, trace, "chained");
    Ref<Probe> chainedRef = &chained;
    // The end of the frame has to go on until no doomed object is left; a single pass over a list
    // taken beforehand would leave this one for the next frame.
    first.onDestroy = [&](Probe&) { engine.Destroy(chained.gameObject()); };
    engine.Destroy(first.gameObject());
    engine.Frame(0.02);
    EXPECT_FALSE(chainedRef);
    EXPECT_TRUE(Contains(trace, "chained.OnDestroy"));
}

TEST_F(FrameLoop, AFrameAskedForInsideABuildIsRefused) {
    // A frame would free objects whose components still wait to wake.
    const Template nested{"nested", [this](GameObject& root) {
                              root.AddComponent<Probe>(&trace, "nested");
                              engine.Frame(0.02);
                          }};
    // Instantiate runs the builder first and wakes the components afterwards, so the nested Frame
    // call arrives while they are still waiting.
    engine.Instantiate(nested);
    // The refused frame is not counted, and the build goes on to wake its components as usual.
    EXPECT_EQ(engine.time().FrameCount(), 0);
    EXPECT_TRUE(Contains(trace, "nested.Awake"));
}

// Rendering follows the freeing of doomed objects, so a renderer does not meet an object destroyed
// in the same frame.
TEST(FrameLoopRenderer, RendersLastInEveryFrame) {
    struct Renderer : FrameRenderer {
        Trace* trace;
        void Render(const Engine&) override { trace->push_back("render"); }
    };
    Engine engine;
    Trace trace;
    auto renderer = std::make_unique<Renderer>();
    renderer->trace = &trace;
    // The engine takes ownership here and the local pointer becomes null, so the trace has to be
    // set before this line.
    engine.AttachRenderer(std::move(renderer));
    Probe& p = AddProbe(engine, trace, "p");
    p.onLateUpdate = [](Probe& self) { self.engine().Destroy(self.gameObject()); };
    trace.clear();
    // A frame of length 0 has no fixed step but still goes through Update, LateUpdate, destruction
    // and rendering.
    engine.Frame(0.0);
    EXPECT_EQ(trace.back(), "render");
    EXPECT_EQ(trace[trace.size() - 2], "p.OnDestroy");
}

}  // namespace
}  // namespace ruvo::testing
