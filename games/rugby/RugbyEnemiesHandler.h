// RugbyEnemiesHandler: sends opposing players across the pitch, across the axis Ruvo runs on —
// top to bottom when he runs sideways (HORIZONTAL), left to right when he runs up and down
// (VERTICAL); none when he runs both ways or the orientation is UNKNOWN. From difficulty 4 one
// wavy runner comes at a time at a random place; from 7 a straight wall of them with one gap of
// `enemiesToSkip` places. The first comes at once, then one every opponent interval of game
// time. Relays each runner's touch of Ruvo as OnPlayerHit.
//
// Runs every frame while a match below difficulty 4 has not switched it off.
#pragma once

#include <vector>

#include "games/rugby/RugbyGameConfig.h"
#include "host/records/Constants.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ruvo {

class Arena;
class RugbyEnemy;

/// An opponent's template (its root holds a RugbyEnemy) and the size of its picture, the width
/// of its place in a squad.
struct RugbyEnemyTemplate {
    Template look;
    Vec2 spriteSize{1.0f, 1.0f};
};

class RugbyEnemiesHandler : public Component {
public:
    /// Set with the scene; at least one.
    std::vector<RugbyEnemyTemplate> enemyTemplates;
    /// Set with the scene: vertical runners start at the first's local y and end at the
    /// second's; horizontal ones start at the third's local x and end at the fourth's.
    Ref<GameObject> verticalMoveStart;
    Ref<GameObject> verticalMoveTarget;
    Ref<GameObject> horizontalMoveStart;
    Ref<GameObject> horizontalMoveTarget;

    Event<> OnPlayerHit;

    /// A new match: runners under `arena` at the speed, interval and gap of the configuration's
    /// difficulty, switched on from difficulty 4 (off below it), the first at once.
    void MatchStarted(Arena& arena, const RugbyGameConfig& config);
    /// One wavy runner at a random place on the start line.
    void SpawnEnemy();
    /// A wall of straight runners across the start line with one gap. A template picture of no
    /// size on that line is refused (logged, nothing spawns).
    void SpawnEnemySquad();
    /// Destroys every runner still there.
    void ClearEnemies();
    void MatchEnded() { ClearEnemies(); }

    bool started() const { return started_; }
    bool spawnSquads() const { return spawnSquads_; }
    int enemiesToSkip() const { return enemiesToSkip_; }
    float moveSpeed() const { return moveSpeed_; }
    float spawnEverySeconds() const { return spawnEverySeconds_; }
    const std::vector<Ref<RugbyEnemy>>& spawnedEnemies() const { return spawned_; }

protected:
    void Update() override;

private:
    // Runners cross the pitch only when Ruvo keeps to one axis.
    bool RunsAcross() const;
    // Runners run horizontally when Ruvo runs up and down.
    bool RunHorizontal() const { return orientation_ == OrientationTypeEnum::VERTICAL; }
    // A runner of `kind` at `along` on the start line (y for horizontal runners, x for vertical).
    void Spawn(const RugbyEnemyTemplate& kind, float along, bool wavy);
    const RugbyEnemyTemplate& RandomTemplate() const;
    void Enemy_OnPlayerHit() { OnPlayerHit.Raise(); }

    Ref<Arena> arena_;
    bool started_ = false;
    bool spawnSquads_ = false;
    double nextSpawnAt_ = 0.0;
    float spawnEverySeconds_ = 4.0f;
    int enemiesToSkip_ = 0;
    float moveSpeed_ = 1.4f;
    OrientationTypeEnum orientation_ = OrientationTypeEnum::HORIZONTAL;
    std::vector<Ref<RugbyEnemy>> spawned_;
};

}  // namespace ruvo
