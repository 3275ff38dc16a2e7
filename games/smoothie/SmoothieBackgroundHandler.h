// SmoothieBackgroundHandler: the sea behind the beach and the sky above it. Once the match
// started, every spawnEverySeconds of game time a ship or (by day only) a surfer crosses the sea,
// each crossing the other way from the last, in a depth slot of its own: three ship slots and two
// surfer slots, taken from a pool per kind and given back when the crossing ends; with no free
// slot of the drawn kind the try is skipped. A big streak is cheered by two jumping dolphins by
// day, and by falling stars at night. Day and night change only when the game controller says.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/render/Color.h"

namespace ruvo {

struct Art;
class ParticleSystem;
class SmoothieSeaMovingItem;
class SpriteRenderer;

class SmoothieBackgroundHandler : public Component {
public:
    /// Crossings start at one side's x and end at the other's.
    static constexpr float kSideX = 11.0f;
    static constexpr float kDolphinSeconds = 1.8f;

    /// Set with the scene.
    Ref<GameObject> spawnParent;
    Ref<GameObject> shipMoveY;
    Ref<GameObject> surfMoveY;
    std::vector<Template> shipPrefabs;
    std::vector<Template> surfPrefabs;
    float spawnEverySeconds = 15.0f;
    Template dolphinPrefab;
    Ref<GameObject> dolphinSpawnY;
    Ref<GameObject> dolphinSpawnMinX;
    Ref<GameObject> dolphinSpawnMaxX;
    float dolphinSpawnZ = -0.7f;
    Ref<ParticleSystem> shootingStarsPs;
    /// The sky, given the day's or the night's picture.
    Ref<SpriteRenderer> sky;
    const Art* daySky = nullptr;
    const Art* nightSky = nullptr;
    /// Pictures the night darkens (the sea, the beach), and the tint it gives them.
    std::vector<Ref<SpriteRenderer>> nightTinted;
    Color nightTint = Color::Hex(0x6A78B0);

    /// Crossings begin (and go on for the rest of the scene).
    void MatchStarted() { spawningEnabled_ = true; }
    /// Day or night, for the sky, the next crossings and the next cheer.
    void BackgroundChanged(bool isDay);
    /// Dolphins by day, shooting stars at night.
    void CheerSerie();
    /// One crossing now, if a slot of the drawn kind is free.
    void SpawnBackgroundMovingItem();

    bool isDay() const { return isDay_; }
    bool lastSpawnFacingRight() const { return lastSpawnFacingRight_; }
    const std::vector<float>& shipAvailableSpawnZs() const { return shipAvailableSpawnZs_; }
    const std::vector<float>& surfAvailableSpawnZs() const { return surfAvailableSpawnZs_; }

protected:
    void Update() override;

private:
    void TargetReached(SmoothieSeaMovingItem& item);
    Routine Dolphin(float wait, float x);
    float LocalX(const Ref<GameObject>& marker) const;

    double nextSpawnAt_ = 0.0;
    bool lastSpawnFacingRight_ = false;
    std::vector<float> shipAvailableSpawnZs_{-0.2f, -0.3f, -0.4f};
    std::vector<float> surfAvailableSpawnZs_{-0.5f, -0.6f};
    bool isDay_ = true;
    bool spawningEnabled_ = false;
};

}  // namespace ruvo
