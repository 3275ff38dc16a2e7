/*
 * Fills in the plain structs of a controller from short calls, moving the strings and lists
 * through; names are not checked here, so a misspelt one surfaces only when an animator binds the
 * controller.
 */
#include "platform/animation/AnimatorSheet.h"

#include <utility>

namespace ruvo::animator_sheet {

AnimatorState Looping(std::string name, float length) { return {std::move(name), length, true}; }

AnimatorState Once(std::string name, float length, std::string next) {
    return {std::move(name), length, false, std::move(next)};
}

AnimatorTransition On(AnimatorCondition::Kind kind, std::string parameter, std::string from, std::string to) {
    // The threshold stays at its default 0, so Greater holds above 0 and Less below 0.
    return {std::move(from), std::move(to), {{kind, std::move(parameter)}}};
}

AnimatorTransition OnTrigger(std::string trigger, std::string to) {
    // An empty source includes the target itself, so the trigger restarts a state already playing.
    return On(AnimatorCondition::Kind::Trigger, std::move(trigger), "", std::move(to));
}

AnimatorParameter Parameter(std::string name, AnimatorParameter::Type type) { return {std::move(name), type}; }

AnimatorParameter Trigger(std::string name) { return Parameter(std::move(name), AnimatorParameter::Type::Trigger); }

std::shared_ptr<const AnimatorController> Animations(std::string name, std::vector<AnimatorParameter> parameters,
                                                     std::vector<AnimatorState> states,
                                                     std::vector<AnimatorTransition> transitions) {
    // Copied before the states are moved into the layer; front() on an empty list would be
    // undefined.
    std::string first = states.empty() ? std::string() : states.front().name;
    AnimatorLayer layer{"Base", std::move(states), std::move(first), std::move(transitions)};
    return std::make_shared<const AnimatorController>(
        AnimatorController{std::move(name), std::move(parameters), {std::move(layer)}});
}

}  // namespace ruvo::animator_sheet
