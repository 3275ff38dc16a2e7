// AnimatorSheet (namespace animator_sheet): the short forms a scene writes its animator
// controllers in — states that loop or play once, transitions on a trigger or a condition, and
// a one-layer controller whose first state is the default.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace ruvo::animator_sheet {

/// A state that loops, `length` seconds a cycle.
AnimatorState Looping(std::string name, float length = 1.0f);
/// A state that plays once for `length` seconds, then enters `next` (none: holds its last frame).
AnimatorState Once(std::string name, float length, std::string next = {});
/// From `from` (empty: any state) to `to` while the parameter meets `kind`.
AnimatorTransition On(AnimatorCondition::Kind kind, std::string parameter, std::string from, std::string to);
/// From any state to `to` when `trigger` is set.
AnimatorTransition OnTrigger(std::string trigger, std::string to);
AnimatorParameter Parameter(std::string name, AnimatorParameter::Type type);
AnimatorParameter Trigger(std::string name);
/// A controller of one layer ("Base"), which starts in its first state.
std::shared_ptr<const AnimatorController> Animations(std::string name, std::vector<AnimatorParameter> parameters,
                                                     std::vector<AnimatorState> states,
                                                     std::vector<AnimatorTransition> transitions);

}  // namespace ruvo::animator_sheet
