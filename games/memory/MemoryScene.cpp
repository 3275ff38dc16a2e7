// The Memory scene, as a level designer's sheet: the view and the arena, the table, the card
// template and the face pool, the cursor and its gauge, the dealer, the sounds, the match pieces
// and the screens.
#include "games/memory/MemoryScene.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/memory/MemoryArt.h"
#include "games/memory/MemoryAudioController.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryCardsLayout.h"
#include "games/memory/MemoryCursorFxHandler.h"
#include "games/memory/MemoryGameController.h"
#include "games/memory/MemoryItemsHandler.h"
#include "games/memory/MemoryManager.h"
#include "games/memory/MemoryMatch.h"
#include "games/memory/MemoryMatchUI.h"
#include "games/memory/MemoryPlayerController.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/audio/Melody.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/Poses.h"
#include "presentation/scenery/SceneKit.h"
#include "presentation/scenery/StatePose.h"

namespace ruvo {

namespace {

using namespace memory_art;

// ---- The view and the arena ----------------------------------------------------------------
// The grid fills a 20 × 11 arena a little below the middle; the view is 13 high, so the band
// above the grid is left to the HUD's score and buttons.
constexpr Vec2 kArenaSize{20.0f, 11.0f};
constexpr float kArenaY = -0.8f;
constexpr float kCameraHalfHeight = 6.5f;
constexpr Color kFelt = Color::Hex(0x1E5631);
// The whole arena always shows: a narrower screen gets bars above and below a 16:9 picture; a
// wider one sees more of the table, up to 2:1.
// The table covers the widest view.
constexpr float kTableScale = 2.0f * (2.0f * kCameraHalfHeight) / kBackgroundSize.x;

// ---- The cards ------------------------------------------------------------------------------------
// The shine of a pair: a quick golden puff around the card.
constexpr BurstStyle kShineStyle{
    .duration = 0.8f, .lifetime = 0.8f, .speed = 2.2f, .size = kShineSize.x, .sortingOrder = kEffectOrder};
constexpr Color kShineColor = Color::Hex(0xFFE9A8);
constexpr int kShineParticles = 18;

// ---- The cursor -------------------------------------------------------------------------------------
// Its trigger is small, so it is over one card at a time: the narrowest gap between two cards
// is about 0.32 (the 2 × 5 grid side by side, 0.33 for 4 × 4 one above the other).
constexpr float kCursorTriggerRadius = 0.1f;
// The gauge's disc grows from a dot to the ring's opening while a card opens.
constexpr float kGaugeEmptyScale = 0.15f;
constexpr float kGaugeFullScale = 1.0f;

// ---- Sounds ----------------------------------------------------------------------------------------------

// A calm loop in F major for thinking: a sine tune over a soft triangle bass, 16 beats at 96 per
// minute.
std::shared_ptr<const AudioClip> Theme() {
    constexpr float F4 = 349.2f, G4 = 392.0f, A4 = 440.0f, C5 = 523.3f, D5 = 587.3f;
    constexpr float F2 = 87.3f, D3 = 146.8f, A2 = 110.0f, C3 = 130.8f;
    std::vector<Tone> tones = Melody({{A4, 0, 1}, {C5, 1, 1}, {A4, 2, 1}, {G4, 3, 1},
                                      {F4, 4, 2}, {G4, 6, 2},
                                      {A4, 8, 1}, {D5, 9, 1}, {C5, 10, 1}, {A4, 11, 1},
                                      {G4, 12, 3}, {F4, 15, 1}},
                                     0.625f, Tone::Wave::Sine, 0.3f);
    const std::vector<Tone> bass = Melody({{F2, 0, 4}, {D3, 4, 4}, {A2, 8, 4}, {C3, 12, 4}}, 0.625f,
                                          Tone::Wave::Triangle, 0.25f);
    tones.insert(tones.end(), bass.begin(), bass.end());
    return std::make_shared<const AudioClip>("memory theme", std::move(tones));
}

// A bright two-note chime for a pair: a fifth up, the second note ringing on.
std::shared_ptr<const AudioClip> PairChime() {
    return std::make_shared<const AudioClip>(
        "pair", Melody({{1046.5f, 0, 1}, {1568.0f, 1, 3}}, 0.07f, Tone::Wave::Sine, 0.45f));
}

// A soft low knock for a wrong pair: a short sine falling in pitch, with a breath of low noise.
std::shared_ptr<const AudioClip> Bonk() {
    Tone knock = Glide(Tone::Wave::Sine, 0.0f, 0.22f, 220.0f, 130.0f, 0.45f);
    knock.release = 0.12f;
    const Tone thud = Glide(Tone::Wave::Noise, 0.0f, 0.08f, 400.0f, 400.0f, 0.12f);
    return std::make_shared<const AudioClip>("wrong pair", std::vector<Tone>{knock, thud});
}

// ---- Builders ---------------------------------------------------------------------------------------------

// The card's states: at rest, shaking its head at a wrong pair (then back at rest), vanishing
// once paired (and staying gone).
std::shared_ptr<const AnimatorController> CardAnimations() {
    using namespace animator_sheet;
    return Animations("card", {Trigger(MemoryCard::kShakeTrigger), Trigger(MemoryCard::kVanishTrigger)},
                      {Looping("Idle"), Once("Shake", poses::kShakeSeconds, "Idle"), Once("Vanish", poses::kVanishSeconds)},
                      {OnTrigger(MemoryCard::kVanishTrigger, "Vanish"), OnTrigger(MemoryCard::kShakeTrigger, "Shake")});
}

Template CardTemplate(Engine& engine) {
    return {"MemoryCard", [&engine, animations = CardAnimations()](GameObject& root) {
                GameObject& face = Child(engine, "Face", root, {0.0f, 0.0f});
                auto& faceBackground = Picture(face, &kCardFace, kCardSize, kCardFaceOrder);
                GameObject& icon = Child(engine, "Icon", root, {0.0f, 0.0f});
                auto& iconRenderer = Picture(icon, nullptr, kFaceIconSize, kCardIconOrder);
                GameObject& back = Child(engine, "Back", root, {0.0f, 0.0f});
                auto& backRenderer = Picture(back, &kCardBack, kCardSize, kCardBackOrder);
                GameObject& shine = Child(engine, "Shine", root, {0.0f, 0.0f});
                auto& shineFx = Burst(shine, kShine, kShineColor, kShineParticles, kShineStyle);

                auto& trigger = root.AddComponent<BoxCollider2D>(kCardSize);
                trigger.SetTrigger(true);
                auto& animator = root.AddComponent<Animator>();
                animator.SetController(animations);
                auto& pose = root.AddComponent<StatePose>();
                pose.animator = animator;
                pose.SetPose("Shake", poses::Shake());
                pose.SetPose("Vanish", poses::Vanish());

                auto& card = root.AddComponent<MemoryCard>();
                card.animator = animator;
                card.backRenderer = backRenderer;
                card.backSprite = &kCardBack;
                card.backHoveredSprite = &kCardBackHovered;
                card.faceBackground = faceBackground;
                card.faceIcon = iconRenderer;
                card.shineFx = shineFx;
                card.triggerBox = trigger;
            }};
}

std::shared_ptr<const AnimatorController> CursorAnimations() {
    return animator_sheet::Animations("cursor", {}, {animator_sheet::Looping("Idle")}, {});
}

struct World {
    Arena* arena = nullptr;
    MemoryPlayerController* cursor = nullptr;
    MemoryAudioController* audio = nullptr;
    MemoryMatch* match = nullptr;
    MemoryGameController* controller = nullptr;
};

World BuildWorld(Engine& engine, std::vector<MemoryCardInfo> faces) {
    World world;
    engine.Instantiate(Template{"Memory", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kFelt);

        GameObject& table = Child(engine, "Table", root, {0.0f, 0.0f});
        Picture(table, &kBackground, kBackgroundSize * kTableScale, kBackgroundOrder);

        // The arena holds the grid (the dealer's container) and the cursor.
        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, kArenaY});
        world.arena = &arenaObject.AddComponent<Arena>();
        world.arena->size = kArenaSize;

        GameObject& cursorObject = Child(engine, "MemoryCursor", arenaObject, {0.0f, 0.0f});
        cursorObject.SetTag(MemoryPlayerController::kTag);
        Picture(cursorObject, &kCursor, kCursorSize, kCursorOrder);
        cursorObject.AddComponent<CircleCollider2D>(kCursorTriggerRadius).SetTrigger(true);
        GameObject& gauge = Child(engine, "Gauge", cursorObject, {0.0f, 0.0f});
        Picture(gauge, &kGaugeDisc, kGaugeSize, kGaugeOrder);
        gauge.transform().SetLocalScale(Vec3(kGaugeEmptyScale));
        auto& gaugeFx = cursorObject.AddComponent<MemoryCursorFxHandler>();
        gaugeFx.innerCircle = gauge;
        gaugeFx.minInnerCircleScaleSize = kGaugeEmptyScale;
        gaugeFx.maxInnerCircleScaleSize = kGaugeFullScale;
        auto& cursorAnimator = cursorObject.AddComponent<Animator>();
        cursorAnimator.SetController(CursorAnimations());
        world.cursor = &cursorObject.AddComponent<MemoryPlayerController>();
        world.cursor->anim = cursorAnimator;
        world.cursor->cursorFx = gaugeFx;

        auto& dealer = Child(engine, "MemoryItemsHandler", root, {0.0f, 0.0f}).AddComponent<MemoryItemsHandler>();
        dealer.cardTemplate = CardTemplate(engine);
        dealer.allCards = std::move(faces);

        // The sounds: the theme's player and the clips, at their volumes against the theme.
        world.audio = &GameSound<MemoryAudioController>(engine, root, "MemoryAudioController", Theme());
        world.audio->gainSfx = {PairChime(), 0.9f};
        world.audio->negativeSfx = {Bonk(), 0.8f};

        // The match and its statistics, and the controller that runs them.
        const auto pieces =
            AddMatchPieces<MemoryGameController>(engine, root, "MemoryMatch", "MemoryGameController");
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        world.controller->itemsHandler = dealer;
    }});
    return world;
}

}  // namespace

std::vector<MemoryCardInfo> MemoryFacePool() {
    std::vector<MemoryCardInfo> pool;
    for (const Face& face : kFaces) pool.push_back({face.bgColor, face.art});
    return pool;
}

void CheckMemoryFacePool(const std::vector<MemoryCardInfo>& faces) {
    const auto needed = static_cast<std::size_t>(kLargestMemoryCardsLayout.pairs());
    if (faces.size() < needed)
        throw std::invalid_argument("the Memory face pool holds " + std::to_string(faces.size()) +
                                    " faces; the largest grid needs " + std::to_string(needed));
    std::set<std::string_view> names;
    for (const MemoryCardInfo& face : faces) {
        if (face.Name().empty()) throw std::invalid_argument("a Memory face has no picture");
        if (!names.insert(face.Name()).second)
            throw std::invalid_argument("two Memory faces share the picture '" + std::string(face.Name()) + "'");
    }
}

void BuildMemoryScene(Engine& engine) { BuildMemorySceneWith(engine, MemoryFacePool()); }

void BuildMemorySceneWith(Engine& engine, std::vector<MemoryCardInfo> faces) {
    CheckMemoryFacePool(faces);
    const World world = BuildWorld(engine, std::move(faces));
    const GameScreens<MemoryTypes> screens = BuildGameScreens<MemoryTypes>(
        engine, *world.audio,
        {.title = "Memory",
         .accent = Color::Hex(0x7B61FF),
         .endLines = {end_lines::Score(), end_lines::BiggestSerie()}});

    // The cards are dealt into the arena: it is the items container too.
    AddEntryObject<MemoryManager>(engine, *world.controller,
                                  {.match = *world.match,
                                   .player = *world.cursor,
                                   .arena = *world.arena,
                                   .ui = screens.ui,
                                   .audio = *world.audio,
                                   .items = &world.arena->gameObject()});
}

}  // namespace ruvo
