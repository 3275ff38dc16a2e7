// AnimatorController: the state machine a scene describes as plain data — the parameters game
// code sets, and per layer the states, the default state and the transitions between them. One
// controller is shared (as std::shared_ptr<const AnimatorController>) by every Animator that
// plays it; each animator keeps its own parameter values and current states.
//
// Names tie the pieces together: states, transitions and conditions refer to states and
// parameters by name. A name that matches nothing is reported once by the animator that binds
// the controller, and what refers to it never takes effect.
//
// Members a scene may leave out of a brace list have initialisers (`{}` included), so leaving
// them out draws no missing-initializer warning.
#pragma once

#include <string>
#include <vector>

namespace ruvo {

struct AnimatorParameter {
    /// Bool and Float hold a value; a Trigger is a flag set by game code and consumed by the
    /// transition it lets through.
    enum class Type { Bool, Float, Trigger };
    std::string name;
    Type type = Type::Bool;
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

struct AnimatorState {
    std::string name;
    /// Seconds at speed 1; 0 (or a negative or non-finite length) ends as soon as it is entered.
    float length = 1.0f;
    /// A looping state never ends by itself; its normalised time keeps growing past 1.
    bool loop = false;
    /// Entered when this non-looping state reaches its end; empty: hold the last frame.
    std::string next{};
};

struct AnimatorCondition {
    /// Trigger: the trigger is set (and is consumed when the transition is taken). If / IfNot:
    /// the bool is true / false. Greater / Less: the float is strictly above / below threshold.
    /// A condition on a parameter of another type never holds.
    enum class Kind { Trigger, If, IfNot, Greater, Less };
    Kind kind = Kind::Trigger;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    /// The state it leaves; empty: any state (the target itself included, which restarts it).
    std::string from;
    std::string to;
    /// All must hold. None: taken when `from` reaches its end (for a looping state, the end of
    /// its first cycle).
    std::vector<AnimatorCondition> conditions{};
};

struct AnimatorLayer {
    std::string name{};
    std::vector<AnimatorState> states{};
    /// Entered when the controller is bound; empty or unknown: the first state.
    std::string defaultState{};
    /// Tried in list order; the first whose conditions hold is taken.
    std::vector<AnimatorTransition> transitions{};
    /// How much of this layer shows, 0..1 (outside: clamped; NaN: 1).
    float defaultWeight = 1.0f;
};

struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorLayer> layers{};
};

}  // namespace ruvo
