/*
 * Builds the match's UI tree in code: a canvas holding the HUD, its pause and end screens, and the
 * menu. Small helpers each make an object with its rect, picture, text or button, and the Build
 * functions combine them into displays and hand back the behaviour component, whose references
 * BuildMatchScreens stores in MatchUI and UIHelper. Animator controllers only name states and
 * triggers, while StatePose supplies the look of a state, so the two must use the same state names
 * and lengths. Creation order matters, because siblings made later are meant to be painted over
 * earlier ones and take clicks before them.
 */
#include "presentation/MatchScreens.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/audio/AudioController.h"
#include "presentation/hud/AnnouncementUI.h"
#include "presentation/hud/MatchUI.h"
#include "presentation/hud/ScoreUI.h"
#include "presentation/hud/SerieScoreUI.h"
#include "presentation/hud/TimerUI.h"
#include "presentation/look/HudArt.h"
#include "presentation/scenery/StatePose.h"
#include "presentation/screens/MatchEndUI.h"
#include "presentation/screens/MatchPauseUI.h"
#include "presentation/screens/MenuUI.h"
#include "presentation/screens/MuteButton.h"
#include "presentation/UIHelper.h"

namespace ruvo {

namespace {

// ---- Animations of the displays ---------------------------------------------------------

using namespace animator_sheet;

// One bool drives both directions, so the timer needs no separate trigger to calm down again. The
// 0.5 of Hurry equals the period of the curve in Hurrying; change the two together.
std::shared_ptr<const AnimatorController> TimerAnimations() {
    using Kind = AnimatorCondition::Kind;
    return Animations("timer", {Parameter(TimerUI::kInHurry, AnimatorParameter::Type::Bool)},
                      {Looping("Calm"), Looping("Hurry", 0.5f)},
                      {On(Kind::If, TimerUI::kInHurry, "Calm", "Hurry"), On(Kind::IfNot, TimerUI::kInHurry, "Hurry", "Calm")});
}

// Glong and Pulse both name Idle as the state that follows them. Their 0.3 is also the length of
// the curves BuildSerie gives them, so a longer swell needs both numbers changed.
std::shared_ptr<const AnimatorController> SerieAnimations() {
    return Animations("series", {Trigger(SerieScoreUI::kGlong), Trigger(SerieScoreUI::kPulse)},
                      {Looping("Idle"), Once("Glong", 0.3f, "Idle"), Once("Pulse", 0.3f, "Idle")},
                      {OnTrigger(SerieScoreUI::kGlong, "Glong"), OnTrigger(SerieScoreUI::kPulse, "Pulse")});
}

// Both states loop, so the notice stays shown or hidden until the opposite trigger comes. The
// triggers are named by SerieScoreUI, but this controller runs on the notice's own animator, apart
// from the one that pops the count.
std::shared_ptr<const AnimatorController> NoticeAnimations() {
    return Animations("congratulations", {Trigger(SerieScoreUI::kShowNotice), Trigger(SerieScoreUI::kHideNotice)},
                      {Looping("Hidden"), Looping("Shown")},
                      {OnTrigger(SerieScoreUI::kShowNotice, "Shown"), OnTrigger(SerieScoreUI::kHideNotice, "Hidden")});
}

// Show leads on to Shown by itself, and no transition here leads back to Idle. The 0.4 matches the
// fade that AnnouncementTemplate sets for Show.
std::shared_ptr<const AnimatorController> AnnouncementAnimations() {
    return Animations("announcement", {Trigger(AnnouncementUI::kShow)},
                      {Looping("Idle"), Once("Show", 0.4f, "Shown"), Looping("Shown")},
                      {OnTrigger(AnnouncementUI::kShow, "Show")});
}

// ---- How the animators' states look -------------------------------------------------------

// The scale swelling to `peak` and back to 1, `beats` times within `seconds`.
AnimationCurve Pop(float seconds, float peak, int beats = 1) {
    // The opening key at scale 1 is added once, outside the loop. Each beat then adds just its
    // peak and its end, since that end is also the start of the next beat and a second key there
    // would repeat the time.
    std::vector<Keyframe> keys{{0.0f, 1.0f, 0.0f, 0.0f}};
    // Needs at least one beat. Pop(0.3, 1.3, 2) has beats of 0.15 s, so its keys are 1 at 0, 1.3
    // at 0.075, 1 at 0.15, 1.3 at 0.225 and 1 at 0.3.
    const float beat = seconds / static_cast<float>(beats);
    for (int i = 0; i < beats; ++i) {
        const float start = beat * static_cast<float>(i);
        keys.push_back({start + 0.5f * beat, peak, 0.0f, 0.0f});
        keys.push_back({start + beat, 1.0f, 0.0f, 0.0f});
    }
    return AnimationCurve(std::move(keys));
}

// Shows `poses` (state name, pose) of `animator`'s states on `shown`.
void PoseStates(GameObject& shown, Animator& animator, std::vector<std::pair<std::string, Pose>> poses) {
    // The pose goes on `shown`, which need not be the animator's own object: the timer and the
    // series keep their animator on the panel while only the text inside it moves.
    auto& pose = shown.AddComponent<StatePose>();
    pose.animator = animator;
    // The names must be spelled exactly as in the animator's controller. States without an entry,
    // such as Calm or Idle, are simply given no pose.
    for (auto& [state, look] : poses) pose.SetPose(std::move(state), std::move(look));
}

// The time beats while it hurries.
Pose Hurrying() {
    Pose pose;
    pose.scale = Pop(0.5f, 1.2f);
    // The curve is a single beat of 0.5 s, so it has to repeat for as long as the state lasts. It
    // begins and ends at 1, so the repeats join without a jump.
    pose.scale.postWrapMode = WrapMode::Loop;
    return pose;
}

// For states that play once: the wrap mode is left alone, and the curve ends at scale 1, so the
// text is back at its normal size when the state is over.
Pose Popping(float seconds, float peak, int beats) {
    Pose pose;
    pose.scale = Pop(seconds, peak, beats);
    return pose;
}

// Fades in from `fromScale` down to full size, or out.
Pose FadingIn(float seconds, float fromScale) {
    Pose pose;
    // Both curves last `seconds`, so full opacity and full size are reached together. With (0.2,
    // 1.25) the element shrinks from 1.25 to 1 while its alpha rises from 0 to 1.
    pose.alpha = AnimationCurve::EaseInOut(0.0f, 0.0f, seconds, 1.0f);
    pose.scale = AnimationCurve::EaseInOut(0.0f, fromScale, seconds, 1.0f);
    return pose;
}

// Sets no scale curve, so unlike the fade in, this one is not given a change of size.
Pose FadingOut(float seconds) {
    Pose pose;
    pose.alpha = AnimationCurve::EaseInOut(0.0f, 1.0f, seconds, 0.0f);
    return pose;
}

// ---- Layout ------------------------------------------------------------------------------

// Where an element hangs in its parent, in canvas units of a 1920 × 1080 layout.
struct Place {
    // Serves as both anchors and as the pivot, so {0, 1} puts the element's own top-left corner at
    // the parent's top-left corner, moved by `position`. With y up, a negative y moves down from a
    // top anchor.
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
};

constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kTop{0.5f, 1.0f};

GameObject& Element(Engine& engine, std::string name, GameObject& parent, const Place& place) {
    GameObject& o = engine.CreateObject(std::move(name), &parent.transform());
    auto& rect = o.AddComponent<ui::RectTransform>();
    // Equal anchors pin a point, which makes sizeDelta the whole size. In a parent 1080 high, the
    // score panel at (28, -28) with size 330 × 96 spans x 28 to 358 and y 956 to 1052; the series
    // panel at -136 has its top at 944, 12 units below it.
    rect.anchorMin = rect.anchorMax = rect.pivot = place.anchor;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return o;
}

// Fills the whole parent.
GameObject& Stretched(Engine& engine, std::string name, GameObject& parent) {
    GameObject& o = engine.CreateObject(std::move(name), &parent.transform());
    auto& rect = o.AddComponent<ui::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // The size is counted beyond the anchors' span, so it must be zeroed: the default of 100 × 100
    // would make the element 100 units wider and higher than its parent.
    rect.sizeDelta = {0.0f, 0.0f};
    return o;
}

// A null `art` gives a plain rectangle of `color`, and the default white leaves an art's own
// colours as they are. An Image catches clicks from the start, so a picture that must let them
// through needs raycastTarget cleared by the caller.
ui::Image& Picture(GameObject& o, const Art* art, Color color = Color::White()) {
    auto& image = o.AddComponent<ui::Image>();
    image.sprite = art;
    image.color = color;
    return image;
}

// Text does not catch clicks, so a line laid over a button's face leaves the click to the picture
// under it.
ui::Text& Line(Engine& engine, std::string name, GameObject& parent, const Place& place, float fontSize,
           std::string text = {}, TextAlign align = TextAlign::Center) {
    GameObject& o = Element(engine, std::move(name), parent, place);
    auto& line = o.AddComponent<ui::Text>();
    line.text = std::move(text);
    line.fontSize = fontSize;
    line.alignment = align;
    line.bold = true;
    return line;
}

ui::Button& LabelledButton(Engine& engine, std::string name, GameObject& parent, const Place& place, ui::ButtonRole role,
                       std::string label, Color accent) {
    GameObject& o = Element(engine, std::move(name), parent, place);
    Picture(o, &hud_art::kButtonFace, accent);
    auto& button = o.AddComponent<ui::Button>();
    button.role = role;
    // The label is a child of the button, so it moves and scales with the face. It has the full
    // size of the button and sits 4 units above its middle.
    Line(engine, "Label", o, {{0.5f, 0.5f}, {0.0f, 4.0f}, place.size}, 48.0f, std::move(label));
    return button;
}

ui::Button& IconButton(Engine& engine, std::string name, GameObject& parent, const Place& place, ui::ButtonRole role,
                   const Art* icon) {
    GameObject& o = Element(engine, std::move(name), parent, place);
    // The icon stays square in the middle of the rect, but the whole rect still takes clicks.
    Picture(o, icon).preserveAspect = true;
    auto& button = o.AddComponent<ui::Button>();
    button.role = role;
    return button;
}

// A dim layer over the game that takes every click not meant for its screen.
void Backdrop(Engine& engine, GameObject& screen, float alpha) {
    // Call it before adding anything else to the screen; made later, it would cover the screen's
    // own buttons and take their clicks. How faint `alpha` is makes no difference to the clicks it
    // catches.
    Picture(Stretched(engine, "Backdrop", screen), nullptr, Color{0.0f, 0.0f, 0.0f, alpha});
}

TimerUI& BuildTimer(Engine& engine, GameObject& hud) {
    GameObject& o = Element(engine, "Timer", hud, {kTop, {0.0f, -28.0f}, {250.0f, 96.0f}});
    Picture(o, &hud_art::kTimerPanel);
    auto& timer = o.AddComponent<TimerUI>();
    timer.timeText = Line(engine, "TimeText", o, {{0.5f, 0.5f}, {0.0f, 0.0f}, {250.0f, 96.0f}}, 64.0f);
    Animator& animator = o.AddComponent<Animator>(TimerAnimations());
    timer.animator = animator;
    // Reads timeText, so the line must already have been made and stored.
    PoseStates(timer.timeText->gameObject(), animator, {{"Hurry", Hurrying()}});
    return timer;
}

ScoreUI& BuildScore(Engine& engine, GameObject& hud) {
    GameObject& o = Element(engine, "Score", hud, {kTopLeft, {28.0f, -28.0f}, {330.0f, 96.0f}});
    Picture(o, &hud_art::kScorePanel);
    auto& score = o.AddComponent<ScoreUI>();
    GameObject& basic = Element(engine, "ScoreIconBasic", o, {{0.0f, 0.5f}, {14.0f, 0.0f}, {72.0f, 72.0f}});
    Picture(basic, &hud_art::kStarArt).preserveAspect = true;
    GameObject& reps = Element(engine, "ScoreIconRepCount", o, {{0.0f, 0.5f}, {14.0f, 0.0f}, {72.0f, 72.0f}});
    Picture(reps, &hud_art::kRepetitionArt).preserveAspect = true;
    // The two icons share one place in the panel, so only one may be active at a time; the basic
    // one is shown at the start.
    reps.SetActive(false);
    score.scoreImgBasic = basic;
    score.scoreImgRepCount = reps;
    // Right-aligned 20 units from the panel's right edge, so the digits grow leftwards. In the
    // 330-wide panel the line covers x 90 to 310, just clear of the icons, which end at 86.
    score.scoreText = Line(engine, "ScoreText", o, {{1.0f, 0.5f}, {-20.0f, 0.0f}, {220.0f, 96.0f}}, 60.0f, "0000",
                           TextAlign::Right);
    return score;
}

SerieScoreUI& BuildSerie(Engine& engine, GameObject& hud, Color accent) {
    GameObject& o = Element(engine, "Serie", hud, {kTopLeft, {28.0f, -136.0f}, {200.0f, 84.0f}});
    Picture(o, &hud_art::kSeriePanel);
    auto& serie = o.AddComponent<SerieScoreUI>();
    Line(engine, "SerieLabel", o, {{0.0f, 0.5f}, {18.0f, 0.0f}, {70.0f, 84.0f}}, 46.0f, "x", TextAlign::Left);
    serie.scoreText = Line(engine, "SerieCount", o, {{1.0f, 0.5f}, {-18.0f, 0.0f}, {120.0f, 84.0f}}, 56.0f, "0",
                           TextAlign::Right);
    Animator& animator = o.AddComponent<Animator>(SerieAnimations());
    serie.animator = animator;
    PoseStates(serie.scoreText->gameObject(), animator,
               {{"Glong", Popping(0.3f, 1.35f, 1)}, {"Pulse", Popping(0.3f, 1.3f, 2)}});

    // Hung from the panel's bottom-left corner by its own bottom-left: it spans y -70 to -10, so
    // it lies 10 units below the panel. Its width of 420 is exactly the 320 of the text plus the
    // 100 of the score.
    GameObject& notice = Element(engine, "Congratulations", o, {{0.0f, 0.0f}, {0.0f, -70.0f}, {420.0f, 60.0f}});
    serie.notifyCongratsText =
        Line(engine, "CongratsText", notice, {{0.0f, 0.5f}, {0.0f, 0.0f}, {320.0f, 60.0f}}, 44.0f, {}, TextAlign::Left);
    serie.notifyScoreText =
        Line(engine, "CongratsScore", notice, {{1.0f, 0.5f}, {0.0f, 0.0f}, {100.0f, 60.0f}}, 44.0f, {}, TextAlign::Right);
    serie.notifyCongratsText->color = accent;
    serie.notifyScoreText->color = accent;
    Animator& noticeAnimator = notice.AddComponent<Animator>(NoticeAnimations());
    serie.noticeAnimator = noticeAnimator;
    PoseStates(notice, noticeAnimator, {{"Shown", FadingIn(0.2f, 1.25f)}, {"Hidden", FadingOut(0.3f)}});
    return serie;
}

Template AnnouncementTemplate() {
    return {"Announcement", [](GameObject& root) {
                // Taken from the new root rather than captured: MatchUI keeps this template, so
                // its function can run after the builder has returned and must hold no references
                // to the builder's locals.
                Engine& engine = root.engine();
                auto& rect = root.AddComponent<ui::RectTransform>();
                rect.anchoredPosition = {0.0f, 120.0f};
                rect.sizeDelta = {1400.0f, 160.0f};
                auto& announcement = root.AddComponent<AnnouncementUI>();
                announcement.txt = Line(engine, "Text", root, {{0.5f, 0.5f}, {0.0f, 0.0f}, {1400.0f, 160.0f}}, 110.0f);
                Animator& animator = root.AddComponent<Animator>(AnnouncementAnimations());
                announcement.animator = animator;
                PoseStates(root, animator, {{"Show", FadingIn(0.4f, 1.5f)}});
            }};
}

MatchPauseUI& BuildPauseScreen(Engine& engine, GameObject& hud, Color accent) {
    GameObject& screen = Stretched(engine, "PauseScreen", hud);
    // Dim but click-through: the pause button above stays in reach to resume.
    Picture(Stretched(engine, "Shade", screen), nullptr, Color{0.0f, 0.0f, 0.0f, 0.45f}).raycastTarget = false;
    GameObject& panel = Element(engine, "Panel", screen, {{0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 460.0f}});
    Picture(panel, &hud_art::kDialogPanel);
    Line(engine, "Title", panel, {kTop, {0.0f, -40.0f}, {700.0f, 110.0f}}, 90.0f, "Paused");
    auto& pause = screen.AddComponent<MatchPauseUI>();
    // The distance between the middles of the two buttons below, at -170 and 170. Each is 300
    // wide, which leaves 40 between them; keep the three numbers in step.
    pause.buttonSpacing = 340.0f;
    pause.endGameBtn = LabelledButton(engine, "EndButton", panel, {{0.5f, 0.0f}, {-170.0f, 60.0f}, {300.0f, 120.0f}},
                                      ui::ButtonRole::End, "End", accent);
    pause.redoBtn = LabelledButton(engine, "RedoButton", panel, {{0.5f, 0.0f}, {170.0f, 60.0f}, {300.0f, 120.0f}},
                                   ui::ButtonRole::Redo, "Redo", accent);
    screen.SetActive(false);
    return pause;
}

MatchEndUI& BuildEndScreen(Engine& engine, GameObject& hud, const ScreensLook& look) {
    GameObject& screen = Stretched(engine, "EndScreen", hud);
    Backdrop(engine, screen, 0.55f);
    GameObject& panel = Element(engine, "Panel", screen, {{0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 620.0f}});
    Picture(panel, &hud_art::kDialogPanel);
    auto& end = screen.AddComponent<MatchEndUI>();
    end.lines = look.endLines;
    end.panel = panel.GetComponent<ui::RectTransform>();
    // Adds up from the panel's bottom as 60 of margin, 120 of button and 90 of gap, so it must
    // follow any change to the buttons' place or height below.
    end.buttonsHeight = 270.0f;  // a gap, the buttons and the margin under them
    end.marginHeight = 70.0f;
    // The first line is the headline; the others follow in smaller type.
    for (std::size_t i = 0; i < look.endLines.size(); ++i) {
        const bool headline = i == 0;
        // The tops go -60, -180, -270 and so on. `i - 1` is evaluated only for i of 1 or more; at
        // 0 the unsigned subtraction would wrap to a huge number.
        const float top = headline ? -60.0f : -180.0f - 90.0f * static_cast<float>(i - 1);
        // One text is added per entry of endLines, in the same order, so an index means the same
        // line in both. They start out empty.
        end.lineTexts.push_back(Line(engine, "Line" + std::to_string(i), panel,
                                     {kTop, {0.0f, top}, {840.0f, headline ? 110.0f : 80.0f}}, headline ? 90.0f : 60.0f));
    }
    end.backBtn = LabelledButton(engine, "BackButton", panel, {{0.5f, 0.0f}, {-190.0f, 60.0f}, {320.0f, 120.0f}},
                                 ui::ButtonRole::Back, "Back", look.accent);
    end.redoBtn = LabelledButton(engine, "RedoButton", panel, {{0.5f, 0.0f}, {190.0f, 60.0f}, {320.0f, 120.0f}},
                                 ui::ButtonRole::Redo, "Redo", look.accent);
    screen.SetActive(false);
    return end;
}

// Unlike the pause and end screens, this one is left active, so the menu is what shows first.
MenuUI& BuildMenu(Engine& engine, GameObject& canvas, const ScreensLook& look) {
    GameObject& screen = Stretched(engine, "Menu", canvas);
    Backdrop(engine, screen, 0.35f);
    Line(engine, "Title", screen, {{0.5f, 0.5f}, {0.0f, 80.0f}, {1600.0f, 200.0f}}, 150.0f, look.title);
    auto& menu = screen.AddComponent<MenuUI>();
    menu.playBtn = LabelledButton(engine, "PlayButton", screen, {{0.5f, 0.5f}, {0.0f, -140.0f}, {360.0f, 130.0f}},
                                  ui::ButtonRole::Play, "Play", look.accent);
    return menu;
}

}  // namespace

MatchScreens BuildMatchScreens(Engine& engine, AudioController& audio, const ScreensLook& look,
                               const ScreenTypes& types) {
    // Built as one template, so every component wakes once the whole tree and its references
    // are in place, whether or not a scene is being built.
    MatchScreens built;
    // Captures by reference, including `built`, which is sound because the template is a local
    // that is instantiated below, before this function returns.
    const Template screens{"Canvas", [&](GameObject& root) {
        root.AddComponent<ui::Canvas>();
        root.AddComponent<ui::RectTransform>();

        // The HUD: announcements first (under everything), the displays, then the screens on top.
        GameObject& hud = Stretched(engine, "MatchUI", root);
        MatchUI& matchUI = types.addMatchUI(hud);
        Stretched(engine, "Announcements", hud);
        matchUI.timerUI = BuildTimer(engine, hud);
        matchUI.scoreUI = BuildScore(engine, hud);
        matchUI.serieScoreUI = BuildSerie(engine, hud, look.accent);
        matchUI.announcementTemplate = AnnouncementTemplate();
        matchUI.pauseUI = BuildPauseScreen(engine, hud, look.accent);
        // The mute and pause buttons come after the pause screen and before the end screen. They
        // therefore lie above the pause shade and can still be clicked, while the end screen's
        // backdrop covers them.
        ui::Button& mute = IconButton(engine, "MuteButton", hud, {kTopRight, {-150.0f, -28.0f}, {100.0f, 100.0f}},
                                  ui::ButtonRole::Mute, &hud_art::kSoundOnArt);
        // Sits on the same object as the button and its Image. The icon made above is the same art
        // as unmuteSprite, so the button starts with the sound-on picture.
        auto& picture = mute.gameObject().AddComponent<MuteButton>();
        picture.muteSprite = &hud_art::kSoundOffArt;
        picture.unmuteSprite = &hud_art::kSoundOnArt;
        matchUI.muteBtn = mute;
        matchUI.pauseBtn = IconButton(engine, "PauseButton", hud, {kTopRight, {-28.0f, -28.0f}, {100.0f, 100.0f}},
                                      ui::ButtonRole::Pause, &hud_art::kPauseArt);
        matchUI.audioController = audio;
        MatchEndUI& endScreen = BuildEndScreen(engine, hud, look);
        matchUI.matchEndUi = endScreen;
        // Hides the displays and both screens with them. The menu hangs from the canvas root
        // instead, so it is unaffected.
        hud.SetActive(false);

        MenuUI& menu = BuildMenu(engine, root, look);
        // Added to the root, which stays active while the HUD is hidden.
        UIHelper& helper = types.addUIHelper(root);
        helper.matchUI = matchUI;
        helper.menuUI = menu;
        built = {&helper, &matchUI, &endScreen};
    }};
    engine.Instantiate(screens);
    return built;
}

}  // namespace ruvo
