// JungleItemsHandler: the spawner of Jungle's fruits and enemies. Each set opens with a quick
// fill of fruits near Ruvo (one a frame, 4 units apart), then every 1.1 s a fruit comes at depth
// 30 where the pattern's move says; the second of each move's three slots brings an enemy too,
// at the opposite height, or in the middle for a side fruit. The pattern (chosen by the game
// mode and orientation) carries on across sets.
#pragma once

#include <vector>

#include "games/jungle/JungleGameConfig.h"
#include "games/jungle/JungleMovementPattern.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Ref.h"

namespace ruvo {

class JungleCollectable;
class JungleMatch;

class JungleItemsHandler : public Component {
public:
    static constexpr float kSpawnEvery = 1.1f;
    static constexpr float kStartZ = 30.0f;
    static constexpr float kInitSpawnZ = 6.0f;
    static constexpr float INITIALIZER_DISTANCE_BETWEEN_COLLECTABLES = 4.0f;
    static constexpr int spawnCountsPerMove = 3;

    /// Set with the scene.
    std::vector<Template> fruitTemplates;
    std::vector<Template> groundEnemyTemplates;
    Template flyingEnemyTemplate;
    float rightSpawnX = 0.0f;
    float leftSpawnX = 0.0f;
    float topSpawnY = 0.0f;
    float bottomSpawnY = 0.0f;
    JungleMovementPattern bothAxisMovePattern;
    JungleMovementPattern horizontalMovePattern;
    JungleMovementPattern verticalMovePattern;

    Event<> OnPlayerCollected;
    Event<> OnCollectableReadyForCollection;
    Event<> OnPlayerHit;

    /// A match begins: its pattern, the travel speed for every mover, and spawning under
    /// `itemsContainer`. A pattern position left past the end of this pattern starts again at
    /// its first move.
    void MatchStarted(GameObject& itemsContainer, JungleMatch& match);
    /// The next set begins with a fresh fill; the travel speed is given again to every mover.
    void SetStarted();
    /// Spawning stops and every live fruit and enemy goes.
    void SetEnded() { StopAndClear(); }
    void MatchEnded() { StopAndClear(); }

    bool started() const { return started_; }
    bool initializing() const { return initializing_; }
    const std::vector<PatternMove>& moves() const { return moves_; }
    int moveIndex() const { return moveIndex_; }
    /// The fruits and enemies spawned that are still about.
    std::size_t LiveItemCount() const { return liveItems_.size(); }
    /// Those fruits and enemies in the order they came; ones gone since the last spawn read
    /// as empty.
    const std::vector<Ref<GameObject>>& liveItems() const { return liveItems_; }

protected:
    void Update() override;

private:
    const JungleGameConfig& Config() const;
    void StopAndClear();
    void SpawnFruit(PatternMove move, float z);
    void SpawnEnemy(PatternMove move);
    Vec2 FruitPlace(PatternMove move) const;
    Vec2 EnemyPlace(PatternMove move) const;
    // E: the spawn x of the current set's side.
    float SideX() const;
    void Watch(GameObject& object);
    void Fruit_OnPlayerCollected() { OnPlayerCollected.Raise(); }
    void Fruit_OnCollectableReadyForCollection(JungleCollectable& /*fruit*/) { OnCollectableReadyForCollection.Raise(); }
    void Enemy_OnPlayerHit() { OnPlayerHit.Raise(); }

    Ref<GameObject> container_;
    Ref<JungleMatch> match_;
    std::vector<PatternMove> moves_;
    std::vector<Ref<GameObject>> liveItems_;
    double nextSpawnAt_ = 0.0;
    float spawnZ_ = kInitSpawnZ;
    float moveSpeed_ = 4.0f;
    int spawnCountsOfCurrentMove_ = 0;
    int moveIndex_ = 0;
    bool started_ = false;
    bool initializing_ = true;
};

}  // namespace ruvo
