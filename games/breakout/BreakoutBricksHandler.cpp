/*
 * Builds the wall at match start and keeps liveBricks_ as the record of what still stands. Each
 * brick built reports its smash to Brick_OnSmashed, which updates that record, passes the news on,
 * starts the effects and raises BricksFinished once the record is empty. Update hands finished
 * effects back to the pool.
 */
#include "games/breakout/BreakoutBricksHandler.h"

#include <algorithm>
#include <cmath>

#include "games/breakout/BreakoutBrick.h"
#include "games/breakout/BreakoutBricksLayout.h"
#include "games/breakout/BreakoutMatch.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Spawn.h"
#include "presentation/scenery/ShockWaveManager.h"
#include "presentation/scenery/TemplateMeasure.h"

namespace ruvo {

void BreakoutBricksHandler::MatchStarted(const GameContext<BreakoutTypes>& context) {
    Arena& newArena = context.Area();
    BreakoutMatch& newMatch = context.Match();
    arena = newArena;
    match = newMatch;
    DestroyWall();
    const BreakoutBricksLayout layout = GetBricksLayout(newMatch.Config().difficulty);
    BuildWall(newArena, layout.rows(), layout.columns());
}

// Leftover bricks are destroyed without a smash event, so clearing an old wall neither scores nor
// raises BricksFinished.
void BreakoutBricksHandler::DestroyWall() {
    for (const Ref<BreakoutBrick>& brick : liveBricks_)
        if (brick.IsAlive()) engine().Destroy(brick->gameObject());
    liveBricks_.clear();
}

void BreakoutBricksHandler::BuildWall(Arena& parent, int rows, int columns) {
    if (brickTemplates.empty()) {
        engine().log().Warning("'{}': no brick templates, no wall", gameObject().Name());
        return;
    }
    Transform& under = parent.transform();
    const Vec2 brick = MeasureTemplateSprite(engine(), brickTemplates.front(), under);
    if (!(std::isfinite(brick.x) && std::isfinite(brick.y) && brick.x > 0.0f && brick.y > 0.0f) ||
        !std::isfinite(startY)) {
        engine().log().Warning("'{}': bricks of {} x {} from y {} cannot be laid out, no wall",
                               gameObject().Name(), brick.x, brick.y, startY);
        return;
    }
    // Centre of the leftmost brick. With 7 columns of width 1 it is 0.5 - 3.5 = -3, so the centres
    // run from -3 to 3.
    const float x0 = brick.x / 2.0f - brick.x * static_cast<float>(columns) / 2.0f;
    float y = startY;
    std::size_t t = 0;
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            BreakoutBrick* piece = InstantiateWith<BreakoutBrick>(engine(), brickTemplates[t], &under);
            if (!piece) {
                engine().log().Warning("'{}': template '{}' has no BreakoutBrick", gameObject().Name(),
                                       brickTemplates[t].name);
                // Leaves a gap in the row; the failed copy never enters liveBricks_, so it cannot
                // hold up the end of the wall.
                continue;
            }
            Transform& place = piece->transform();
            place.SetPosition({x0 + static_cast<float>(c) * brick.x, y, place.Position().z});
            place.SetRotation(math::Identity());
            piece->OnSmashed.Subscribe(this, &BreakoutBricksHandler::Brick_OnSmashed);
            liveBricks_.push_back(*piece);
        }
        y -= brick.y;
        // Wraps round when rows outnumber templates: 5 rows on 3 templates use 0, 1, 2, 0, 1.
        t = (t + 1) % brickTemplates.size();
    }
}

void BreakoutBricksHandler::Brick_OnSmashed(BreakoutBrick& brick) {
    // Removed before OnSmashed is raised, so handlers see only the bricks that remain. Dead
    // references go too, or a brick destroyed in another way would keep the list from becoming
    // empty.
    std::erase_if(liveBricks_, [&](const Ref<BreakoutBrick>& live) { return live.Get() == &brick || !live; });
    // Read before the handlers run: one may move or destroy the brick.
    const Vec3 at = brick.transform().Position();
    const Color tint = brick.breakColor;
    OnSmashed.Raise(brick);
    breakEffects_.Play(breakFXpool, at, tint);
    // Comes after OnSmashed, so the last brick is scored before the end is announced.
    if (liveBricks_.empty()) BricksFinished.Raise();
    const BreakoutMatch* running = match.Get();
    if (running && running->Config().lowGraphics) return;
    if (ShockWaveManager* wave = shockWave.Get()) {
        GameObject& ring = wave->gameObject();
        // Activated and moved before the call, so the wave starts from the smashed brick's place.
        ring.SetActive(true);
        ring.transform().SetPosition(at);
        wave->CallShockWave();
    }
}

void BreakoutBricksHandler::Update() { breakEffects_.TakeBackFinished(); }

}  // namespace ruvo
