// TempoTrainingPathCreator: the band of the "TEMPO" and "ISOMETRY" trainings — the force profile
// the user follows, drawn as a band that scrolls right to left past the player. Its x axis is
// time: the path object scrolls left at PATH_SPEED, and each second of a phase is PATH_SPEED
// units of band. The isometry band is straight at the top level for the whole set; the tempo
// band rises, holds, falls and pauses once per repetition and is built one repetition ahead as
// it scrolls. Items lie on the band's centre line every COLLECTABLES_DISTANCE; obstacle rows
// decorate the space around it wherever a box query finds room.
//
// Items and obstacles are placed only up to kBuildAhead beyond the view's right edge, from
// integer indices, and passed ones are removed every kCleanUpEvery seconds, so a band of any
// length costs the same per frame.
//
// The object also carries the band's LineRenderer (its colour shows the host's on-target flag),
// its EdgeCollider2D (whose radius is the band's height: obstacles keep off the band) and a
// MovingEndlessBackground that is not endless (the scroller).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/records/GameConfig.h"
#include "input/PathBounds.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "training/BandSpline.h"

namespace ruvo {

class Arena;
class BaseCollectable;
class EdgeCollider2D;
class GameMatch;
class LineRenderer;
class MovingEndlessBackground;

/// The band's y at the start and at the end of one phase.
struct TempoTrainingPhaseStartEndY {
    float start = 0.0f;
    float end = 0.0f;
};

class TempoTrainingPathCreator : public Component {
public:
    static constexpr float COLLECTABLES_DISTANCE = 1.0f;
    /// Units per second of scrolling, and of band per second of a phase.
    static constexpr float PATH_SPEED = 4.0f;
    /// Units beyond the view's right edge up to which items and obstacles exist.
    static constexpr float kBuildAhead = 10.0f;
    static constexpr float kCleanUpEvery = 2.0f;
    /// Objects this far left of the view are removed.
    static constexpr float kRemoveBehind = 10.0f;
    /// The rows' heights: plants (and rocks unless the scene fixes theirs), low, middle and
    /// high jellyfish.
    static constexpr float kGroundRowY = -3.0f;
    static constexpr float kLowRowY = -1.0f;
    static constexpr float kMiddleRowY = 1.5f;
    static constexpr float kHighRowY = 3.0f;

    /// Set with the scene: the rock row's fixed y (instead of kGroundRowY), the obstacle
    /// templates (each with a BoxCollider2D and a picture on its root) and the band's item (a
    /// BandCollectable on its root).
    bool useCustomBigPrefabsY = false;
    float customBigObstacleY = 0.0f;
    std::vector<Template> rockPrefabs;
    std::vector<Template> plantPrefabs;
    std::vector<Template> jellyFishPrefabs;
    Template collectablePrefab;

    Event<BaseCollectable&> OnCollectableReadyForCollection;
    Event<BaseCollectable&> OnCollectableCollected;

    /// The band's levels for `phase` (1 concentric, 2 hold, 3 eccentric, 4 pause), between the
    /// bounds (without them ±arenaHeight × 0.65 / 2), mirrored when upside down.
    static TempoTrainingPhaseStartEndY GetPhaseStartEndPosY(int phase, float arenaHeight,
                                                            const std::optional<PathBounds>& bounds, bool isUpsideDown);
    /// Seconds of `phase`; 1 for a number that is no phase.
    static float getPhaseDurationSteps(int phase, const TempoTrainingConfig& config);
    /// floor(duration / cycle), saturated to the int range; 0 for a cycle that is not positive.
    static int RepetitionsIn(double duration, double cycle);

    /// Builds the tempo band of the match's current set, its first repetition from
    /// `playerStartX`. A tempo configuration whose cycle is not positive builds no band (logged).
    void CreateTempoTrainingPath(GameMatch& match, const Arena& arena, float playerStartX,
                                 std::optional<PathBounds> pathBounds);
    /// Builds the isometry band of the match's current set, whole, from `playerStartX`.
    void CreateIsometryPath(GameMatch& match, const Arena& arena, float playerStartX,
                            std::optional<PathBounds> pathBounds);
    /// The band is drawn white when the host says the force is on target, magenta when not.
    void TogglePathSuccessfullyFollowed(bool isFollowed);
    /// Stops building repetitions and trimming; the band scrolls on.
    void MatchEnded() { started_ = false; }

    const BandSpline& spline() const { return spline_; }
    /// The band's half thickness (and its edge collider's radius).
    float finalHeight() const { return finalHeight_; }
    int allReps() const { return allReps_; }
    int lastRepIndex() const { return lastRepIndex_; }
    bool started() const { return started_; }
    /// The objects placed and not yet removed (items and obstacles).
    std::size_t liveObjects() const { return spawned_.size(); }

protected:
    void Update() override;

private:
    // A straight run of items along one phase: item k at (x0 + k, y0 + k × slope).
    struct ItemRun {
        double x0 = 0.0;
        float y0 = 0.0f;
        float slope = 0.0f;
        std::int64_t next = 0;
        std::int64_t count = 0;
    };
    // A stretch of band [start, end) whose obstacle rows are still to be placed.
    struct Stretch {
        double start = 0.0;
        double end = 0.0;
    };
    struct ObstacleRow {
        const std::vector<Template>* templates = nullptr;
        float y = 0.0f;
        bool preciseY = false;
        float z = 0.0f;
        float stepMin = 1.0f, stepMax = 1.0f;
        bool mirror = false;
        // Where the row goes on: the stretch (counted since set-up) and x in it.
        std::uint64_t stretch = 0;
        bool entered = false;
        double x = 0.0;
    };
    struct Measured {
        Vec2 box{0.0f};
        std::string picture;
    };

    // Finds the band's pieces on its object and lays out the obstacle rows.
    void Wire();
    void Reset(GameMatch& match, const Arena& arena, std::optional<PathBounds> pathBounds);
    // The band's height from the current set's margin; with no set entry 0.5, and top 0.
    float HeightFor(const GameMatch& match, float arenaHeight, std::optional<PathBounds>& pathBounds) const;
    void CreateTempoPathPartition(float startX, double duration);
    void Trim();
    void Extend();
    void RedrawBand();
    void PlaceAhead();
    void PlaceItems(double untilX);
    void PlaceItem(Vec3 at);
    void PlaceObstacleRows(double untilX);
    void TryObstacle(std::size_t row, double x);
    void MeasureTemplates();
    void RemovePassedObjects();
    void RemoveAll();
    float PathX() const;

    void Item_OnReady(BaseCollectable& item);
    void Item_OnCollected(BaseCollectable& item);

    Ref<LineRenderer> renderer_;
    Ref<EdgeCollider2D> collider_;
    Ref<MovingEndlessBackground> scroller_;

    BandSpline spline_;
    float arenaWidth_ = 0.0f;
    float arenaHeight_ = 0.0f;
    std::optional<PathBounds> pathBounds_;
    TempoTrainingConfig tempo_;
    double matchDuration_ = 0.0;
    double repDuration_ = 0.0;
    int allReps_ = 0;
    int lastRepIndex_ = -1;
    bool cleanedExcessiveSplinePoints_ = true;
    float finalHeight_ = 0.5f;
    float splineLastPointX_ = 0.0f;
    std::size_t idxOfPreviousBatchLastPoint_ = 0;
    bool isUpsideDown_ = false;
    bool started_ = false;
    bool built_ = false;
    double nextCleanUpTime_ = 0.0;
    float lastX_ = 0.0f, lastY_ = 0.0f;
    float drawnFromPathX_ = 0.0f;

    std::vector<Ref<GameObject>> spawned_;
    std::string lastPicture_;
    std::deque<ItemRun> itemRuns_;
    std::deque<Stretch> stretches_;
    std::uint64_t firstStretch_ = 0;  // the count of stretches dropped from the front
    std::vector<ObstacleRow> rows_;
    std::vector<std::vector<Measured>> measured_;  // per row, per template
};

}  // namespace ruvo
