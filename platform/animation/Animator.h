// Animator: plays a shared AnimatorController on one object — its own parameter values, and per
// layer the current state, the time spent in it and a weight. Game code sets parameters and
// triggers during the frame; the animator steps once per frame in LateUpdate, after every
// Update and routine, so a trigger set anywhere in a frame changes the state in that frame.
//
// A step, by the frame's game step (0 while paused) times the speed, for each layer in order:
//   1. the time in the current state advances;
//   2. the first transition (in list order) leaving the current state, or leaving any state,
//      whose conditions all hold is taken: its Trigger conditions consume their triggers and the
//      target is entered at normalised time 0;
//   3. otherwise a non-looping state that has reached its end enters its `next`, if it has one.
// At most one state change per layer per step. A trigger no transition takes stays set until a
// transition consumes it or ResetTrigger clears it; a trigger two layers wait for goes to the
// first layer that takes it. Where a controller repeats a name, the first one counts.
//
// The animator draws nothing: a renderer reads the current state, its normalised time and the
// layer weights. An unknown name, a parameter of another type or a refused value changes
// nothing and is logged once per name (game code may repeat a bad call every frame; the first
// hundred different complaints are kept apart, later ones are not logged). Names in the
// controller that match nothing are logged when the animator wakes or takes the controller.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/animation/AnimatorController.h"

namespace ruvo {

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    /// Plays `controller` from its parameters' defaults and its layers' default states and
    /// weights; nullptr stops the animator (no layers).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void SetBool(std::string_view name, bool value);
    /// false for an unknown name or a parameter of another type.
    bool GetBool(std::string_view name) const;
    /// A non-finite value is refused.
    void SetFloat(std::string_view name, float value);
    /// 0 for an unknown name or a parameter of another type.
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    /// Enters `state` on `layer` at `normalizedTime` (NaN and negatives read as 0, +infinity as
    /// the largest float). An unknown state or layer changes nothing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

    /// Clamped to 0..1; a NaN weight or a bad layer index is ignored. Weights do not change how
    /// a layer steps, only how much of it a renderer shows.
    void SetLayerWeight(int layer, float weight);
    /// 0 for a bad layer index.
    float GetLayerWeight(int layer) const;

    /// Multiplies the game step; 0 freezes the time in state (transitions whose conditions
    /// hold are still taken, as while the game is paused). Negative and non-finite speeds are
    /// refused.
    void SetSpeed(float speed);
    float GetSpeed() const { return speed_; }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    /// The name of the layer's current state; empty for a bad index or a layer without states.
    const std::string& CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    /// Time in the current state over its length: 2.3 is the third cycle of a looping state. A
    /// state of no length reads 1 (ended); a bad index or a layer without states, 0.
    float NormalizedTime(int layer = 0) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    static constexpr int kNone = -1;  // no state, or a name that matches nothing
    static constexpr int kAny = -2;   // a transition's `from`: any state

    struct Condition {
        AnimatorCondition::Kind kind;
        int parameter;  // kNone: unknown, never holds
        float threshold;
    };
    struct Transition {
        int from;  // kAny, or kNone: never taken
        int to;    // kNone: never taken
        std::vector<Condition> conditions;
    };
    struct Layer {
        std::vector<double> lengths;  // seconds, the decimal each state's length was written as
        std::vector<int> next;        // kNone: hold
        std::vector<Transition> transitions;
        int state = kNone;
        double time = 0.0;  // seconds in the current state
        float weight = 1.0f;
    };
    struct Value {
        float number = 0.0f;
        bool flag = false;  // a bool's value or a trigger's being set
    };

    // Builds the runtime layers and values from `controller_`, noting in problems_ what names
    // nothing; ReportProblems logs them once the animator has an engine.
    void Bind();
    void ReportProblems();
    void Step(Layer& layer, const AnimatorLayer& data, double step);
    bool Holds(const Condition& condition) const;
    static bool Ended(const Layer& layer);
    static void Enter(Layer& layer, int state);
    // The parameter named `name` of `type`, or kNone (logged once).
    int Parameter(std::string_view name, AnimatorParameter::Type type) const;
    const AnimatorLayer* LayerData(int layer) const;
    void WarnOnce(std::string_view message) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<Value> values_;
    float speed_ = 1.0f;
    std::vector<std::string> problems_;
    mutable WarnedOnce warned_;
};

}  // namespace ruvo
