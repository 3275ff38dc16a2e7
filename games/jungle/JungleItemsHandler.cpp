/*
 * Sends fruits and enemies down the river along a pattern of moves chosen from the game mode and
 * orientation. MatchStarted has to come first, as it sets the container, match, moves and speed
 * the other steps use. SetStarted opens a set by having Update lay fruits along the river, after
 * which Update spawns at the far end on a timer. What is spawned is kept in liveItems_, from which
 * StopAndClear removes it.
 */
#include "games/jungle/JungleItemsHandler.h"

#include <algorithm>

#include "games/jungle/JungleCollectable.h"
#include "games/jungle/JungleEnemy.h"
#include "games/jungle/JungleMatch.h"
#include "games/jungle/JungleMoving.h"
#include "platform/Engine.h"

namespace ruvo {

const JungleGameConfig& JungleItemsHandler::Config() const {
    return Required(match_, "the Jungle spawner runs without a match").Config();
}

void JungleItemsHandler::MatchStarted(GameObject& itemsContainer, JungleMatch& match) {
    container_ = itemsContainer;
    match_ = match;
    const JungleGameConfig& config = match.Config();
    const JungleGameModeEnum mode = config.GetGameModeEnum();
    const OrientationTypeEnum orientation = config.GetOrientationTypeEnum();
    // Both axes is the fallback: it serves FORCE_PLATORM_AND_SENS, and FORCE_PLATFORMS with an
    // orientation of BOTH or UNKNOWN.
    const JungleMovementPattern* pattern = &bothAxisMovePattern;
    if (mode == JungleGameModeEnum::SINGLE_CHANNEL) {
        pattern = &verticalMovePattern;
    } else if (mode == JungleGameModeEnum::FORCE_PLATFORMS) {
        if (orientation == OrientationTypeEnum::HORIZONTAL) pattern = &horizontalMovePattern;
        if (orientation == OrientationTypeEnum::VERTICAL) pattern = &verticalMovePattern;
    }
    moves_ = pattern->moves;
    // The position carries on from the last match unless this pattern is shorter.
    if (moveIndex_ >= static_cast<int>(moves_.size())) {
        moveIndex_ = 0;
        spawnCountsOfCurrentMove_ = 0;
    }
    started_ = true;
    moveSpeed_ = config.GetMoveSpeed();
    JungleMoving::SetAllMovingObjectsSpeed(engine(), moveSpeed_);
}

void JungleItemsHandler::SetStarted() {
    initializing_ = true;
    started_ = true;
    JungleMoving::SetAllMovingObjectsSpeed(engine(), moveSpeed_);
}

void JungleItemsHandler::StopAndClear() {
    started_ = false;
    for (const Ref<GameObject>& item : liveItems_)
        if (GameObject* object = item.Get(); object && item.IsAlive()) engine().Destroy(*object);
    liveItems_.clear();
}

void JungleItemsHandler::Update() {
    if (!started_ || !container_ || moves_.empty()) return;
    const double now = engine().time().Now();
    // While the river is being filled, the timer neither holds a step back nor moves on, so the
    // pattern advances on every update. Afterwards the next time counts from now, so a late frame
    // delays the following spawn instead of causing a burst.
    if (engine().time().Reached(nextSpawnAt_)) {
        if (!initializing_) nextSpawnAt_ = now + static_cast<double>(kSpawnEvery);
    } else if (!initializing_) {
        return;
    }

    const PatternMove move = moves_[static_cast<std::size_t>(moveIndex_)];
    if (move != PatternMove::PAUSE) {
        float z = kStartZ;
        if (initializing_) {
            // The distance is added twice per fruit with the end test in between, which keeps z
            // below kStartZ. With a distance of 5, a start from 0 and kStartZ at 40, fruits lie at
            // 10, 20 and 30; then 35 meets the limit and the fill ends without using up a turn of
            // the move.
            spawnZ_ += INITIALIZER_DISTANCE_BETWEEN_COLLECTABLES;
            if (spawnZ_ >= kStartZ - INITIALIZER_DISTANCE_BETWEEN_COLLECTABLES) {
                initializing_ = false;
                spawnZ_ = kInitSpawnZ;
                return;
            }
            spawnZ_ += INITIALIZER_DISTANCE_BETWEEN_COLLECTABLES;
            z = spawnZ_;
        }
        SpawnFruit(move, z);
        // One enemy per move, along with its second fruit; a spawnCountsPerMove below 2 would
        // bring none.
        if (spawnCountsOfCurrentMove_ == 1) SpawnEnemy(move);
    }

    // Pauses count as well, so a PAUSE lasts spawnCountsPerMove turns.
    if (spawnCountsOfCurrentMove_ < spawnCountsPerMove - 1) {
        ++spawnCountsOfCurrentMove_;
    } else {
        spawnCountsOfCurrentMove_ = 0;
        moveIndex_ = (moveIndex_ + 1) % static_cast<int>(moves_.size());
    }
}

float JungleItemsHandler::SideX() const {
    const JungleMatch* match = match_.Get();
    // Every side but RIGHT, NONE included, takes the left column, and so does a lost match.
    return match && match->GetCurrentSetSide() == BodySide::RIGHT ? rightSpawnX : leftSpawnX;
}

Vec2 JungleItemsHandler::FruitPlace(PatternMove move) const {
    const JungleGameConfig& config = Config();
    const OrientationTypeEnum orientation = config.GetOrientationTypeEnum();
    const JungleGameModeEnum mode = config.GetGameModeEnum();
    // fixedSide puts UP and DOWN fruits in the column of the set's side instead of the middle;
    // LEFT and RIGHT fruits ignore it.
    const bool fixedSide = mode == JungleGameModeEnum::SINGLE_CHANNEL || orientation == OrientationTypeEnum::VERTICAL;
    const bool high = orientation == OrientationTypeEnum::BOTH && mode != JungleGameModeEnum::FORCE_PLATFORMS;
    const float columnX = fixedSide ? SideX() : 0.0f;
    switch (move) {
        case PatternMove::UP: return {columnX, topSpawnY};
        case PatternMove::DOWN: return {columnX, bottomSpawnY};
        case PatternMove::LEFT: return {leftSpawnX, high ? topSpawnY : 0.0f};
        default: return {rightSpawnX, high ? topSpawnY : 0.0f};
    }
}

// Places the enemy where going for the fruit leads away from it: at the opposite height in the
// same column for UP and DOWN, in the middle at the same height for LEFT and RIGHT.
Vec2 JungleItemsHandler::EnemyPlace(PatternMove move) const {
    const Vec2 fruit = FruitPlace(move);
    switch (move) {
        case PatternMove::UP: return {fruit.x, bottomSpawnY};
        case PatternMove::DOWN: return {fruit.x, topSpawnY};
        default: return {0.0f, fruit.y};
    }
}

void JungleItemsHandler::Watch(GameObject& object) {
    // Fruits caught and enemies gone leave the list, so it holds only what is still about.
    std::erase_if(liveItems_, [](const Ref<GameObject>& item) { return !item.IsAlive(); });
    liveItems_.emplace_back(object);
    // Objects made after the last speed change get the current speed here.
    if (JungleMoving* mover = object.GetComponent<JungleMoving>()) mover->SetSpeed(moveSpeed_);
}

void JungleItemsHandler::SpawnFruit(PatternMove move, float z) {
    if (fruitTemplates.empty()) return;
    const Template& from = fruitTemplates[engine().random().Index(fruitTemplates.size())];
    GameObject& object = engine().Instantiate(from, &container_->transform());
    const Vec2 at = FruitPlace(move);
    object.transform().SetLocalPosition({at.x, at.y, z});
    Watch(object);
    if (JungleCollectable* fruit = object.GetComponent<JungleCollectable>()) {
        fruit->OnPlayerCollected.Subscribe(this, &JungleItemsHandler::Fruit_OnPlayerCollected);
        fruit->OnCollectableReadyForCollection.Subscribe(this,
                                                         &JungleItemsHandler::Fruit_OnCollectableReadyForCollection);
    }
}

// An UP move has its enemy at the bottom, so it takes a ground one; the others take the flying
// one. A template without a build function means no enemy.
void JungleItemsHandler::SpawnEnemy(PatternMove move) {
    const Template* from = &flyingEnemyTemplate;
    if (move == PatternMove::UP) {
        if (groundEnemyTemplates.empty()) return;
        from = &groundEnemyTemplates[engine().random().Index(groundEnemyTemplates.size())];
    }
    if (!from->build) return;
    GameObject& object = engine().Instantiate(*from, &container_->transform());
    const Vec2 at = EnemyPlace(move);
    object.transform().SetLocalPosition({at.x, at.y, kStartZ});
    Watch(object);
    if (JungleEnemy* enemy = object.GetComponent<JungleEnemy>())
        enemy->OnPlayerHit.Subscribe(this, &JungleItemsHandler::Enemy_OnPlayerHit);
}

}  // namespace ruvo
