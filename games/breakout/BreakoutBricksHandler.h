// BreakoutBricksHandler: builds the wall of bricks at each match start and follows it down to
// the last brick. A smashed brick is announced (scoring and sound), a pooled break effect in the
// brick's colour and, unless the match runs with lowGraphics, the shock wave play where it was.
//
// The wall: rows × columns of GetBricksLayout(difficulty), each brick as wide and tall as the
// first template's picture (w × h, measured on a clone that never wakes), the rows centred on
// x = 0 from y = startY downwards, row r a copy of template r modulo the template count. The
// bricks are children of the arena, placed at world positions (x₀ + c × w, startY − r × h, the
// template's own z) with x₀ = w/2 − w × columns/2, unrotated.
//
// Every frame (Update) the break effects that have finished go back to the pool.
#pragma once

#include <vector>

#include "entry/GameContext.h"
#include "games/breakout/BreakoutTypes.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "presentation/scenery/EffectPool.h"

namespace ruvo {

class Arena;
class BreakoutBrick;
class BreakoutMatch;
class ParticleSystem;
class ShockWaveManager;

class BreakoutBricksHandler : public Component {
public:
    /// Set with the scene (at least one); each root carries a BreakoutBrick and a collider, and
    /// its tag begins with "Bricks".
    std::vector<Template> brickTemplates;
    /// World y of the top row's centres; set with the scene.
    float startY = 4.2f;
    /// Played where a brick was smashed unless lowGraphics; set with the scene.
    Ref<ShockWaveManager> shockWave;
    /// Break effects; an entry whose object is inactive is free.
    std::vector<Ref<ParticleSystem>> breakFXpool;
    /// Parent of the bricks and the running match; kept at MatchStarted.
    Ref<Arena> arena;
    Ref<BreakoutMatch> match;

    /// A brick of the current wall was smashed (before its object is destroyed).
    Event<BreakoutBrick&> OnSmashed;
    /// The last brick of the wall was smashed.
    Event<> BricksFinished;

    /// Keeps the context's arena and match, destroys what is left of an earlier wall, and builds
    /// the wall for the match's difficulty. With no template, or a first template whose picture has no finite positive
    /// size (or a startY that is not finite), no wall is built (logged).
    void MatchStarted(const GameContext<BreakoutTypes>& context);

    /// The bricks of the current wall still standing, in the order they were built.
    const std::vector<Ref<BreakoutBrick>>& liveBricks() const { return liveBricks_; }
    /// The effects lent and not yet back.
    const EffectPool& breakEffects() const { return breakEffects_; }

protected:
    void Update() override;

private:
    void DestroyWall();
    void BuildWall(Arena& arena, int rows, int columns);
    void Brick_OnSmashed(BreakoutBrick& brick);

    std::vector<Ref<BreakoutBrick>> liveBricks_;
    EffectPool breakEffects_;
};

}  // namespace ruvo
