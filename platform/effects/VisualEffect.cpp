// VisualEffect: the running clock and the named properties a renderer reads.
#include "platform/effects/VisualEffect.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void VisualEffect::Play() {
    playing_ = true;
    elapsed_ = 0.0;
}

void VisualEffect::Stop() { playing_ = false; }

void VisualEffect::Reinit() { elapsed_ = 0.0; }

void VisualEffect::Update() {
    // Time is added only while playing, which is why Stop keeps the elapsed value and Reinit can
    // zero it without stopping.
    if (playing_) elapsed_ += engine().time().FrameStep();
}

void VisualEffect::WarnOnce(std::string_view message) {
    warned_.Warn(engine().log(), fmt::format("visual effect: '{}': {}", Name(), message));
}

// Both setters come through here. The caller works out `finite`, and a refusal leaves the map and
// any earlier value as they were.
template <class T>
bool VisualEffect::Store(std::map<std::string, T, std::less<>>& into, std::string_view name, T value, bool finite) {
    if (name.empty()) {
        WarnOnce("a property without a name refused");
        return false;
    }
    if (!finite) {
        WarnOnce(fmt::format("non-finite value for '{}' refused", name));
        return false;
    }
    // Known names are handled before the limit is checked, so a full map still takes new values
    // for them. The transparent comparator finds a string_view without building a string.
    if (const auto found = into.find(name); found != into.end()) {
        found->second = value;
        return true;
    }
    // The limit is per map: 256 floats and 256 vectors can be held together.
    if (into.size() >= kMaxProperties) {
        WarnOnce(fmt::format("property '{}' refused: {} properties of its kind already", name, kMaxProperties));
        return false;
    }
    // The key is copied, since the caller's view may not outlive the call.
    into.emplace(std::string(name), value);
    return true;
}

bool VisualEffect::SetFloat(std::string_view name, float value) {
    return Store(floats_, name, value, math::IsFinite(value));
}

// A stored 0 and a missing name give the same answer here; HasFloat tells them apart.
float VisualEffect::GetFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
}

bool VisualEffect::HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

bool VisualEffect::SetVector3(std::string_view name, Vec3 value) {
    return Store(vectors_, name, value, math::IsFinite(value));
}

Vec3 VisualEffect::GetVector3(std::string_view name) const {
    const auto found = vectors_.find(name);
    return found == vectors_.end() ? Vec3(0.0f) : found->second;
}

bool VisualEffect::HasVector3(std::string_view name) const { return vectors_.find(name) != vectors_.end(); }

}  // namespace ruvo
