// Animator: parameters, the calls game code makes, and the once-a-frame step of every layer.
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace ruvo {

namespace {

// CurrentState returns a reference, so its answer for "no state" has to be an object that outlives
// the call.
const std::string kNoState;

constexpr float kFloatMax = std::numeric_limits<float>::max();

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    Bind();  // reported in Awake: the animator has no engine yet
}

void Animator::Awake() { ReportProblems(); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Bind reads controller_, so the new one must be in place first. Bind does not touch speed_ or
    // warned_, so a speed set under the old controller carries over to the new one.
    controller_ = std::move(controller);
    Bind();
    ReportProblems();
}

void Animator::WarnOnce(std::string_view message) const {
    warned_.Warn(engine().log(), fmt::format("animator: '{}': {}", Name(), message));
}

// The index returned fits both controller_->parameters and values_, because Bind pushes one value
// per parameter in the same order. Callers must test for kNone before the cast to size_t, where -1
// would become a huge index.
int Animator::Parameter(std::string_view name, AnimatorParameter::Type type) const {
    if (controller_) {
        const auto& parameters = controller_->parameters;
        const auto found = std::find_if(parameters.begin(), parameters.end(),
                                        [&](const AnimatorParameter& p) { return p.name == name; });
        if (found != parameters.end()) {
            // The search ends at the first parameter of that name. A later one with the same name
            // and the right type is not considered, which matches the way Bind resolves
            // conditions.
            if (found->type == type) return static_cast<int>(found - parameters.begin());
            WarnOnce(fmt::format("parameter '{}' is of another type", name));
            return kNone;
        }
    }
    WarnOnce(fmt::format("no parameter '{}'", name));
    return kNone;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int p = Parameter(name, AnimatorParameter::Type::Bool); p != kNone)
        values_[static_cast<std::size_t>(p)].flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameter::Type::Bool);
    return p != kNone && values_[static_cast<std::size_t>(p)].flag;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int p = Parameter(name, AnimatorParameter::Type::Float);
    if (p == kNone) return;
    // A stored infinity would pass Greater against any finite threshold, and a stored NaN would
    // fail both Greater and Less.
    if (!std::isfinite(value)) {
        WarnOnce(fmt::format("non-finite value for '{}' refused", name));
        return;
    }
    values_[static_cast<std::size_t>(p)].number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameter::Type::Float);
    return p == kNone ? 0.0f : values_[static_cast<std::size_t>(p)].number;
}

void Animator::SetTrigger(std::string_view name) {
    // This only raises a flag; Step looks for a transition later. Two calls before a step count as
    // one, since nothing is queued.
    if (const int p = Parameter(name, AnimatorParameter::Type::Trigger); p != kNone)
        values_[static_cast<std::size_t>(p)].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int p = Parameter(name, AnimatorParameter::Type::Trigger); p != kNone)
        values_[static_cast<std::size_t>(p)].flag = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameter::Type::Trigger);
    return p != kNone && values_[static_cast<std::size_t>(p)].flag;
}

const AnimatorLayer* Animator::LayerData(int layer) const {
    // layers_ has one entry per controller layer in the same order, so a single check covers both
    // lists. Without a controller layers_ is empty, so controller_ is not dereferenced below.
    if (layer < 0 || layer >= layerCount()) return nullptr;
    return &controller_->layers[static_cast<std::size_t>(layer)];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimatorLayer* data = LayerData(layer);
    if (!data) {
        WarnOnce(fmt::format("no layer {} to play '{}' on", layer, state));
        return;
    }
    const auto found = std::find_if(data->states.begin(), data->states.end(),
                                    [&](const AnimatorState& s) { return s.name == state; });
    if (found == data->states.end()) {
        WarnOnce(fmt::format("no state '{}' in layer {}", state, layer));
        return;
    }
    Layer& runtime = layers_[static_cast<std::size_t>(layer)];
    const int index = static_cast<int>(found - data->states.begin());
    // Enter resets the time to 0, so it has to run before the time is set below. Playing the
    // current state therefore restarts it.
    Enter(runtime, index);
    // NaN is tested first because clamp only compares and would let it through. Capping infinity
    // at the largest float matters for a state of length 0: infinity times 0 would be NaN, while
    // the cap times 0 is 0.
    const float at = std::isnan(normalizedTime) ? 0.0f : std::clamp(normalizedTime, 0.0f, kFloatMax);
    // Normalised time becomes seconds: 0.5 in a state of 2 s gives 1.0.
    runtime.time = static_cast<double>(at) * runtime.lengths[static_cast<std::size_t>(index)];
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount() || std::isnan(weight)) {
        WarnOnce(fmt::format("layer weight {} for layer {} refused", weight, layer));
        return;
    }
    layers_[static_cast<std::size_t>(layer)].weight = math::Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    return layer < 0 || layer >= layerCount() ? 0.0f : layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        WarnOnce(fmt::format("speed {} refused", speed));
        return;
    }
    speed_ = speed;
}

const std::string& Animator::CurrentState(int layer) const {
    const AnimatorLayer* data = LayerData(layer);
    if (!data) return kNoState;
    const int state = layers_[static_cast<std::size_t>(layer)].state;
    return state == kNone ? kNoState : data->states[static_cast<std::size_t>(state)].name;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    // The kNone test keeps a query for an empty name from matching kNoState on a layer that has no
    // states.
    return LayerData(layer) && layers_[static_cast<std::size_t>(layer)].state != kNone && CurrentState(layer) == state;
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    const Layer& runtime = layers_[static_cast<std::size_t>(layer)];
    if (runtime.state == kNone) return 0.0f;
    const double length = runtime.lengths[static_cast<std::size_t>(runtime.state)];
    if (length <= 0.0) return 1.0f;
    // The time is never wrapped, so a very short looping state can reach a ratio beyond the float
    // range; the cap keeps the conversion defined.
    return static_cast<float>(std::min(runtime.time / length, static_cast<double>(kFloatMax)));
}

void Animator::Enter(Layer& layer, int state) {
    layer.state = state;
    layer.time = 0.0;
}

// The loop flag is not consulted, so for a looping state this stays true from the end of its first
// cycle on. The tolerance lets a sum of frame steps that lands a hair short of the length still
// count as the end. The layer must have a state, since it is used as an index.
bool Animator::Ended(const Layer& layer) {
    const double length = layer.lengths[static_cast<std::size_t>(layer.state)];
    return layer.time + Time::kTolerance >= length;
}

bool Animator::Holds(const Condition& condition) const {
    // This must come before the switch: an unresolved parameter has no value to index, and even
    // IfNot must fail for it.
    if (condition.parameter == kNone) return false;
    const Value& v = values_[static_cast<std::size_t>(condition.parameter)];
    switch (condition.kind) {
        // The trigger is only read here. Step clears it once the whole transition is accepted, so
        // a trigger is not lost when another condition fails.
        case AnimatorCondition::Kind::Trigger:
        case AnimatorCondition::Kind::If: return v.flag;
        case AnimatorCondition::Kind::IfNot: return !v.flag;
        case AnimatorCondition::Kind::Greater: return v.number > condition.threshold;
        case AnimatorCondition::Kind::Less: return v.number < condition.threshold;
    }
    return false;
}

void Animator::Step(Layer& layer, const AnimatorLayer& data, double step) {
    if (layer.state == kNone) return;
    // Time advances before the transitions are tried, so a state can end in this very step. With
    // length 1, time 0.9 and step 0.2 the time becomes 1.1; the following state starts at 0 and
    // the extra 0.1 is dropped.
    layer.time += step;
    for (const Transition& t : layer.transitions) {
        if (t.to == kNone || (t.from != kAny && t.from != layer.state)) continue;
        // all_of is true for an empty list, so without this split a transition with no conditions
        // would be taken at once instead of at the state's end.
        const bool holds = t.conditions.empty()
                               ? Ended(layer)
                               : std::all_of(t.conditions.begin(), t.conditions.end(),
                                             [this](const Condition& c) { return Holds(c); });
        if (!holds) continue;
        // Every index here is valid, because Holds has already rejected kNone. Clearing the flag
        // now, before the next layer steps, is what gives the trigger to one layer only.
        for (const Condition& c : t.conditions)
            if (c.kind == AnimatorCondition::Kind::Trigger) values_[static_cast<std::size_t>(c.parameter)].flag = false;
        Enter(layer, t.to);
        // Going on would compare the remaining transitions with the state just entered and could
        // chain several changes in one step.
        return;
    }
    const auto state = static_cast<std::size_t>(layer.state);
    // Reached only when no transition was taken, so a transition without conditions wins over
    // `next` when both are due at the state's end.
    if (!data.states[state].loop && layer.next[state] != kNone && Ended(layer)) Enter(layer, layer.next[state]);
}

void Animator::LateUpdate() {
    if (!controller_) return;
    // The frame's game step in full precision (DeltaTime() rounded to float): a state of 1 s
    // then ends in the frame the engine's own clocks reach 1 s.
    const double step = engine().time().FrameStep() * static_cast<double>(speed_);
    for (std::size_t i = 0; i < layers_.size(); ++i) Step(layers_[i], controller_->layers[i], step);
}

}  // namespace ruvo
