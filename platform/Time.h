// Time: the engine's clocks. Game time advances by the real frame step times the time scale;
// the fixed clock follows it in steps of exactly kFixedStep. Only the engine's frame loop moves
// them (see Engine.h for the order of a frame).
#pragma once

#include <cstdint>

namespace ruvo {

class Time {
public:
    /// Length of one fixed (physics) step, in seconds of game time.
    static constexpr double kFixedStep = 0.02;
    /// A real frame step longer than this is clamped, so a stall never floods the fixed steps.
    static constexpr double kMaxRealStep = 1.0 / 3.0;
    /// Comparisons of game time against a moment forgive this much, the rounding of summed
    /// frame steps (60 steps of 1/60 s make 1 s, not 0.9999999999999999 s).
    static constexpr double kTolerance = 1e-9;

    /// The current game time, in seconds: the fixed clock inside a fixed step, else the game
    /// time of the frame.
    double Now() const { return inFixedStep_ ? FixedTime() : frameTime_; }
    /// Game time of the current frame.
    double FrameTime() const { return frameTime_; }
    /// Game time of the last fixed step begun (the fixed clock).
    double FixedTime() const { return static_cast<double>(fixedSteps_) * kFixedStep; }
    /// The step the caller should integrate with: kFixedStep inside a fixed step, else the game
    /// step of the frame (0 while paused).
    float DeltaTime() const;
    /// The game time the current frame advanced by (0 while paused), in full precision.
    double FrameStep() const { return frameStep_; }
    /// True while fixed-step callbacks (FixedUpdate, physics reports, physics waits) run.
    bool InFixedStep() const { return inFixedStep_; }
    /// True once game time has reached `moment` (within kTolerance).
    bool Reached(double moment) const { return Now() + kTolerance >= moment; }

    /// Multiplier from real to game time; 0 freezes game time (frames still run). Read back as
    /// set; a change shapes the game step from the next frame on.
    float TimeScale() const { return timeScale_; }
    /// Sets the time scale; negative or non-finite values are refused (returns false).
    bool SetTimeScale(float scale);

    /// Real seconds since the engine began, unclamped and unscaled (frame-rate readouts only).
    double RealTime() const { return realTime_; }
    /// The last frame's real step as the host gave it, unclamped and unscaled.
    double RealDeltaTime() const { return realDelta_; }

    /// Frames begun so far; the first frame is 1.
    std::int64_t FrameCount() const { return frames_; }
    /// Fixed steps begun so far; the first is 1.
    std::int64_t FixedStepCount() const { return fixedSteps_; }

    /// A float duration as the decimal number it was written as (0.4f means 0.4 s, not
    /// 0.4000000059604645 s), so waits and clocks end in the frame a designer expects.
    static double ToSeconds(float duration);

private:
    friend class Engine;

    // Frame step 1: advances real and game time; returns the game step.
    double BeginFrame(double realSeconds);
    // True when another fixed step fits into game time; begins it.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

    double frameTime_ = 0.0;
    double frameStep_ = 0.0;
    double realTime_ = 0.0;
    double realDelta_ = 0.0;
    float timeScale_ = 1.0f;
    std::int64_t frames_ = 0;
    std::int64_t fixedSteps_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace ruvo
