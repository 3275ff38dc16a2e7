#include "presentation/scenery/FakeTrail.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace ruvo {

void FakeTrail::Awake() {
    line_ = gameObject().GetComponent<LineRenderer>();
    if (LineRenderer* line = line_.Get()) line->useWorldSpace = true;
    points_.assign(1, transform().Position());
}

void FakeTrail::Update() {
    const double now = engine().time().Now();
    const double life = Time::ToSeconds(lifetime);
    while (!laidAt_.empty() && laidAt_.front() + life < now) {
        laidAt_.pop_front();
        points_.pop_back();
    }
    const Vec3 drift = velocity * engine().time().DeltaTime();
    // A point the drift would carry out of the float range (or a drift that is not a number)
    // stays: the line renderer refuses a strip with one such point.
    for (std::size_t i = 1; i < points_.size(); ++i)
        if (const Vec3 drifted = points_[i] - drift; math::IsFinite(drifted)) points_[i] = drifted;

    const Vec3 here = transform().Position();
    if (points_.size() < 2 || glm::length(here - points_[1]) > minimumVertexDistance) {
        points_.insert(points_.begin() + 1, here);
        laidAt_.push_back(now);
    }
    // A line takes no more points than this: past it (a lifetime longer than the pace allows,
    // or not a number) the oldest go early, so the trail stays bounded and drawn.
    while (points_.size() > LineRenderer::kMaxPositions) {
        points_.pop_back();
        laidAt_.pop_front();
    }
    points_[0] = here;
    if (LineRenderer* line = line_.Get()) line->SetPositions(points_);
}

}  // namespace ruvo
