// Test support: components and systems that write what happens to them into a shared trace.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace ruvo::testing {

using Trace = std::vector<std::string>;

/// Records every lifecycle hook as "<label>.<Hook>"; optional actions run inside hooks.
class Probe : public Component {
public:
    Probe(Trace* into, std::string name) : trace(into), label(std::move(name)) {}
    Trace* trace;
    std::string label;
    std::function<void(Probe&)> onStart, onFixedUpdate, onUpdate, onLateUpdate, onDestroy;

    void Note(const std::string& what) const {
        if (trace) trace->push_back(label + "." + what);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override {
        Note("FixedUpdate");
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        Note("LateUpdate");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

/// A probe on a new object named `label` (the object's name is the label).
inline Probe& AddProbe(Engine& engine, Trace& trace, const std::string& label, Transform* parent = nullptr) {
    return engine.CreateObject(label, parent).AddComponent<Probe>(&trace, label);
}

/// A fixed-step system that records "physics" with the fixed step count.
class PhysicsProbe : public FixedStepSystem {
public:
    PhysicsProbe(Engine& engine, Trace& trace) : engine_(engine), trace_(trace) {}
    void Step(double) override { trace_.push_back("physics " + std::to_string(engine_.time().FixedStepCount())); }

private:
    Engine& engine_;
    Trace& trace_;
};

/// Collects log lines.
inline std::vector<std::string>& CaptureLog(Engine& engine, std::vector<std::string>& lines) {
    engine.log().SetSink([&lines](LogLevel level, std::string_view line) {
        lines.push_back(std::string(LevelName(level)) + ": " + std::string(line));
    });
    return lines;
}

inline bool Contains(const Trace& trace, const std::string& line) {
    for (const auto& l : trace)
        if (l == line) return true;
    return false;
}

}  // namespace ruvo::testing
