/*
 * Turns a set's phases into a band that scrolls past the player and keeps a limited part of it
 * alive around the view. Both Create methods work out the height, call Reset, append spline
 * points, queue item runs and obstacle stretches, redraw and start the scroller. From then on
 * Update drives everything: it trims passed points, appends the next tempo repetition, removes
 * passed objects, redraws after enough travel and places what comes into reach. Spline points and
 * runs are in the band's own x, and PathX() converts between that and the view.
 */
#include "training/TempoTrainingPathCreator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/records/Constants.h"
#include "input/Arena.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/MovingEndlessBackground.h"
#include "training/BandCollectable.h"

namespace ruvo {

namespace {

// Halved because levels are measured from the middle: an arena 10 high puts them at 3.25 and
// -3.25.
constexpr float kHalfTravelShare = 0.65f * 0.5f;
constexpr float kTempoTangent = 0.5f;
constexpr float kIsometryTangent = 1.0f;
constexpr float kItemZ = -1.0f;

// The number of whole steps k ≥ 0 with k < length, saturated.
std::int64_t StepsBelow(double length) {
    // The negated test also sends NaN to 0.
    if (!(length > 0.0)) return 0;
    // Converting a double beyond the int64 range is undefined, so this stops just short of 2^63,
    // about 9.22e18.
    if (length >= 9.0e18) return std::numeric_limits<std::int64_t>::max();
    // Rounding up counts k = 0 and leaves out k = length: 4.0 gives 0 to 3 and 4.5 gives 0 to 4.
    // The item at the end of one phase is therefore left to the next phase's run and not placed
    // twice.
    return static_cast<std::int64_t>(std::ceil(length));
}

// A cycle the band can be drawn from: positive in all, every phase a finite length of band.
bool ValidCycle(const TempoTrainingConfig& tempo) {
    const float full = tempo.FullDuration();
    if (!(full > 0.0f) || !std::isfinite(full)) return false;
    // A finite phase can still overflow once multiplied by PATH_SPEED, and an infinite length
    // would spoil the point positions and the items' slope.
    for (const float phase : {tempo.concentric, tempo.hold, tempo.eccentric, tempo.pause})
        if (!std::isfinite(TempoTrainingPathCreator::PATH_SPEED * phase)) return false;
    return true;
}

// x as a float, saturated (a band of ages ends at the float range).
float SaturatedX(double x) {
    // Clamped first, since converting a double outside the float range is undefined.
    return static_cast<float>(std::clamp(x, -static_cast<double>(std::numeric_limits<float>::max()),
                                         static_cast<double>(std::numeric_limits<float>::max())));
}

}  // namespace

// Upside down negates both levels and does not swap them. Bounds of 1 and 3 give lo = -1 and hi =
// -3, so phase 1 runs from -1 down to -3. Here lo is the level the band rests at, not necessarily
// the lower one.
TempoTrainingPhaseStartEndY TempoTrainingPathCreator::GetPhaseStartEndPosY(int phase, float arenaHeight,
                                                                         const std::optional<PathBounds>& bounds,
                                                                         bool isUpsideDown) {
    const float top = bounds ? bounds->topY : arenaHeight * kHalfTravelShare;
    const float bottom = bounds ? bounds->bottomY : -top;
    const float lo = isUpsideDown ? -bottom : bottom;
    const float hi = isUpsideDown ? -top : top;
    switch (phase) {
        case 1: return {lo, hi};
        case 2: return {hi, hi};
        case 3: return {hi, lo};
        default: return {lo, lo};
    }
}

float TempoTrainingPathCreator::getPhaseDurationSteps(int phase, const TempoTrainingConfig& config) {
    switch (phase) {
        case 1: return config.concentric;
        case 2: return config.hold;
        case 3: return config.eccentric;
        case 4: return config.pause;
        default: return 1.0f;
    }
}

int TempoTrainingPathCreator::RepetitionsIn(double duration, double cycle) {
    if (!(cycle > 0.0) || !(duration > 0.0)) return 0;
    // Whole cycles only: 65 s with a 20 s cycle gives 3. The limit is checked before the cast,
    // which would be undefined for a larger value.
    const double reps = std::floor(duration / cycle);
    return reps >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(reps);
}

void TempoTrainingPathCreator::Wire() {
    renderer_ = gameObject().GetComponent<LineRenderer>();
    collider_ = gameObject().GetComponent<EdgeCollider2D>();
    scroller_ = gameObject().GetComponent<MovingEndlessBackground>();
    if (MovingEndlessBackground* scroller = scroller_.Get()) scroller->isEndless = false;
    // Assigning new rows also clears where each row had got to, which must go together with Reset
    // emptying the stretch queue. The rows point at this object's own template vectors, so later
    // changes to those vectors show through.
    rows_ = {
        {.templates = &rockPrefabs, .mirror = true},
        {.templates = &plantPrefabs, .y = kGroundRowY, .z = -0.1f},
        {.templates = &jellyFishPrefabs, .y = kLowRowY, .z = -0.3f},
        {.templates = &jellyFishPrefabs, .y = kHighRowY, .z = -0.3f, .stepMin = 1.0f, .stepMax = 3.0f},
        {.templates = &jellyFishPrefabs, .y = kMiddleRowY, .z = -0.3f, .stepMin = 1.0f, .stepMax = 4.0f},
    };
    rows_[0].y = useCustomBigPrefabsY ? customBigObstacleY : kGroundRowY;
    rows_[0].preciseY = useCustomBigPrefabsY;
    rows_[0].z = -0.1f;
}

// Reset puts this at 0 and scrolling makes it fall. Adding it to a band x gives the x compared
// with the view's edges: at PathX() = -12, a point at 20 stands at 8.
float TempoTrainingPathCreator::PathX() const { return transform().LocalPosition().x; }

void TempoTrainingPathCreator::Reset(GameMatch& match, const Arena& arena, std::optional<PathBounds> pathBounds) {
    Wire();
    // 1 / 4 * 2 = 0.5 s. Items pass every 0.25 s, so this is the time of two item gaps.
    match.statsHandler().SetCollectionSeriTimeSeconds(COLLECTABLES_DISTANCE / PATH_SPEED * 2.0f);
    arenaWidth_ = arena.Width();
    arenaHeight_ = arena.Height();
    pathBounds_ = pathBounds;
    RemoveAll();
    spline_.Clear();
    if (MovingEndlessBackground* scroller = scroller_.Get()) scroller->SetSpeed(0.0f);
    // The new spline is laid out from playerStartX in the band's own x. If the old scroll offset
    // stayed, the new band would begin already partly passed.
    Vec3 at = transform().LocalPosition();
    at.x = 0.0f;
    transform().SetLocalPosition(at);
    lastX_ = lastY_ = 0.0f;
    started_ = false;
    built_ = false;
    // While this is true Extend does nothing. The tempo band clears it once its first repetition
    // exists; the isometry band, built whole, leaves it set.
    cleanedExcessiveSplinePoints_ = true;
    idxOfPreviousBatchLastPoint_ = 0;
    nextCleanUpTime_ = 0.0;
    itemRuns_.clear();
    stretches_.clear();
    firstStretch_ = 0;
    lastPicture_.clear();
    MeasureTemplates();
}

// Besides returning the half thickness, this may set topY in the caller's bounds, so call it
// before those bounds are stored.
float TempoTrainingPathCreator::HeightFor(const GameMatch& match, float arenaHeight,
                                          std::optional<PathBounds>& pathBounds) const {
    const auto& sets = match.config().setConfigs;
    const int index = match.currentSetIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= sets.size()) {
        engine().log().Warning("training band: set {} has no set entry; the band takes margin 0 and top 0", index);
        if (pathBounds) pathBounds->topY = 0.0f;
        return 0.5f;
    }
    // Never thicker than the arena: a wider band would hide the whole game.
    const float height = sets[static_cast<std::size_t>(index)].errorMargin + 0.5f;
    // A margin of 0.25 gives a half thickness of 0.75, drawn 1.5 wide. The upper limit is at least
    // 0.5, which keeps the clamp's range in order even for an arena of no height.
    return std::isfinite(height) ? std::clamp(height, 0.0f, std::max(0.5f, arenaHeight)) : 0.5f;
}

void TempoTrainingPathCreator::CreateTempoTrainingPath(GameMatch& match, const Arena& arena, float playerStartX,
                                                       std::optional<PathBounds> pathBounds) {
    const auto* direction = dynamic_cast<const MoveDirectionSupport*>(&match.config());
    isUpsideDown_ = direction && !direction->IsMoveDirectionUp();
    // Must come before Reset, which copies the bounds that GetPhaseStartEndPosY reads later.
    finalHeight_ = HeightFor(match, arena.Height(), pathBounds);
    Reset(match, arena, pathBounds);
    tempo_ = match.config().tempoTrainingConfig;
    matchDuration_ = match.config().durationSec;
    repDuration_ = tempo_.FullDuration();
    if (!ValidCycle(tempo_)) {
        engine().log().Warning("training band: a tempo cycle of {} s builds no band; the set runs by its duration",
                               repDuration_);
        // The spline is empty after Reset, so this clears the line and switches off the collider
        // left by an earlier band. built_ stays false, which keeps Update idle.
        RedrawBand();
        return;
    }
    allReps_ = RepetitionsIn(matchDuration_, repDuration_);
    lastRepIndex_ = 0;
    spline_.SetTangentLength(kTempoTangent);
    built_ = true;
    CreateTempoPathPartition(playerStartX, repDuration_);
    if (MovingEndlessBackground* scroller = scroller_.Get()) scroller->SetSpeed(PATH_SPEED);
    cleanedExcessiveSplinePoints_ = false;
    started_ = true;
}

void TempoTrainingPathCreator::CreateTempoPathPartition(float startX, double duration) {
    // The count before appending is the index of this batch's first new point. Trim uses it to
    // tell older repetitions from the newest one.
    idxOfPreviousBatchLastPoint_ = spline_.Count();
    float cursor = startX;
    double elapsed = 0.0;
    int phase = 1;
    // Phases are added whole, so the last one may run past duration: phases of 5, 2, 5 and 3 s
    // with a duration of 18 s end at 20 s. A phase of length 0 adds nothing to elapsed, so at
    // least one phase must be positive for the loop to end.
    while (elapsed < duration) {
        const TempoTrainingPhaseStartEndY level = GetPhaseStartEndPosY(phase, arenaHeight_, pathBounds_, isUpsideDown_);
        const float a = getPhaseDurationSteps(phase, tempo_);
        if (a > 0.0f) {
            // Within a cycle the phases join: this adds the set's first point, and a vertical
            // step where a phase of length 0 leaves a gap.
            if (cursor != lastX_ || lastY_ != level.start) {
                spline_.Append({cursor, level.start}, finalHeight_);
                lastX_ = cursor;
            }
            const float length = PATH_SPEED * a;
            cursor += length;
            spline_.Append({cursor, level.end}, finalHeight_);
            // lastX_ is still the start of this phase here. A 2 s rise from -3.25 to 3.25 is 8
            // units long, so its slope is 6.5 / 8 = 0.8125 and it holds 8 items.
            itemRuns_.push_back({.x0 = lastX_,
                                 .y0 = level.start,
                                 .slope = (level.end - level.start) / length,
                                 .count = StepsBelow(length / COLLECTABLES_DISTANCE)});
            lastX_ = cursor;
            lastY_ = level.end;
            elapsed += static_cast<double>(a);
        }
        phase = phase % 4 + 1;
    }
    splineLastPointX_ = lastX_;
    if (startX < lastX_) stretches_.push_back({startX, lastX_});
    RedrawBand();
}

void TempoTrainingPathCreator::CreateIsometryPath(GameMatch& match, const Arena& arena, float playerStartX,
                                                  std::optional<PathBounds> pathBounds) {
    const auto* direction = dynamic_cast<const MoveDirectionSupport*>(&match.config());
    isUpsideDown_ = direction && !direction->IsMoveDirectionUp();
    finalHeight_ = HeightFor(match, arena.Height(), pathBounds);
    Reset(match, arena, pathBounds);
    // A set of no length has a band of none.
    const double endX = std::max(static_cast<double>(PATH_SPEED) * static_cast<double>(match.config().durationSec) +
                                     static_cast<double>(playerStartX),
                                 static_cast<double>(playerStartX));
    // endX stays a double for the item count and the stretch; the spline needs a float. A 30 s set
    // starting at x = -5 ends at 4 * 30 - 5 = 115.
    lastX_ = SaturatedX(endX);
    const float y = pathBounds ? pathBounds->topY : (isUpsideDown_ ? -1.0f : 1.0f) * arena.Height() * kHalfTravelShare;
    spline_.SetTangentLength(kIsometryTangent);
    spline_.Append({playerStartX, y}, finalHeight_);
    spline_.Append({lastX_, y}, finalHeight_);
    // The first whole x strictly right of the start: -5.5 gives -5, and -5 gives -4.
    const double firstItemX = std::floor(static_cast<double>(playerStartX) + 1.0);
    itemRuns_.push_back({.x0 = firstItemX, .y0 = y, .count = StepsBelow((endX - firstItemX) / static_cast<double>(COLLECTABLES_DISTANCE))});
    // The stretch starts at x = 0 even when the player starts further left, and a band ending at
    // or before 0 has none.
    if (0.0 < endX) stretches_.push_back({0.0, endX});
    // started_ stays false, so Update skips Trim and Extend but still cleans up, redraws and
    // places items.
    built_ = true;
    RedrawBand();
    if (MovingEndlessBackground* scroller = scroller_.Get()) scroller->SetSpeed(PATH_SPEED);
}

void TempoTrainingPathCreator::TogglePathSuccessfullyFollowed(bool isFollowed) {
    if (LineRenderer* renderer = renderer_.Get())
        renderer->color = isFollowed ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{1.0f, 0.0f, 1.0f, 1.0f};
}

void TempoTrainingPathCreator::Update() {
    if (!built_) return;
    // Trim runs before Extend because Extend overwrites the batch index that Trim relies on.
    // Placement comes last, so runs queued in this frame are already seen.
    if (started_) Trim();
    if (engine().time().Reached(nextCleanUpTime_)) {
        RemovePassedObjects();
        nextCleanUpTime_ = engine().time().Now() + static_cast<double>(kCleanUpEvery);
    }
    if (started_) Extend();
    // With an arena 20 wide the drawn window covers -20 to 40 around the view. After 10 units of
    // travel it covers -30 to 30, still beyond the right edge at 10, so redrawing now leaves no
    // visible gap.
    if (std::fabs(PathX() - drawnFromPathX_) >= arenaWidth_ / 2.0f) RedrawBand();
    PlaceAhead();
}

void TempoTrainingPathCreator::Trim() {
    const std::size_t first = idxOfPreviousBatchLastPoint_;
    // A batch index of 0 means no older repetition precedes the newest one. After a trim the count
    // falls too low to pass this test until Extend adds another batch.
    if (first == 0 || spline_.Count() <= first + 1) return;
    // Point first + 1 becomes the new front of the spline, so it must have left the view first.
    // Removing points sooner would cut away band that is still visible.
    if (PathX() + spline_.Point(first + 1).at.x > -arenaWidth_ / 2.0f) return;
    spline_.RemoveFirst(first + 1);
    RemovePassedObjects();
    RedrawBand();
}

void TempoTrainingPathCreator::Extend() {
    if (cleanedExcessiveSplinePoints_ || spline_.Count() == 0) return;
    if (PathX() + spline_.Point(spline_.Count() - 1).at.x > arenaWidth_ / 2.0f) return;
    // Set before the repetition check, so that after the last repetition it stays true and Extend
    // stops for good. It is cleared again once another repetition has been added.
    cleanedExcessiveSplinePoints_ = true;
    const int next = lastRepIndex_ + 1;
    if (next >= allReps_) return;
    // For a 65 s set with a 20 s cycle, allReps_ is 3. Repetition 1 lasts 20 s, and repetition 2
    // takes 65 - 20 * 2 = 25 s.
    lastRepIndex_ = next;
    // The last repetition runs to the end of the set: the remainder, between one and two cycles.
    const double duration = next == allReps_ - 1
                                ? std::clamp(matchDuration_ - repDuration_ * next, repDuration_, 2.0 * repDuration_)
                                : repDuration_;
    // Starting exactly at the last point's x lets the new batch share that point when the levels
    // match, so no duplicate is added.
    CreateTempoPathPartition(splineLastPointX_, duration);
    cleanedExcessiveSplinePoints_ = false;
}

void TempoTrainingPathCreator::RedrawBand() {
    drawnFromPathX_ = PathX();
    // What is drawn (and collides) reaches one arena width beyond each side of the view.
    const float lo = -PathX() - arenaWidth_;
    const float hi = -PathX() + 2.0f * arenaWidth_;
    const std::vector<Vec2> line = spline_.Polyline(lo, hi, LineRenderer::kMaxPositions);
    if (LineRenderer* renderer = renderer_.Get()) {
        std::vector<Vec3> positions;
        positions.reserve(line.size());
        for (const Vec2 p : line) positions.push_back({p.x, p.y, 0.0f});
        renderer->useWorldSpace = false;
        renderer->width = 2.0f * finalHeight_;
        renderer->SetPositions(std::move(positions));
    }
    if (EdgeCollider2D* collider = collider_.Get()) {
        // An edge needs two points. With fewer, or when SetPoints returns false, the collider is
        // switched off so that an earlier shape does not stay active.
        const bool shaped = line.size() >= 2 && collider->SetPoints(line);
        collider->SetThickness(finalHeight_);
        collider->SetEnabled(shaped);
    }
}

void TempoTrainingPathCreator::PlaceAhead() {
    // The view's right edge in band x plus the build-ahead distance: at PathX() = -12 and a width
    // of 20 this is 12 + 10 + 10 = 32.
    const double until = static_cast<double>(-PathX() + arenaWidth_ / 2.0f + kBuildAhead);
    PlaceItems(until);
    PlaceObstacleRows(until);
}

void TempoTrainingPathCreator::PlaceItems(double untilX) {
    while (!itemRuns_.empty()) {
        ItemRun& run = itemRuns_.front();
        while (run.next < run.count) {
            const double k = static_cast<double>(run.next) * static_cast<double>(COLLECTABLES_DISTANCE);
            // Runs are queued from left to right, so the first item out of reach ends the search.
            // run.next keeps the place for the next frame, and computing x from that index avoids
            // adding up rounding errors.
            if (run.x0 + k > untilX) return;
            PlaceItem({static_cast<float>(run.x0 + k), run.y0 + static_cast<float>(k) * run.slope, kItemZ});
            ++run.next;
        }
        itemRuns_.pop_front();
    }
}

void TempoTrainingPathCreator::PlaceItem(Vec3 at) {
    GameObject& object = engine().Instantiate(collectablePrefab, &transform());
    object.transform().SetLocalPosition(at);
    // Recorded before the component check, so an object without a BandCollectable is still removed
    // with the others.
    spawned_.push_back(object);
    if (const SpriteRenderer* picture = object.GetComponent<SpriteRenderer>(); picture && picture->sprite)
        lastPicture_ = picture->sprite->name;
    BandCollectable* item = object.GetComponent<BandCollectable>();
    if (!item) {
        engine().log().Warning("training band: the item template '{}' has no BandCollectable", collectablePrefab.name);
        return;
    }
    // Subscribed before Initialize starts the run, so no event raised from then on is missed.
    item->OnCollectableReadyForCollection.Subscribe(this, &TempoTrainingPathCreator::Item_OnReady);
    item->OnCollectableCollected.Subscribe(this, &TempoTrainingPathCreator::Item_OnCollected);
    item->Initialize();
}

void TempoTrainingPathCreator::Item_OnReady(BaseCollectable& item) { OnCollectableReadyForCollection.Raise(item); }

void TempoTrainingPathCreator::Item_OnCollected(BaseCollectable& item) {
    // The entry in spawned_ is left alone here; RemovePassedObjects drops it once its reference is
    // empty. Listeners receive the item after this call, so the object must outlast it.
    engine().Destroy(item.gameObject());
    OnCollectableCollected.Raise(item);
}

void TempoTrainingPathCreator::RemovePassedObjects() {
    // For an arena 20 wide this is -10 - 10 = -20, compared with each object's world x.
    const float behind = -arenaWidth_ / 2.0f - kRemoveBehind;
    std::erase_if(spawned_, [&](const Ref<GameObject>& ref) {
        GameObject* object = ref.Get();
        // Objects destroyed elsewhere, such as collected items, leave an empty reference that is
        // dropped here.
        if (!object) return true;
        if (!(object->transform().Position().x < behind)) return false;
        engine().Destroy(*object);
        return true;
    });
}

void TempoTrainingPathCreator::RemoveAll() {
    // References may already be empty, so each is checked before Destroy.
    for (const Ref<GameObject>& ref : spawned_)
        if (GameObject* object = ref.Get()) engine().Destroy(*object);
    spawned_.clear();
}

}  // namespace ruvo
