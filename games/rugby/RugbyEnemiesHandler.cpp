/*
 * Decides when opponents come, where they start and in which formation. MatchStarted derives the
 * settings, and Update, once nextSpawnAt_ is reached, calls SpawnEnemy or SpawnEnemySquad. Both
 * work out positions along the start line and leave the creation to Spawn. The orientation chooses
 * the axes throughout, and spawned_ keeps the runners for ClearEnemies.
 */
#include "games/rugby/RugbyEnemiesHandler.h"

#include <cmath>
#include <vector>

#include "games/rugby/RugbyDifficulty.h"
#include "games/rugby/RugbyEnemy.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace ruvo {
namespace {

// A wavy runner keeps its swing and one more unit inside the pitch.
constexpr float kSideMargin = RugbyEnemy::amplitude + 1.0f;

// A missing marker counts as 0, the middle of the parent's frame.
float LocalX(const Ref<GameObject>& marker) {
    const GameObject* m = marker.Get();
    return m ? m->transform().LocalPosition().x : 0.0f;
}

float LocalY(const Ref<GameObject>& marker) {
    const GameObject* m = marker.Get();
    return m ? m->transform().LocalPosition().y : 0.0f;
}

}  // namespace

void RugbyEnemiesHandler::MatchStarted(Arena& arena, const RugbyGameConfig& config) {
    arena_ = arena;
    moveSpeed_ = rugby_difficulty::EnemySpeed(config.difficulty);
    enemiesToSkip_ = rugby_difficulty::EnemiesToSkip(config.difficulty);
    spawnEverySeconds_ = rugby_difficulty::EnemySpawnEverySeconds(config.difficulty);
    // Compares the untruncated difficulty: 6.9 still sends single runners.
    spawnSquads_ = config.difficulty >= rugby_difficulty::kMinimumForSquads;
    orientation_ = OrientationType::GetOrientationTypeEnum(config.orientationType);
    // Each match decides afresh: an easier one after a hard one has no runners, and its first
    // spawn comes at its own start.
    started_ = config.difficulty >= rugby_difficulty::kMinimumForEnemies;
    nextSpawnAt_ = engine().time().Now();
}

void RugbyEnemiesHandler::Update() {
    if (!started_ || !engine().time().Reached(nextSpawnAt_)) return;
    // Set before spawning, so a spawn that is refused also waits a full interval before the next
    // try.
    nextSpawnAt_ = engine().time().Now() + static_cast<double>(spawnEverySeconds_);
    if (spawnSquads_) SpawnEnemySquad();
    else SpawnEnemy();
}

// Guards both spawn methods: they dereference the arena and draw from the templates without
// checking again.
bool RugbyEnemiesHandler::RunsAcross() const {
    return arena_ && !enemyTemplates.empty() &&
           (orientation_ == OrientationTypeEnum::HORIZONTAL || orientation_ == OrientationTypeEnum::VERTICAL);
}

// Needs a non-empty list, which RunsAcross establishes for its callers.
const RugbyEnemyTemplate& RugbyEnemiesHandler::RandomTemplate() const {
    return enemyTemplates[engine().random().Index(enemyTemplates.size())];
}

void RugbyEnemiesHandler::SpawnEnemy() {
    if (!RunsAcross()) return;
    const Arena& arena = *arena_.Get();
    const RugbyEnemyTemplate& kind = RandomTemplate();
    // On a line of 10 the margin of 2 leaves places from -3 to 3, so the swing reaches 4 at most.
    const float half = (RunHorizontal() ? arena.Height() : arena.Width()) / 2.0f - kSideMargin;
    Spawn(kind, engine().random().Range(-half, half), true);
}

void RugbyEnemiesHandler::SpawnEnemySquad() {
    if (!RunsAcross()) return;
    const Arena& arena = *arena_.Get();
    // One drawn template sets the spacing of the whole wall, although each runner draws its own
    // template below.
    const Vec2 size = RandomTemplate().spriteSize;
    const float extent = RunHorizontal() ? arena.Height() : arena.Width();
    const float slot = RunHorizontal() ? size.y : size.x;
    // Written as a negation so that a NaN size is refused too; zero and negative sizes must not
    // reach the division.
    if (!(slot > 0.0f) || !std::isfinite(slot) || !std::isfinite(extent)) {
        engine().log().Warning("rugby squad: refused a place of size {} on a line of {}", slot, extent);
        return;
    }
    const int count = static_cast<int>(std::floor(extent / slot));
    // Fewer places than the gap leaves every place empty.
    if (count < enemiesToSkip_ || count <= 0) return;
    Random& random = engine().random();
    // Centres the first runner in its place, then shifts the wall by up to one place. With a line
    // of 10 and places of 1, it starts between -4.5 and -3.5.
    float along = -(extent / 2.0f - slot / 2.0f) + random.Range(0.0f, slot);
    // The gap must fit whole on the line. With 10 places and a gap of 3 the bound passed is 8; a
    // start at 7 leaves out the last places, 7 to 9.
    const int gapStart = random.Range(0, count - enemiesToSkip_ + 1);
    // `along` advances for the places left out as well, which is what keeps the gap open.
    for (int j = 0; j < count; ++j, along += slot)
        if (j < gapStart || j >= gapStart + enemiesToSkip_) Spawn(RandomTemplate(), along, false);
}

void RugbyEnemiesHandler::Spawn(const RugbyEnemyTemplate& kind, float along, bool wavy) {
    GameObject& object = engine().Instantiate(kind.look, &arena_.Get()->transform());
    RugbyEnemy* enemy = object.GetComponent<RugbyEnemy>();
    if (!enemy) {
        engine().Destroy(object);
        return;
    }
    Transform& t = object.transform();
    // Keeps the depth the template was built with; only x and y are placed.
    const float z = t.LocalPosition().z;
    const bool horizontal = RunHorizontal();
    t.SetLocalPosition(horizontal ? Vec3{LocalX(horizontalMoveStart), along, z} : Vec3{along, LocalY(verticalMoveStart), z});
    // What is gone leaves the list as new ones come.
    std::erase_if(spawned_, [](const auto& gone) { return !gone.IsAlive(); });
    spawned_.push_back(*enemy);
    enemy->OnPlayerHit.Subscribe(this, &RugbyEnemiesHandler::Enemy_OnPlayerHit);
    // Has to follow the positioning, because Initialize takes the current position as the middle
    // of the swing.
    enemy->Initialize(horizontal ? LocalX(horizontalMoveTarget) : LocalY(verticalMoveTarget), horizontal, moveSpeed_, wavy);
}

// Runners that reached their end line since the last spawn may still be listed, so each is checked
// before it is destroyed.
void RugbyEnemiesHandler::ClearEnemies() {
    for (const Ref<RugbyEnemy>& enemy : spawned_)
        if (RugbyEnemy* e = enemy.Get(); e && e->IsAlive()) engine().Destroy(e->gameObject());
    spawned_.clear();
}

}  // namespace ruvo
