// Animator: binding a controller — names resolved to indices once, so a step compares numbers,
// and every name that matches nothing noted for the log.
#include "platform/animation/Animator.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "platform/Math.h"
#include "platform/Time.h"

namespace ruvo {

namespace {

using Type = AnimatorParameter::Type;
using Kind = AnimatorCondition::Kind;

std::string_view TypeName(Type type) {
    switch (type) {
        case Type::Bool: return "bool";
        case Type::Float: return "float";
        case Type::Trigger: return "trigger";
    }
    return "?";
}

// The parameter type a condition of `kind` reads.
Type TypeOf(Kind kind) {
    switch (kind) {
        case Kind::Trigger: return Type::Trigger;
        case Kind::If:
        case Kind::IfNot: return Type::Bool;
        case Kind::Greater:
        case Kind::Less: return Type::Float;
    }
    return Type::Trigger;
}

}  // namespace

// Parameters are resolved before layers because conditions look them up. The constructor calls
// this before there is an engine, so problems are collected here and not logged directly.
void Animator::Bind() {
    layers_.clear();
    values_.clear();
    problems_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    auto note = [&](std::string_view where, std::string_view what) {
        problems_.push_back(fmt::format("controller '{}', {}: {}", c.name, where, what));
    };

    // The keys are views into the controller's own strings, which controller_ keeps alive while
    // this map exists.
    std::map<std::string_view, int> parameters;  // the first of each name counts
    for (const AnimatorParameter& p : c.parameters) {
        Value v;
        // A rejected default leaves the 0 from Value's initialiser. It is noted only for Float
        // parameters, since the other types are read through the flag.
        if (std::isfinite(p.defaultFloat)) {
            v.number = p.defaultFloat;
        } else if (p.type == Type::Float) {
            note(fmt::format("parameter '{}'", p.name), "non-finite default, 0 used");
        }
        // A trigger starts unset even if its defaultBool is true.
        v.flag = p.type == Type::Bool && p.defaultBool;
        // emplace ignores a repeated name, but the value is still pushed, so values_ stays
        // parallel to c.parameters.
        parameters.emplace(p.name, static_cast<int>(values_.size()));
        values_.push_back(v);
    }

    for (const AnimatorLayer& data : c.layers) {
        const std::string where = fmt::format("layer '{}'", data.name);
        Layer layer;
        std::map<std::string_view, int> states;
        for (const AnimatorState& s : data.states) {
            // The size before the push is this state's index: the third state gets 2. A repeated
            // name still adds its length, so lengths lines up with data.states.
            states.emplace(s.name, static_cast<int>(layer.lengths.size()));
            const bool valid = std::isfinite(s.length) && s.length >= 0.0f;
            if (!valid) note(where, fmt::format("state '{}' has length {}, 0 used", s.name, s.length));
            layer.lengths.push_back(valid ? Time::ToSeconds(s.length) : 0.0);
        }
        auto state = [&](const std::string& name, std::string_view role) {
            const auto found = states.find(name);
            if (found != states.end()) return found->second;
            note(where, fmt::format("{} names no state: '{}'", role, name));
            return kNone;
        };

        // This needs a pass of its own, since `next` may name a state further down the list that
        // the first loop had not yet seen.
        for (const AnimatorState& s : data.states)
            layer.next.push_back(s.next.empty() ? kNone : state(s.next, fmt::format("next of '{}'", s.name)));

        for (const AnimatorTransition& t : data.transitions) {
            // Only an empty `from` has a special meaning. An empty `to` is looked up like any
            // other name.
            Transition resolved{t.from.empty() ? kAny : state(t.from, "a transition's from"),
                                state(t.to, "a transition's to"), {}};
            for (const AnimatorCondition& cond : t.conditions) {
                int index = kNone;
                if (const auto found = parameters.find(cond.parameter); found == parameters.end()) {
                    note(where, fmt::format("a condition names no parameter: '{}'", cond.parameter));
                } else if (const Type type = c.parameters[static_cast<std::size_t>(found->second)].type;
                           type != TypeOf(cond.kind)) {
                    // The index stays kNone on a type mismatch, just as for an unknown name.
                    note(where, fmt::format("a condition reads '{}' as a {}, but it is a {}", cond.parameter,
                                            TypeName(TypeOf(cond.kind)), TypeName(type)));
                } else {
                    index = found->second;
                }
                if (std::isnan(cond.threshold) && TypeOf(cond.kind) == Type::Float)
                    note(where, fmt::format("a condition on '{}' has a NaN threshold", cond.parameter));
                // An unresolved condition is kept on purpose, since it can never hold and so
                // blocks its transition. Dropping it would let the transition through on the
                // remaining conditions or, with none left, at the state's end.
                resolved.conditions.push_back({cond.kind, index, cond.threshold});
            }
            layer.transitions.push_back(std::move(resolved));
        }

        // A layer without states keeps state at kNone, and Step returns at once for it.
        if (!data.states.empty()) {
            const auto found = states.find(data.defaultState);
            if (found == states.end() && !data.defaultState.empty())
                note(where, fmt::format("no default state '{}', '{}' used", data.defaultState, data.states[0].name));
            // Index 0 exists because the list is not empty here.
            Enter(layer, found == states.end() ? 0 : found->second);
        }
        layer.weight = std::isnan(data.defaultWeight) ? 1.0f : math::Clamp01(data.defaultWeight);
        layers_.push_back(std::move(layer));
    }
}

void Animator::ReportProblems() {
    for (const std::string& problem : problems_) WarnOnce(problem);
    // Clearing keeps a later call, such as Awake after SetController, from going through the same
    // problems again.
    problems_.clear();
}

}  // namespace ruvo
