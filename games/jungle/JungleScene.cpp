// The Jungle scene, as a level designer's sheet: the view and the arena, Ruvo, the fruits and
// enemies, the spawner and its patterns, the river and its banks, the sounds, the match pieces
// and the screens.
#include "games/jungle/JungleScene.h"

#include <memory>
#include <vector>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/jungle/JungleArt.h"
#include "games/jungle/JungleAudioController.h"
#include "games/jungle/JungleCollectable.h"
#include "games/jungle/JungleEnemy.h"
#include "games/jungle/JungleGameController.h"
#include "games/jungle/JungleItemsHandler.h"
#include "games/jungle/JungleManager.h"
#include "games/jungle/JungleMatch.h"
#include "games/jungle/JungleMatchUI.h"
#include "games/jungle/JungleMoving.h"
#include "games/jungle/JunglePerspective.h"
#include "games/jungle/JunglePlayerController.h"
#include "games/jungle/JungleRiverHandler.h"
#include "games/jungle/JungleStats.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/audio/Melody.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Trigger3D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/SceneKit.h"

namespace ruvo {

namespace {

using namespace jungle_art;

// ---- The view and the arena ----------------------------------------------------------------
constexpr float kCameraHalfHeight = 5.5f;
constexpr Color kSky = Color::Hex(0x8FD3F4);
// Ruvo's side reaches ±5 and his height ±0.3 × 8 = ±2.4, above the water.
constexpr Vec2 kArenaSize{10.0f, 8.0f};

// ---- Ruvo --------------------------------------------------------------------------------------
// What touches fruits and enemies: his body, and in depth only just behind the collection depth,
// so a fruit has always reached depth 0 (and counts as one he could catch) before he touches it.
constexpr Vec3 kRuvoVolume{1.3f, 1.8f, 0.8f};
constexpr Vec3 kRuvoVolumeOffset{0.0f, 0.0f, -1.4f};

// ---- Fruits and enemies ----------------------------------------------------------------------
constexpr Vec3 kItemVolume{0.9f, 0.9f, 0.4f};
// Has to stay within Ruvo's sideways reach of 5: a side fruit is straight ahead of him at 4.4 / 5
// = 88% of a full left-right balance.
constexpr float kSideSpawnX = 4.4f;
// Likewise within his height reach of 2.4; he is level with a high fruit at 2.0 / 2.4, about 83%
// of the way up from the middle.
constexpr float kHighSpawnY = 2.0f;
// The patterns of moves, per way of steering.
const std::vector<PatternMove> kVerticalMoves{PatternMove::UP, PatternMove::DOWN, PatternMove::UP, PatternMove::PAUSE,
                                              PatternMove::DOWN, PatternMove::UP, PatternMove::DOWN};
// Sides change at every step, across the gap too, and the last move differs from the first, so
// starting over also changes sides.
const std::vector<PatternMove> kHorizontalMoves{PatternMove::LEFT, PatternMove::RIGHT, PatternMove::LEFT,
                                                PatternMove::PAUSE, PatternMove::RIGHT, PatternMove::LEFT,
                                                PatternMove::RIGHT};
// Eight moves where the other two patterns have seven: a position of 7 carried over from this one
// is past their end, and the spawner then begins them at their first move.
const std::vector<PatternMove> kBothAxisMoves{PatternMove::UP, PatternMove::LEFT, PatternMove::DOWN, PatternMove::RIGHT,
                                              PatternMove::PAUSE, PatternMove::LEFT, PatternMove::UP, PatternMove::RIGHT};
// Shared by the fruit burst and the hit burst, which differ in colour alone.
constexpr BurstStyle kBurstStyle{
    .duration = 0.6f, .lifetime = 0.6f, .speed = 3.0f, .size = kSparkleSize.x, .sortingOrder = kEffectOrder};

// ---- The river -----------------------------------------------------------------------------------
constexpr float kWaterY = -2.6f;
// Serves both as the spacing of the segments and as the step a recycled one is set beyond the
// farthest; the two must agree or the ripples show a gap or an overlap.
constexpr float kSegmentLength = 20.0f;
// Together they cover depth -20 to 120. The farthest starts at 100, above the recycling limit of
// 80, so the first recycling comes after 20 units of travel.
constexpr int kSegments = 7;            // from behind the eye to beyond the far end
constexpr float kFirstSegmentZ = -20.0f;
// One every 5 units, at 0, 5, 10 and 15 of a segment; the next segment's first ripple at 20 keeps
// the same step.
constexpr int kRipplesPerSegment = 4;

// ---- Sounds ----------------------------------------------------------------------------------------

// A bouncy loop in G major on a marimba-like sine, over a plucked bass: 16 beats at 132 per minute.
std::shared_ptr<const AudioClip> Theme() {
    constexpr float G4 = 392.0f, A4 = 440.0f, B4 = 493.9f, D5 = 587.3f, E5 = 659.3f;
    constexpr float G2 = 98.0f, C3 = 130.8f, D3 = 146.8f, E3 = 164.8f;
    // About 0.45 s a beat, so the 16 beats last about 7.3 s.
    constexpr float kBeat = 60.0f / 132.0f;
    // Each entry is a pitch, its starting beat and its length in beats; the last note starts at 14
    // and ends on beat 16.
    std::vector<Tone> tones = Melody({{G4, 0, 0.5f}, {B4, 0.5f, 0.5f}, {D5, 1, 1}, {B4, 2, 0.5f}, {D5, 2.5f, 0.5f},
                                      {E5, 3, 1}, {D5, 4, 1}, {B4, 5, 1}, {A4, 6, 2},
                                      {G4, 8, 0.5f}, {A4, 8.5f, 0.5f}, {B4, 9, 1}, {D5, 10, 1}, {E5, 11, 1},
                                      {D5, 12, 1}, {B4, 13, 1}, {G4, 14, 2}},
                                     kBeat, Tone::Wave::Sine, 0.35f);
    // Eight notes of two beats also end on beat 16. Both lines must keep the same length, or one
    // would fall silent before the loop comes round.
    const std::vector<Tone> bass =
        Melody({{G2, 0, 2}, {E3, 2, 2}, {C3, 4, 2}, {D3, 6, 2}, {G2, 8, 2}, {E3, 10, 2}, {C3, 12, 2}, {D3, 14, 2}}, kBeat,
               Tone::Wave::Triangle, 0.3f);
    // The clip takes a single list, so the bass goes in behind the tune. Its times begin at beat 0
    // again: the two lines sound together although they are stored one after the other.
    tones.insert(tones.end(), bass.begin(), bass.end());
    return std::make_shared<const AudioClip>("jungle theme", std::move(tones));
}

// A bright pop for a fruit.
std::shared_ptr<const AudioClip> Pop() {
    // With a beat of 0.05 s the low note lasts 0.05 s and the high one 0.1 s, so the whole pop is
    // over in 0.15 s.
    return std::make_shared<const AudioClip>("gain", Melody({{784.0f, 0, 1}, {1175.0f, 1, 2}}, 0.05f, Tone::Wave::Sine, 0.5f));
}

// A dull falling thud for a hit.
std::shared_ptr<const AudioClip> Thud() {
    const Tone voice = Glide(Tone::Wave::Square, 0.0f, 0.3f, 300.0f, 110.0f, 0.25f);
    // Starts with the voice but ends 0.1 s sooner, leaving the last of the fall to the voice
    // alone; its own pitch stays level.
    const Tone rustle = Glide(Tone::Wave::Noise, 0.0f, 0.2f, 2000.0f, 2000.0f, 0.15f);
    return std::make_shared<const AudioClip>("negative", std::vector<Tone>{voice, rustle});
}

// ---- Builders -----------------------------------------------------------------------------------

// A travelling piece: its mover, and its picture in a child drawn as the eye sees it.
JungleMoving& Traveller(Engine& engine, GameObject& root, const SizedArt& look, float lift) {
    GameObject& view = Child(engine, "View", root, {0.0f, 0.0f});
    // Sits on the root, not on the picture: it reads the root's true depth and moves only the
    // child. Placing the root itself on the screen would upset both the travel and the triggers.
    auto& perspective = root.AddComponent<JunglePerspective>();
    perspective.picture = Picture(view, look.art, look.size, JunglePerspective::kOrderAtZeroDepth);
    perspective.lift = lift;
    // Comes with speed 4 and self-destruction on; for scenery, MakePiece replaces that speed right
    // after the piece is made.
    return root.AddComponent<JungleMoving>();
}

Template FruitTemplate(const SizedArt& look) {
    // The look is captured by copy because this builder runs later, each time a piece is made from
    // the template, when the caller's argument may no longer exist.
    return {look.art->name, [look](GameObject& root) {
                Traveller(root.engine(), root, look, 0.0f);
                root.AddComponent<JungleCollectable>();
                root.AddComponent<BoxTrigger3D>(kItemVolume);
            }};
}

Template EnemyTemplate(const SizedArt& look) {
    // The copy is essential here: the wasp's look is a temporary that ends with the statement that
    // makes its template.
    return {look.art->name, [look](GameObject& root) {
                Traveller(root.engine(), root, look, 0.0f);
                root.AddComponent<JungleEnemy>();
                // Follows the picture at 80% of its width and height, so its outer edge does not
                // count as a hit; a picture of 1.5 by 1 gives 1.2 by 0.8. The depth stays that of
                // a fruit.
                root.AddComponent<BoxTrigger3D>(Vec3(0.8f * look.size.x, 0.8f * look.size.y, kItemVolume.z));
            }};
}

Template SceneryTemplate(const SizedArt& look) {
    // Lifting the picture by half its height makes the piece's own position its foot: one 4 high,
    // placed at y = -2, has its middle at 0. No trigger is added, so scenery cannot be touched.
    return {look.art->name, [look](GameObject& root) { Traveller(root.engine(), root, look, look.size.y / 2.0f); }};
}

std::shared_ptr<const AnimatorController> RuvoAnimations() {
    using namespace animator_sheet;
    // The parameter names come from the player controller's own constants, because its SetTrigger
    // and SetFloat calls must name exactly these. Turn and Hit each play once, for 0.6 s and 0.5
    // s, and fall back to Hop.
    return Animations("ruvo", {Trigger(JunglePlayerController::kTurnTrigger), Trigger(JunglePlayerController::kHitTrigger),
                               Parameter(JunglePlayerController::kDeltaX, AnimatorParameter::Type::Float)},
                      {Looping("Hop"), Once("Turn", 0.6f, "Hop"), Once("Hit", 0.5f, "Hop")},
                      {OnTrigger(JunglePlayerController::kTurnTrigger, "Turn"),
                       OnTrigger(JunglePlayerController::kHitTrigger, "Hit")});
}

// The river: segments of ripples along the depth axis, recycled, never destroyed.
void BuildRiver(Engine& engine, GameObject& parent, JungleRiverHandler& river) {
    for (int i = 0; i < kSegments; ++i) {
        GameObject& segment = Child(engine, "RiverSegment", parent, {0.0f, kWaterY});
        // Child takes only x and y, so the depth is set here: -20 for the first segment, 100 for
        // the seventh.
        segment.transform().SetLocalPosition({0.0f, kWaterY, kFirstSegmentZ + kSegmentLength * static_cast<float>(i)});
        // Without this the mover would destroy a segment as it passed -20, while the river handler
        // moves it only at about -40.
        segment.AddComponent<JungleMoving>().SetSelfDestroy(false);
        for (int r = 0; r < kRipplesPerSegment; ++r) {
            GameObject& ripple = Child(engine, "Ripple", segment, {0.0f, 0.0f});
            // The division is done in float; r = 1 gives 20 × 1 / 4 = 5.
            ripple.transform().SetLocalPosition({0.0f, 0.0f, kSegmentLength * static_cast<float>(r) / kRipplesPerSegment});
            // Ripples have a perspective but no mover: the segment carries them, and a mover of
            // their own would make them travel twice as fast.
            auto& perspective = ripple.AddComponent<JunglePerspective>();
            GameObject& view = Child(engine, "View", ripple, {0.0f, 0.0f});
            perspective.picture = Picture(view, &kRipple, kRippleSize, JunglePerspective::kOrderAtZeroDepth);
        }
        // Only segments listed here are recycled; one left out would drift away behind Ruvo for
        // good.
        river.rivers.emplace_back(segment);
    }
    river.segmentLength = kSegmentLength;
    for (const SizedArt& tree : kTrees) river.treeTemplates.push_back(SceneryTemplate(tree));
    for (const SizedArt& plant : kPlants) river.plantTemplates.push_back(SceneryTemplate(plant));
}

// Plain pointers to objects the engine holds, handed from BuildWorld to BuildJungleScene. They are
// null until the scene's template has run, and BuildJungleScene uses them without a check, so each
// must be filled.
struct World {
    Arena* arena = nullptr;
    GameObject* items = nullptr;
    JunglePlayerController* player = nullptr;
    JungleAudioController* audio = nullptr;
    JungleMatch* match = nullptr;
    JungleGameController* controller = nullptr;
};

World BuildWorld(Engine& engine) {
    World world;
    // The builder captures by reference and fills the local world, so it has to run within this
    // call, before world is returned.
    engine.Instantiate(Template{"Jungle", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kSky);
        Picture(Child(engine, "Backdrop", root, {0.0f, 0.0f}), &kBackdrop, kBackdropSize, kBackdropOrder);

        // Keep this object at depth 0: the handler places pieces by local position, but Refill
        // compares their world depth with the far end.
        GameObject& riverObject = Child(engine, "JungleRiverHandler", root, {0.0f, 0.0f});
        auto& river = riverObject.AddComponent<JungleRiverHandler>();
        BuildRiver(engine, riverObject, river);

        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, 0.0f});
        world.arena = &arenaObject.AddComponent<Arena>();
        world.arena->size = kArenaSize;

        // Ruvo at depth 0, where the eye sees everything at its own size.
        GameObject& ruvo = Child(engine, JunglePlayerController::kObjectName, arenaObject, {0.0f, 0.0f});
        // Drawn directly, with no perspective, at the order of depth 0: a piece at depth 1 has
        // order 1990 and passes behind him, one at -1 has 2010 and passes in front.
        Picture(ruvo, &kRuvoBack, kRuvoBackSize, JunglePerspective::kOrderAtZeroDepth);
        auto& volume = ruvo.AddComponent<BoxTrigger3D>(kRuvoVolume);
        volume.SetOffset(kRuvoVolumeOffset);
        auto& animator = ruvo.AddComponent<Animator>();
        animator.SetController(RuvoAnimations());
        GameObject& shine = Child(engine, "ShineVfx", ruvo, {0.0f, 0.5f});
        GameObject& hit = Child(engine, "HitVfx", ruvo, {0.0f, 0.5f});
        world.player = &ruvo.AddComponent<JunglePlayerController>();
        world.player->anim = animator;
        // CollectedItem plays this yellow burst, PlayerHit the red one below.
        world.player->shineVfx = Burst(shine, kSparkle, Color::Hex(0xFFE066), 14, kBurstStyle);
        world.player->hitVfx = Burst(hit, kSparkle, Color::Hex(0xE63946), 14, kBurstStyle);

        // The fruits and enemies come under their own container, at the arena's place.
        world.items = &Child(engine, "ItemsContainer", arenaObject, {0.0f, 0.0f});
        GameObject& spawnerObject = Child(engine, "JungleItemsHandler", arenaObject, {0.0f, 0.0f});
        auto& spawner = spawnerObject.AddComponent<JungleItemsHandler>();
        for (const SizedArt& fruit : kFruits) spawner.fruitTemplates.push_back(FruitTemplate(fruit));
        for (const SizedArt& enemy : kGroundEnemies) spawner.groundEnemyTemplates.push_back(EnemyTemplate(enemy));
        spawner.flyingEnemyTemplate = EnemyTemplate({&kWasp, kWaspSize});
        // The sign matters: negative x is left, matching SetNewSide, which sends Ruvo to positive
        // x for RIGHT.
        spawner.leftSpawnX = -kSideSpawnX;
        spawner.rightSpawnX = kSideSpawnX;
        spawner.topSpawnY = kHighSpawnY;
        spawner.bottomSpawnY = -kHighSpawnY;
        // The spawner gets its own copies of the moves, so changing them there leaves the
        // constants as they are.
        spawner.verticalMovePattern.moves = kVerticalMoves;
        spawner.horizontalMovePattern.moves = kHorizontalMoves;
        spawner.bothAxisMovePattern.moves = kBothAxisMoves;

        world.audio = &GameSound<JungleAudioController>(engine, root, "JungleAudioController", Theme());
        world.audio->gainSfx = {Pop(), 0.8f};
        world.audio->negativeSfx = {Thud(), 1.0f};

        const auto pieces = AddMatchPieces<JungleGameController>(engine, root, "JungleMatch", "JungleGameController");
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        // The spawner and the river are made earlier in this builder, apart from the match pieces,
        // so the controller is given both by hand.
        world.controller->itemsHandler = spawner;
        world.controller->riverHandler = river;
    }});
    return world;
}

}  // namespace

// The order is fixed by what each step needs: the screens take the world's audio, and the entry
// object takes the world's pieces as well as the screens' ui.
void BuildJungleScene(Engine& engine) {
    const World world = BuildWorld(engine);
    const GameScreens<JungleTypes> screens = BuildGameScreens<JungleTypes>(
        engine, *world.audio,
        {.title = "Jungle",
         .accent = Color::Hex(0x3FA34D),
         .endLines = {end_lines::Score(), end_lines::BiggestSerie(),
                      end_lines::Accuracy<JungleStats>(&JungleStats::CollectAccuracyPercentage)}});
    AddEntryObject<JungleManager>(engine, *world.controller,
                                  {.match = *world.match,
                                   .player = *world.player,
                                   .arena = *world.arena,
                                   .ui = screens.ui,
                                   .audio = *world.audio,
                                   .items = world.items});
}

}  // namespace ruvo
