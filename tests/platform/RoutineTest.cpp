// Timed routines: where each kind of wait resumes, and that a routine never outlives its owner.
#include <gtest/gtest.h>

#include "Probe.h"

namespace ruvo::testing {
namespace {

struct Routines : ::testing::Test {
    Engine engine;
    Trace trace;
    // Its initialiser uses engine and trace, so both must be declared before it.
    Probe& owner = AddProbe(engine, trace, "owner");
    std::vector<double> resumedAt;  // game time of each resumption

    // The coroutine reaches the fixture through this, while seconds and times are copied into its
    // frame. It notes the game time after each wait, so the size of resumedAt counts the
    // resumptions.
    Routine WaitSeconds(float seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await Seconds(seconds);
            resumedAt.push_back(engine.time().Now());
        }
    }
    void RunFrames(int count, double step) {
        for (int i = 0; i < count; ++i) engine.Frame(step);
    }
};

TEST_F(Routines, ARoutineRunsAtOnceUpToItsFirstWait) {
    bool ran = false;
    // The lambda captures nothing and takes its data as parameters. A closure created here is gone
    // once the statement ends, and a resumed coroutine that used captures would read freed memory;
    // parameters live in the coroutine's own frame.
    owner.StartRoutine([](bool& flag) -> Routine {
        flag = true;
        co_await NextFrame{};
    }(ran));
    EXPECT_TRUE(ran);
}

TEST_F(Routines, ASecondsWaitResumesInTheFirstFrameAtOrAfterItsMoment) {
    engine.Frame(0.1);
    owner.StartRoutine(WaitSeconds(0.4f, 3));  // begun between frames at game time 0.1
    RunFrames(12, 0.1);
    // 0.4f counts as 0.4 s: due at 0.5, 0.9 and 1.3, each met exactly by the 0.1 s frames
    ASSERT_EQ(resumedAt.size(), 3u);
    // The twelve frames end at 1.3, so a resumption one frame late would leave two entries and
    // fail the size check above.
    EXPECT_NEAR(resumedAt[0], 0.5, 1e-9);
    EXPECT_NEAR(resumedAt[1], 0.9, 1e-9);
    EXPECT_NEAR(resumedAt[2], 1.3, 1e-9);
}

TEST_F(Routines, ASecondsWaitBegunInAFixedStepCountsFromTheFixedClock) {
    owner.onFixedUpdate = [&](Probe& p) {
        // FixedUpdate runs five times in the 0.1 s frame, so the count keeps the wait from being
        // started again in later steps.
        if (engine.time().FixedStepCount() == 1) p.StartRoutine(WaitSeconds(0.05f, 1));
    };
    engine.Frame(0.1);  // steps at 0.02 … 0.1; the wait began at 0.02 and is due at 0.07
    ASSERT_EQ(resumedAt.size(), 1u) << "due within this frame, so resumed at its routine point";
    // The moment is 0.07, but seconds waits are resumed at one point of the frame, where the game
    // time is already 0.1.
    EXPECT_DOUBLE_EQ(resumedAt[0], 0.1);
}

TEST_F(Routines, AFrameWaitResumesInTheNextFrame) {
    std::vector<std::int64_t> frames;
    owner.onUpdate = [&](Probe& p) {
        if (engine.time().FrameCount() == 1)
            p.StartRoutine([](Engine& e, std::vector<std::int64_t>& seen) -> Routine {
                co_await NextFrame{};
                seen.push_back(e.time().FrameCount());
                co_await NextFrame{};
                seen.push_back(e.time().FrameCount());
            }(engine, frames));
    };
    RunFrames(4, 0.02);
    // Started in the Update of frame 1, the routine resumes in 2 and 3, and the fourth frame adds
    // nothing because it has ended.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(Routines, AFixedStepWaitResumesAfterTheNextStepsPhysics) {
    engine.AddSystem(std::make_unique<PhysicsProbe>(engine, trace));
    owner.onFixedUpdate = [&](Probe& p) {
        if (engine.time().FixedStepCount() != 2) return;
        p.StartRoutine([](Probe& self) -> Routine {
            co_await NextFixedStep{};
            self.Note("resumed in step " + std::to_string(self.engine().time().FixedStepCount()));
        }(p));
    };
    RunFrames(1, 0.02);
    // Drops the waking and starting hooks and step 1, so the list below begins with step 2.
    trace.clear();
    RunFrames(2, 0.02);
    // The wait begins in the FixedUpdate of step 2, before that step's physics, yet physics 2 does
    // not end it; it resumes after physics 3 and before Update.
    EXPECT_EQ(trace, (Trace{"owner.FixedUpdate", "physics 2", "owner.Update", "owner.LateUpdate",
                            "owner.FixedUpdate", "physics 3", "owner.resumed in step 3", "owner.Update",
                            "owner.LateUpdate"}));
}

TEST_F(Routines, NothingWaitingSecondsResumesWhileTimeIsFrozen) {
    bool frameWaitResumed = false;
    owner.StartRoutine(WaitSeconds(0.0f, 1));
    owner.StartRoutine([](bool& flag) -> Routine {
        co_await NextFrame{};
        flag = true;
    }(frameWaitResumed));
    engine.time().SetTimeScale(0.0f);
    RunFrames(10, 0.1);
    EXPECT_TRUE(resumedAt.empty()) << "even a zero wait needs game time to move";
    EXPECT_TRUE(frameWaitResumed) << "frames still run while paused";
    engine.time().SetTimeScale(1.0f);
    RunFrames(1, 0.1);
    EXPECT_EQ(resumedAt.size(), 1u);
}

TEST_F(Routines, ARoutineNeverResumesOnceItsOwnerIsDestroyedOrDeactivated) {
    Probe& other = AddProbe(engine, trace, "other");
    owner.StartRoutine(WaitSeconds(0.1f, 5));
    other.StartRoutine(WaitSeconds(0.1f, 5));
    RunFrames(1, 0.1);
    ASSERT_EQ(resumedAt.size(), 2u);
    engine.Destroy(owner.gameObject());
    other.gameObject().SetActive(false);
    RunFrames(5, 0.1);
    EXPECT_EQ(resumedAt.size(), 2u);
    // Both ways of stopping must remove the routine itself, not just skip its resumption.
    EXPECT_EQ(engine.routines().Count(), 0u);
    other.gameObject().SetActive(true);
    RunFrames(2, 0.1);
    EXPECT_EQ(resumedAt.size(), 2u) << "reactivation does not bring a stopped routine back";
}

TEST_F(Routines, ARoutineThatStopsItselfRunsToItsNextWaitAndNoFurther) {
    int steps = 0;
    RoutineId id = 0;
    // The id is passed by reference because StartRoutine runs the body up to the first wait before
    // it returns the id. By the second round, in the next frame, the assignment has been made and
    // me holds the real id.
    id = owner.StartRoutine([](Probe& self, int& count, RoutineId& me) -> Routine {
        for (;;) {
            ++count;
            // Stopping does not cut off the running body: it goes on to the co_await below and is
            // not resumed from there, so count stays at 2.
            if (count == 2) self.StopRoutine(me);
            co_await NextFrame{};
        }
    }(owner, steps, id));
    RunFrames(5, 0.02);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(engine.routines().IsRunning(id));
}

TEST_F(Routines, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    Ref<Probe> handle = &owner;
    bool after = false;
    owner.StartRoutine([](Probe& self, bool& reached) -> Routine {
        co_await NextFrame{};
        self.engine().Destroy(self.gameObject());
        co_await NextFrame{};
        reached = true;
    }(owner, after));
    RunFrames(3, 0.02);
    EXPECT_FALSE(after);
    // The handle reads empty because the object was freed at the end of the frame that destroyed
    // it.
    EXPECT_FALSE(handle);
}

TEST_F(Routines, NamedDelayedCallsCanBeCancelled) {
    int fired = 0;
    owner.Invoke("hide", 1.6f, [&] { ++fired; });
    RunFrames(10, 0.1);
    EXPECT_TRUE(owner.IsInvoking("hide"));
    owner.CancelInvoke("hide");
    owner.Invoke("hide", 1.6f, [&] { ++fired; });  // a new call restarts the delay
    // These frames end at 2.5 s, past the 1.6 s at which the cancelled call was due, so a zero
    // count shows that it really was dropped.
    RunFrames(15, 0.1);
    EXPECT_EQ(fired, 0);
    RunFrames(1, 0.1);
    EXPECT_EQ(fired, 1) << "due 1.6 s after the restart, at 2.6 s";
    EXPECT_FALSE(owner.IsInvoking("hide"));
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    std::vector<std::string> log;
    CaptureLog(engine, log);
    owner.StartRoutine([]() -> Routine {
        // Waiting first makes the exception come out of a resumption inside Frame, which has to
        // catch it, and not out of StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("bad wave");
    }());
    RunFrames(2, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"error: routine of 'owner' failed: bad wave"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(Routines, AnInactiveObjectRefusesToStartARoutine) {
    std::vector<std::string> log;
    CaptureLog(engine, log);
    owner.gameObject().SetActive(false);
    // 0 is the id of a refused start; the coroutine handed over must not stay registered either.
    EXPECT_EQ(owner.StartRoutine(WaitSeconds(0.1f, 1)), 0u);
    EXPECT_EQ(engine.routines().Count(), 0u);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace ruvo::testing
