// The Drone scene, as a level designer's sheet: the view and the arena, the sky and terraces,
// the drone, the balloon template, the spawner, the boss with its seven phase behaviours and
// their templates, the sounds, the match pieces and the screens with the boss's life bar.
#include "games/drone/DroneScene.h"

#include <memory>
#include <optional>
#include <string>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/drone/AttackBehavior.h"
#include "games/drone/Baloon.h"
#include "games/drone/BombFollowTarget.h"
#include "games/drone/BombSpawnBehavior.h"
#include "games/drone/BossBalloonHit.h"
#include "games/drone/BossCornerBombSpawnBehavior.h"
#include "games/drone/BossCornerChargeAndHitBehavior.h"
#include "games/drone/BossCornerChargeBehavior.h"
#include "games/drone/BossPhasesHandler.h"
#include "games/drone/BossProjectile.h"
#include "games/drone/DroneArt.h"
#include "games/drone/DroneAudioController.h"
#include "games/drone/DroneCollectablesController.h"
#include "games/drone/DroneGameController.h"
#include "games/drone/DroneManager.h"
#include "games/drone/DroneMatch.h"
#include "games/drone/DroneMatchUI.h"
#include "games/drone/DronePlayerController.h"
#include "games/drone/FollowTargetBehavior.h"
#include "games/drone/IdleBehavior.h"
#include "games/drone/PhaseEvents.h"
#include "games/drone/TerraceChanger.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/audio/Melody.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/scenery/Poses.h"
#include "presentation/scenery/SceneKit.h"
#include "presentation/scenery/StatePose.h"

namespace ruvo {

namespace {

using namespace drone_art;

// ---- The view and the arena -----------------------------------------------------------------
// A 20 × 11 arena a little below the middle of a view 13 high: the band above is the HUD's.
constexpr Vec2 kArenaSize{20.0f, 11.0f};
// The arena spans y from −6 to 5 in a view from −6.5 to 6.5, which leaves 1.5 free above it and
// 0.5 below.
constexpr float kArenaY = -0.5f;
constexpr float kCameraHalfHeight = 6.5f;
constexpr Color kSkyColor = Color::Hex(0x3A7BD5);
// The terrace stack's heights: the first keeps the terraces at the bottom of the view.
constexpr float kTerracesLocalY = -7.6f;

// ---- The drone --------------------------------------------------------------------------------
constexpr float kDroneTriggerRadius = 0.35f;
// Replaces the controller's default of 0.5: the drone tilts only while more than 1 unit is left on
// x or on y.
constexpr float kDroneTurnLimit = 1.0f;
// Used for both the "Electrified" state and its pose, so the flash ends as the state returns to
// "Idle".
constexpr float kElectrifySeconds = 0.5f;

// ---- Balloons ---------------------------------------------------------------------------------
constexpr float kBaloonTriggerRadius = 0.6f;
// Shared by the animator's "Boom" state, the pose's curves and Baloon::boomSeconds; change it here
// so that the three keep the same length.
constexpr float kBoomSeconds = 0.3f;
constexpr BurstStyle kBurstStyle{.duration = 0.6f, .lifetime = 0.6f, .speed = 3.0f, .size = 0.25f, .sortingOrder = kEffectOrder};

// ---- The boss ---------------------------------------------------------------------------------
constexpr float kBossTriggerRadius = 1.0f;
// Each gun's beam reaches across the arena along one edge from a corner.
constexpr Vec2 kGunBeamSize{0.5f, 24.0f};
// Also the base for the boss's shots, which use half of it (0.15) along with half the bomb's
// picture size.
constexpr float kBombTriggerRadius = 0.3f;
constexpr float kBlueHitSpeed = 14.0f;

// ---- Sounds -------------------------------------------------------------------------------------

// A bright, driving loop in A minor: square lead over a pulsing bass, 16 beats at 128 a minute.
std::shared_ptr<const AudioClip> Theme() {
    constexpr float A4 = 440.0f, C5 = 523.3f, E5 = 659.3f, G5 = 784.0f, D5 = 587.3f;
    constexpr float A2 = 110.0f, F2 = 87.3f, C3 = 130.8f, G2 = 98.0f;
    // Each entry is a pitch, its starting beat and its length in beats. The last note starts at 14
    // and lasts 2, ending on beat 16 like the bass; keep both ends equal or the loop leaves a gap
    // in one voice.
    std::vector<Tone> tones = Melody({{A4, 0, 1}, {C5, 1, 1}, {E5, 2, 2}, {D5, 4, 1}, {C5, 5, 1}, {A4, 6, 2},
                                      {G5, 8, 1}, {E5, 9, 1}, {D5, 10, 2}, {C5, 12, 1}, {D5, 13, 1}, {E5, 14, 2}},
                                     0.47f, Tone::Wave::Square, 0.16f);
    // Four notes of 4 beats fill the same 16. The beat of 0.47 seconds (60 / 128, rounded) must
    // match the lead's, or the voices drift apart.
    const std::vector<Tone> bass = Melody({{A2, 0, 4}, {F2, 4, 4}, {C3, 8, 4}, {G2, 12, 4}}, 0.47f, Tone::Wave::Triangle, 0.3f);
    tones.insert(tones.end(), bass.begin(), bass.end());
    // Lead and bass are in one list of tones and so form a single clip; they cannot be started or
    // stopped separately.
    return std::make_shared<const AudioClip>("drone theme", std::move(tones));
}

// The zap of a popped balloon: a quick rising glide with a crackle.
std::shared_ptr<const AudioClip> Zap() {
    const Tone rise = Glide(Tone::Wave::Square, 0.0f, 0.12f, 600.0f, 1400.0f, 0.3f);
    const Tone crackle = Glide(Tone::Wave::Noise, 0.0f, 0.1f, 3000.0f, 3000.0f, 0.15f);
    return std::make_shared<const AudioClip>("balloon zap", std::vector<Tone>{rise, crackle});
}

// ---- Templates ----------------------------------------------------------------------------------

Pose Flash(const Art* picture, float seconds) {
    Pose pose;
    pose.picture = picture;
    // The picture starts 15% too large and settles to its normal size exactly when the state's
    // time is up, so returning to "Idle" causes no jump in scale.
    pose.scale = AnimationCurve::EaseInOut(0.0f, 1.15f, seconds, 1.0f);
    return pose;
}

Pose Boom() {
    Pose pose;
    pose.scale = AnimationCurve::EaseInOut(0.0f, 1.0f, kBoomSeconds, 1.6f);
    pose.alpha = AnimationCurve::EaseInOut(0.0f, 1.0f, kBoomSeconds, 0.0f);
    return pose;
}

Template BurstTemplate() {
    return {"BaloonBurst", [](GameObject& root) {
                auto& burst = Burst(root, kBurstBit, Color::White(), 14, kBurstStyle);
                // The burst starts by itself once it is instantiated, so whoever spawns it needs
                // no further call.
                burst.playOnAwake = true;
            }};
}

Template BaloonTemplate(Engine& engine) {
    using namespace animator_sheet;
    // "Vanish" and "Boom" name no state to return to, unlike the drone's "Electrified": both end a
    // balloon's life. The controller is built once here and captured, so the balloons share it
    // instead of each building its own.
    auto animations = Animations("balloon", {Trigger(Baloon::kVanishTrigger), Trigger(Baloon::kBoomTrigger)},
                                 {Looping("Idle"), Once("Vanish", poses::kVanishSeconds), Once("Boom", kBoomSeconds)},
                                 {OnTrigger(Baloon::kVanishTrigger, "Vanish"), OnTrigger(Baloon::kBoomTrigger, "Boom")});
    // The engine is captured by reference and used each time a balloon is made, so it must outlive
    // every copy of this template.
    return {"Baloon", [&engine, animations](GameObject& root) {
                Picture(root, &kBaloon, kBaloonSize, kBaloonOrder);
                // A trigger only reports the overlap; the drone flies through the balloon and is
                // not pushed away.
                root.AddComponent<CircleCollider2D>(kBaloonTriggerRadius).SetTrigger(true);
                auto& animator = root.AddComponent<Animator>();
                animator.SetController(animations);
                auto& pose = root.AddComponent<StatePose>();
                pose.animator = animator;
                // Pose names must match the state names given to Animations above, as the two are
                // linked only by these strings.
                pose.SetPose("Vanish", poses::Vanish());
                pose.SetPose("Boom", Boom());
                // The marker is a child placed 0.2 above the balloon's centre, so it moves with
                // the balloon.
                GameObject& marker = Child(engine, "BreakFxPos", root, {0.0f, 0.2f});
                auto& baloon = root.AddComponent<Baloon>();
                baloon.animator = animator;
                baloon.breakFx = BurstTemplate();
                baloon.breakFxSpawnPos = marker;
                baloon.boomSeconds = kBoomSeconds;
            }};
}

Template ExplosionTemplate() {
    return {"Explosion", [](GameObject& root) { Picture(root, &kExplosion, kExplosionSize, kEffectOrder); }};
}

Template BombTemplate() {
    return {"Bomb", [](GameObject& root) {
                Picture(root, &kBomb, kBombSize, kBombOrder);
                // This tag is one of the two that DronePlayerController::OnTriggerEnter reacts to;
                // without it, touching a bomb would not show the drone's hit effect.
                root.SetTag(DronePlayerController::kBossTag);
                root.AddComponent<CircleCollider2D>(kBombTriggerRadius).SetTrigger(true);
                // The explosion is a template of its own, nested in the bomb's, so its picture
                // does not exist until it is instantiated.
                root.AddComponent<BombFollowTarget>().explosionEffect = ExplosionTemplate();
            }};
}

Template ProjectileTemplate() {
    return {"BossShot", [](GameObject& root) {
                Picture(root, &kBomb, kBombSize * 0.5f, kBombOrder);
                // Shots carry the gun tag and not the bomb's boss tag; the drone shows its hit
                // effect for either.
                root.SetTag(DronePlayerController::kGunTag);
                root.AddComponent<CircleCollider2D>(kBombTriggerRadius * 0.5f).SetTrigger(true);
                root.AddComponent<BossProjectile>();
            }};
}

Template WarningBarTemplate() {
    return {"WarningBar", [](GameObject& root) {
                root.SetTag(BossCornerChargeAndHitBehavior::kWarningTag);
                // The bar gets a picture but no collider, so the drone can cross it without
                // setting off a trigger.
                Picture(root, &kWarningBar, {1.0f, 0.6f}, kWarningOrder);
            }};
}

Template BlueHitTemplate() {
    return {"BlueHit", [](GameObject& root) {
                Picture(root, &kBlueHit, kBlueHitSize, kEffectOrder);
                root.SetTag(BossPhasesHandler::kHitTag);
                // Half the picture's width, so the trigger reaches to the picture's left and right
                // edges.
                root.AddComponent<CircleCollider2D>(kBlueHitSize.x / 2.0f).SetTrigger(true);
                root.AddComponent<BossBalloonHit>().moveSpeed = kBlueHitSpeed;
            }};
}

// One gun: a mount turned `degrees` from the boss's up, holding the beam's (disabled) collider,
// and the beam's picture as its child, hidden until it fires.
GameObject& Gun(Engine& engine, GameObject& boss, std::string name, float degrees) {
    // The name is copied here with its suffix and moved into the beam's object further down; the
    // two calls must stay in this order.
    GameObject& mount = Child(engine, name + "Mount", boss, {0.0f, 0.0f});
    mount.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    mount.SetTag(DronePlayerController::kGunTag);
    auto& box = mount.AddComponent<BoxCollider2D>(kGunBeamSize);
    box.SetTrigger(true);
    // Shifted by half its length, the box runs from the boss's centre out to 24 along the mount's
    // up axis instead of 12 to either side. That is longer than the arena's diagonal of about
    // 22.8.
    box.SetOffset({0.0f, kGunBeamSize.y / 2.0f});
    // Collider and picture are switched separately: this one on the mount, the beam by its active
    // state. Both start off, so an idle gun neither shows nor hits.
    box.SetEnabled(false);
    // The same offset and size as the box keep the visible beam and the area that hits on top of
    // each other; change them together.
    GameObject& beam = Child(engine, std::move(name), mount, {0.0f, kGunBeamSize.y / 2.0f});
    Picture(beam, &kGunBeam, kGunBeamSize, kBeamOrder);
    beam.SetActive(false);
    // The caller gets the beam and not the mount; the mount with its collider is reached as the
    // beam's parent.
    return beam;
}

template <class T>
T& Behaviour(GameObject& boss) {
    // Templated on the behaviour's type so that the caller gets the concrete component back and
    // can fill in its own fields.
    auto& behaviour = boss.AddComponent<T>();
    behaviour.SetEnabled(false);  // each waits for its phase
    return behaviour;
}

// Carries the pieces that the screens and the entry object need out of BuildWorld. The pointers
// are borrowed from the scene's objects and are used only while the scene is being built.
struct World {
    Arena* arena = nullptr;
    DronePlayerController* drone = nullptr;
    DroneAudioController* audio = nullptr;
    DroneMatch* match = nullptr;
    DroneGameController* controller = nullptr;
};

BossPhasesHandler& BuildBoss(Engine& engine, GameObject& root, Arena& arena, PhaseEvents& events, GameObject& drone) {
    // At y = 9 the boss's centre is 2.5 above the view's upper edge of 6.5, so it enters from
    // outside. It hangs on the root and not on the arena, so its local place is not in the arena's
    // frame.
    GameObject& boss = Child(engine, "BossDrone", root, {0.0f, 9.0f});
    boss.SetTag(BossPhasesHandler::kBossTag);
    Picture(boss, &kBoss, kBossSize, kBossOrder);
    boss.AddComponent<CircleCollider2D>(kBossTriggerRadius).SetTrigger(true);
    using namespace animator_sheet;
    // There is one state and no transition, so setting the guns' bool moves the animator nowhere;
    // the parameter is declared so that there is something to set.
    boss.AddComponent<Animator>().SetController(
        Animations("boss", {Parameter(BossCornerChargeAndHitBehavior::kGunsOpen, AnimatorParameter::Type::Bool)},
                   {Looping("Idle")}, {}));
    GameObject& charge = Child(engine, "ChargeParticles", boss, {0.0f, 0.0f});
    auto& chargePs = Burst(charge, kBlueHit, Color::Hex(0x4CC9F0), 8,
                           {.duration = 0.5f, .lifetime = 0.6f, .speed = 2.5f, .size = 0.25f, .sortingOrder = kEffectOrder});
    // Charging repeats its burst for as long as it plays; the hit particles below are left without
    // this.
    chargePs.loop = true;
    GameObject& hitFx = Child(engine, "DroneHitParticles", boss, {0.0f, 0.0f});
    auto& hitPs = Burst(hitFx, kBlueHit, Color::White(), 12, kBurstStyle);
    GameObject& firePoint = Child(engine, "FirePoint", boss, {0.0f, -0.9f});
    // Turned by 180°, the fire point's up axis points down from the boss, matching its place 0.9
    // below the centre.
    firePoint.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});

    auto& bombing = Behaviour<BossCornerBombSpawnBehavior>(boss);
    bombing.parentRect = arena;
    // Both rectangles are the same arena here, though the behaviour takes one for itself and one
    // for its bombs.
    bombing.bombsRect = arena;
    bombing.phaseEvents = events;
    bombing.bombPrefab = BombTemplate();
    bombing.target = drone;
    auto& charging = Behaviour<BossCornerChargeBehavior>(boss);
    charging.parentRect = arena;
    charging.phaseEvents = events;
    charging.chargePs = chargePs;
    auto& guns = Behaviour<BossCornerChargeAndHitBehavior>(boss);
    guns.parentRect = arena;
    guns.phaseEvents = events;
    guns.redOverlayPrefab = WarningBarTemplate();
    // 45° to either side puts the beams at a right angle, so they can lie along two edges that
    // meet in a corner when the boss's up axis points along the corner's bisector.
    guns.gunLeftParent = Gun(engine, boss, "GunLeft", 45.0f);
    guns.gunRightParent = Gun(engine, boss, "GunRight", -45.0f);
    guns.droneHitPs = hitPs;
    auto& chase = Behaviour<FollowTargetBehavior>(boss);
    chase.target = drone;
    chase.phaseEvents = events;
    // The chase closes in at 3 units a second against the drone's much quicker glide; its stopping
    // distance is also 3.
    chase.speed = 3.0f;
    chase.stopDistance = 3.0f;
    auto& shooting = Behaviour<AttackBehavior>(boss);
    shooting.projectile = ProjectileTemplate();
    shooting.firePoint = firePoint;
    shooting.arena = arena;
    auto& dropping = Behaviour<BombSpawnBehavior>(boss);
    // A second template from the same function, so a change in BombTemplate affects both kinds of
    // bombing.
    dropping.bombPrefab = BombTemplate();
    dropping.target = drone;
    dropping.arena = arena;
    auto& resting = Behaviour<IdleBehavior>(boss);

    auto& handler = boss.AddComponent<BossPhasesHandler>();
    handler.phaseEvents = events;
    handler.baloonHitVfxPrefab = BlueHitTemplate();
    // Names all seven behaviours added above. A new one needs an entry here too, because Behaviour
    // leaves it disabled until its phase. The charge phase takes its name from the handler's
    // constant, so both sides keep the same spelling.
    handler.phases = {{"Boss Bombing", bombing, 0.0f},   {BossPhasesHandler::kChargePhaseName, charging, 0.0f},
                      {"Boss Guns", guns, 0.0f},         {"Boss Chase", chase, 6.0f},
                      {"Boss Shooting", shooting, 5.0f}, {"Boss Bomb Drop", dropping, 7.0f},
                      {"Boss Rest", resting, 2.0f}};
    boss.SetActive(false);  // it shows only in a boss match
    return handler;
}

World BuildWorld(Engine& engine) {
    World world;
    // The lambda fills world by reference, so it has to run before Instantiate returns; the
    // pointers are read straight afterwards.
    engine.Instantiate(Template{"Drone", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kSkyColor);
        Picture(Child(engine, "Sky", root, {0.0f, 0.0f}), &kSky, kSkySize, kSkyOrder);

        GameObject& terraces = Child(engine, "TerracesWrapper", root, {0.0f, 1.0f});
        // With the wrapper at y = 1 the hills stand at −6.6, just below the view's lower edge of
        // −6.5. TerraceChanger is given the wrapper, and the hills and lights move along as its
        // descendants.
        GameObject& hills = Child(engine, "Terraces", terraces, {0.0f, kTerracesLocalY});
        Picture(hills, &kTerraces, kTerracesSize, kTerraceOrder);
        GameObject& lights = Child(engine, "TerraceLights", hills, {0.0f, 0.0f});
        Picture(lights, &kTerraceLights, kTerracesSize, kTerraceLightsOrder);
        using namespace animator_sheet;
        auto& lightsAnimator = lights.AddComponent<Animator>();
        // "Glow" lasts 0.6 seconds here and in the pose below; keep the two equal, or the lit
        // picture is cut short or held too long.
        lightsAnimator.SetController(Animations("terraceLights", {Trigger(DroneGameController::kGlowTrigger)},
                                                {Looping("Idle"), Once("Glow", 0.6f, "Idle")},
                                                {OnTrigger(DroneGameController::kGlowTrigger, "Glow")}));
        lights.AddComponent<StatePose>().SetPose("Glow", Flash(&kTerraceLightsLit, 0.6f));

        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, kArenaY});
        world.arena = &arenaObject.AddComponent<Arena>();
        world.arena->size = kArenaSize;

        // The drone must be a child of the arena: DronePlayerController writes its targets as a
        // local position, and they are measured from the arena's centre.
        GameObject& drone = Child(engine, DronePlayerController::kObjectName, arenaObject, {0.0f, 0.0f});
        Picture(drone, &kDrone, kDroneSize, kDroneOrder);
        drone.AddComponent<CircleCollider2D>(kDroneTriggerRadius).SetTrigger(true);
        auto& droneAnimator = drone.AddComponent<Animator>();
        // The "force" value has no transition of its own; it is declared so that SingleForce can
        // set it on this animator without disturbing the flash.
        droneAnimator.SetController(
            Animations("drone", {Trigger(DronePlayerController::kElectrifyTrigger),
                                 Parameter(DroneGameController::kForceParameter, AnimatorParameter::Type::Float)},
                       {Looping("Idle"), Once("Electrified", kElectrifySeconds, "Idle")},
                       {OnTrigger(DronePlayerController::kElectrifyTrigger, "Electrified")}));
        drone.AddComponent<StatePose>().SetPose("Electrified", Flash(&kDroneElectrified, kElectrifySeconds));
        GameObject& hit = Child(engine, "DroneHit", drone, {0.0f, 0.0f});
        Picture(hit, &kHitSparks, kHitSparksSize, kEffectOrder);
        // Stays hidden until OnTriggerEnter shows it; the controller keeps a reference, so it does
        // not have to search for it.
        hit.SetActive(false);
        world.drone = &drone.AddComponent<DronePlayerController>();
        world.drone->turnLimit = kDroneTurnLimit;
        world.drone->droneElectricityAnimator = droneAnimator;
        world.drone->droneHit = hit;

        // The spawner's own place is the centre of the circle waves. At the arena's centre, y =
        // −0.5, the radius of 4 reaches from −4.5 to 3.5, inside the arena's −6 to 5.
        auto& spawner = Child(engine, "CollectablesController", arenaObject, {0.0f, 0.0f})
                            .AddComponent<DroneCollectablesController>();
        spawner.baloonPrefab = BaloonTemplate(engine);

        auto& events = Child(engine, "PhaseEvents", root, {0.0f, 0.0f}).AddComponent<PhaseEvents>();
        // Built after the arena, the events and the drone, because its behaviours are given
        // references to all three.
        BossPhasesHandler& boss = BuildBoss(engine, root, *world.arena, events, drone);

        world.audio = &GameSound<DroneAudioController>(engine, root, "DroneAudioController", Theme());
        world.audio->gainSfx = {Zap(), 0.9f};

        const auto pieces = AddMatchPieces<DroneGameController>(engine, root, "DroneMatch", "DroneGameController");
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        // StartPieces requires the spawner in every match, and the boss and the phase events in a
        // boss match. The animators are optional: cubeAnimator is not set here, and SingleForce
        // then skips it.
        world.controller->collectables = spawner;
        world.controller->boss = boss;
        world.controller->phaseEvents = events;
        world.controller->terraceLightsAnimator = lightsAnimator;
        world.controller->droneAnimator = droneAnimator;

        // Added last because it refers to the game controller, which exists only after
        // AddMatchPieces.
        auto& changer = terraces.AddComponent<TerraceChanger>();
        changer.terracesWrapper = terraces;
        changer.gameController = *world.controller;
    }});
    return world;
}

// The accuracy line shows only for random balloons.
EndScreenLine RandomAccuracy() {
    return {"Accuracy: ", [](const GameMatch& match) -> std::optional<std::string> {
                // The line is handed the general match and stats, so both are cast; a match of
                // another kind gives null and leaves the line out.
                const auto* drone = dynamic_cast<const DroneMatch*>(&match);
                const auto* stats = dynamic_cast<const DroneStats*>(&match.stats());
                // The null checks come first, so Config() is reached only through a valid match.
                if (!drone || !stats || !drone_pattern::Is(drone->Config().spawnPattern, drone_pattern::kRandom))
                    return std::nullopt;
                return std::to_string(stats->CollectAccuracyPercentage()) + "%";
            }};
}

// The boss's life bar, at the top middle of the HUD where the (hidden) timer would be.
void BuildBossLifeBar(Engine& engine, DroneMatchUI& hud) {
    GameObject& bar = engine.CreateObject("BossLife", &hud.gameObject().transform());
    auto& rect = bar.AddComponent<ui::RectTransform>();
    // One point serves as both anchors and the pivot, so the bar keeps its fixed size and hangs 40
    // below the top edge, centred.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -40.0f};
    rect.sizeDelta = {760.0f, 48.0f};
    bar.AddComponent<ui::Image>().color = Color::Hex(0x1B1F2A, 0.85f);
    GameObject& fill = engine.CreateObject("BossLifeFill", &bar.transform());
    auto& fillRect = fill.AddComponent<ui::RectTransform>();
    fillRect.anchorMin = {0.0f, 0.0f};
    // This x is what UpdateBossLife overwrites with the share of life. The left anchor and the
    // pivot stay at 0, so the fill shrinks towards the left.
    fillRect.anchorMax = {1.0f, 1.0f};
    fillRect.pivot = {0.0f, 0.5f};
    fillRect.sizeDelta = {-12.0f, -12.0f};
    fill.AddComponent<ui::Image>().color = Color::Hex(0xE63946);
    GameObject& label = engine.CreateObject("BossLifeLabel", &bar.transform());
    auto& labelRect = label.AddComponent<ui::RectTransform>();
    labelRect.sizeDelta = {760.0f, 48.0f};
    auto& text = label.AddComponent<ui::Text>();
    text.text = "BOSS";
    text.fontSize = 34.0f;
    text.bold = true;
    // Until these two are set, the HUD skips the bar without an error, since it tests both
    // references before use.
    hud.bossLifeSlider = bar;
    hud.bossLifeFill = fillRect;
    // DroneMatchUI::MatchStarted decides at each start whether to show it, so it must not be
    // visible before the first match.
    bar.SetActive(false);
}

}  // namespace

// Builds in the order of need: the world first, as the screens take its audio; then the screens,
// as the life bar hangs on their HUD; and the entry object last, as it is handed pieces of both.
void BuildDroneScene(Engine& engine) {
    const World world = BuildWorld(engine);
    const GameScreens<DroneTypes> screens = BuildGameScreens<DroneTypes>(
        engine, *world.audio,
        {.title = "Drone",
         .accent = Color::Hex(0x2EC4B6),
         .endLines = {end_lines::Score(), end_lines::BiggestSerie(), RandomAccuracy()}});
    BuildBossLifeBar(engine, screens.hud);
    AddEntryObject<DroneManager>(engine, *world.controller,
                                 {.match = *world.match,
                                  .player = *world.drone,
                                  .arena = *world.arena,
                                  .ui = screens.ui,
                                  .audio = *world.audio});
}

}  // namespace ruvo
