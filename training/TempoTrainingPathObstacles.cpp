// The band's obstacle rows: every row walks each stretch of band from its start, one attempt per
// step, and an attempt places one of the row's templates only where a box query finds room
// (the band's edge collider, its items and the other obstacles all take room).
#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/TemplateMeasure.h"
#include "training/TempoTrainingPathCreator.h"

namespace ruvo {

namespace {

// The room query is 1.2 times the measured collider, so a 2 by 1 box is queried as 2.4 by 1.2.
constexpr float kRoomShare = 1.2f;
// Largest shift of y either way: a row at y 1 without preciseY places between 0.5 and 1.5.
constexpr float kJitter = 0.5f;
constexpr const char* kIdleState = "idle";

}  // namespace

// Fills measured_ with the same indices as rows_ and their templates. TryObstacle reads
// measured_[r][i] for templates[i], so this has to run before any placing and again whenever the
// rows or their templates change.
void TempoTrainingPathCreator::MeasureTemplates() {
    measured_.assign(rows_.size(), {});
    for (std::size_t r = 0; r < rows_.size(); ++r)
        for (const Template& from : *rows_[r].templates) {
            Measured size;
            MeasureTemplate(engine(), from, transform(), [&size](const GameObject& root) {
                if (const auto* box = root.GetComponent<BoxCollider2D>()) {
                    const Vec3 scale = root.transform().LocalScale();
                    // A mirrored root has a negative scale; the absolute value keeps the box
                    // positive. A 1 by 3 box under scale (-2, 1) measures 2 by 3.
                    size.box = box->Size() * Vec2{std::fabs(scale.x), std::fabs(scale.y)};
                }
                if (const auto* picture = root.GetComponent<SpriteRenderer>(); picture && picture->sprite)
                    size.picture = picture->sprite->name;
            });
            // Written as a negation so that a size that is not a number is caught as well.
            if (!(size.box.x > 0.0f && size.box.y > 0.0f))
                engine().log().Warning("training band: obstacle '{}' has no box collider; it is never placed", from.name);
            // Pushed even when the box is unusable, or the later indices would no longer match the
            // templates.
            measured_[r].push_back(std::move(size));
        }
}

// Each row keeps its own cursor (stretch, entered, x) between calls, so a call with a larger
// untilX resumes where the last one stopped.
void TempoTrainingPathCreator::PlaceObstacleRows(double untilX) {
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        ObstacleRow& row = rows_[r];
        // row.stretch counts from the band's first stretch, not from the front of the queue: with
        // firstStretch_ 3, stretch 4 is stretches_[1].
        while (row.stretch - firstStretch_ < stretches_.size()) {
            const Stretch& stretch = stretches_[row.stretch - firstStretch_];
            if (!row.entered) {
                row.x = stretch.start;
                row.entered = true;
            }
            // Tested before untilX, so a finished stretch is left at once. What the last step
            // overshot is dropped, as the next stretch begins at its own start.
            if (row.x >= stretch.end) {
                ++row.stretch;
                row.entered = false;
                continue;
            }
            if (row.x > untilX) break;
            TryObstacle(r, row.x);
            // The step is taken whether or not an obstacle was placed. Steps have to be positive,
            // since only they bring the loop to its end.
            row.x += static_cast<double>(row.stepMin == row.stepMax ? row.stepMin : engine().random().Range(row.stepMin, row.stepMax));
        }
    }
    // Stretches every row has walked are done.
    while (!stretches_.empty() &&
           std::all_of(rows_.begin(), rows_.end(), [this](const ObstacleRow& row) { return row.stretch > firstStretch_; })) {
        // Popping and counting belong together: row.stretch - firstStretch_ then still finds the
        // same stretch.
        stretches_.pop_front();
        ++firstStretch_;
    }
}

void TempoTrainingPathCreator::TryObstacle(std::size_t r, double x) {
    const ObstacleRow& row = rows_[r];
    const std::vector<Template>& templates = *row.templates;
    if (templates.empty()) return;
    float y = row.y;
    Random& random = engine().random();
    if (!row.preciseY) y += random.Range(-kJitter, kJitter);

    std::vector<std::size_t> candidates(templates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) candidates[i] = i;
    // Never the same picture twice in a row.
    if (!lastPicture_.empty()) {
        const auto same = std::find_if(candidates.begin(), candidates.end(),
                                       [&](std::size_t i) { return measured_[r][i].picture == lastPicture_; });
        if (same != candidates.end()) candidates.erase(same);
    }
    // Shuffles from the back: of three candidates, slot 2 swaps with one of 0 to 2, then slot 1
    // with 0 or 1. With none or one the loop does not run.
    for (std::size_t i = candidates.size(); i-- > 1;)
        std::swap(candidates[i], candidates[static_cast<std::size_t>(random.Range(static_cast<int>(i) + 1))]);

    // The query takes world coordinates while the object is placed in the band's local ones; the
    // two agree as long as the band is neither turned nor scaled.
    const Vec3 path = transform().Position();
    const Vec2 centre{path.x + static_cast<float>(x), path.y + y};
    Physics& physics = Physics::Of(engine());
    for (const std::size_t i : candidates) {
        const Measured& size = measured_[r][i];
        if (!(size.box.x > 0.0f && size.box.y > 0.0f)) continue;
        // Asked per candidate because the sizes differ: a small template may fit where a larger
        // one did not. If none fits, the spot stays empty and lastPicture_ is unchanged.
        if (!physics.OverlapBox(centre, size.box * kRoomShare).empty()) continue;
        GameObject& object = engine().Instantiate(templates[i], &transform());
        object.transform().SetLocalPosition({static_cast<float>(x), y, row.z});
        spawned_.push_back(object);
        lastPicture_ = size.picture;
        if (row.mirror && random.Range(2) == 1) object.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        // A random start point keeps neighbouring obstacles from idling in step.
        if (Animator* animator = object.GetComponent<Animator>()) animator->Play(kIdleState, 0, random.Range(0.0f, 1.0f));
        return;
    }
}

}  // namespace ruvo
