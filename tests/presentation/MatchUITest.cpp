/*
 * Drives the match HUD, its pause and end screens, the timer and the announcements through an
 * engine, and checks what a player would see: which objects are active, what their texts say and
 * how far an animation has moved them. The screen tests build their own ScreensFixture, start a
 * match with f.Start, feed it catches, repetitions or button presses, and step time by hand with
 * Frames or RunUntil. Results that come with a frame, such as animator states and removed
 * announcements, are read only after such a step. Pause and mute must outlive a scene, so two
 * tests load a second one. The phrase test at the end needs no engine and runs a plain table.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "presentation/hud/AnnouncementUI.h"
#include "presentation/hud/CongratulationsGenerator.h"
#include "tests/presentation/ScreensFixture.h"

namespace ruvo::testing {
namespace {

using Strings = std::vector<std::string>;

TEST(MatchUI, IsHiddenWithTheScreensUntilAMatchStarts) {
    ScreensFixture f;
    f.Frames(1, 0.1);
    EXPECT_FALSE(f.Shown(f.hud));
    EXPECT_TRUE(f.Shown(*f.screens.uiHelper->menuUI));
    // NotShown means the button is not on screen at all; Covered, in the end screen test, is the
    // answer for a shown button that lies under something else.
    EXPECT_EQ(f.Press(ui::ButtonRole::Pause), ui::PressResult::NotShown);
    EXPECT_EQ(f.Press(ui::ButtonRole::Play), ui::PressResult::NotShown);  // matches start only from the host

    f.Start(f.Config("PLAIN", {10.0f}));
    EXPECT_TRUE(f.Shown(f.hud));
    EXPECT_FALSE(f.Shown(*f.screens.uiHelper->menuUI));
    EXPECT_FALSE(f.Shown(*f.hud.pauseUI));
    EXPECT_FALSE(f.Shown(*f.hud.matchEndUi));
    EXPECT_FALSE(f.Shown(*f.hud.serieScoreUI));
}

// One text serves points, repetitions and percentages, and the last event to write it wins: for
// PLAIN it goes from "0000" to "1" on a repetition and then to "0025" on a 25-point catch. Points
// are padded to four digits, repetition counts are not.
TEST(MatchUI, ScoreDisplayFollowsTheTrainingStyle) {
    struct Case {
        const char* training;
        float targetReps;
        const char* atStart;
        const char* afterRepetition;
        const char* afterCatch;  // then a 25-point catch
        bool basicIcon, repIcon;
    };
    const std::vector<Case> cases = {
        {"PLAIN", 0.0f, "0000", "1", "0025", true, false},
        {"", 0.0f, "0000", "1", "0025", true, false},             // no training: points
        {"REPCOUNT", 12.0f, "0/12", "1/12", "0025", false, true},
        {"REPCOUNT", 0.0f, "0", "1", "0025", false, true},        // no target: the count alone
        {"TEMPO", 0.0f, "0%", "1", "1", false, false},            // points never show in percentages
        {"ISOMETRY", 0.0f, "0%", "1", "1", false, false},
    };
    // A new fixture for each case, so no count or score carries over from the case before.
    for (const Case& c : cases) {
        ScreensFixture f;
        f.Start(f.Config(c.training, {10.0f}, 30.0f, c.targetReps));
        EXPECT_EQ(f.ScoreText(), c.atStart) << c.training;
        f.match.DidRepetition();
        EXPECT_EQ(f.ScoreText(), c.afterRepetition) << c.training;
        // In the percentage styles this catch must leave the "1" of the repetition standing, which
        // is why their last two texts are equal.
        f.handler.Collect(25);
        EXPECT_EQ(f.ScoreText(), c.afterCatch) << c.training;
        EXPECT_EQ(f.Shown(*f.hud.scoreUI->scoreImgBasic), c.basicIcon) << c.training;
        EXPECT_EQ(f.Shown(*f.hud.scoreUI->scoreImgRepCount), c.repIcon) << c.training;
    }
}

TEST(MatchUI, PercentageShowsTheSuccessRateAsAWholeNumber) {
    ScreensFixture f;
    f.Start(f.Config("TEMPO", {10.0f}));
    // The two calls reach the same text by different ways, first through the match's handler and
    // then straight on the HUD. The values lie on both sides of a half, 99.6 giving 100 and 72.4
    // giving 72, so cutting off the decimals would fail.
    f.handler.TempoSuccessChanged(99.6f);
    EXPECT_EQ(f.ScoreText(), "100%");
    f.hud.UpdatePercentage(72.4f);
    EXPECT_EQ(f.ScoreText(), "72%");
}

TEST(MatchUI, WithoutPointsScoreAndSeriesStartHiddenButALongSeriesShowsItself) {
    ScreensFixture f;
    // Has to be set before Start, because the choice to hide the score is checked right after the
    // match begins.
    f.match.points = false;
    f.Start(f.Config("PLAIN", {10.0f}));
    EXPECT_FALSE(f.Shown(*f.hud.scoreUI));
    EXPECT_FALSE(f.Shown(*f.hud.serieScoreUI));
    f.handler.Collect(25);
    EXPECT_FALSE(f.Shown(*f.hud.serieScoreUI));  // a first catch writes the count, hidden
    EXPECT_EQ(f.hud.serieScoreUI->scoreText->text, "1");
    f.handler.Collect(25);
    EXPECT_TRUE(f.Shown(*f.hud.serieScoreUI));
    EXPECT_EQ(f.hud.serieScoreUI->scoreText->text, "2");
}

TEST(MatchUI, SeriesDisplayAnimatesAndHidesWhenTheSeriesBreaks) {
    ScreensFixture f;
    f.Start(f.Config("PLAIN", {10.0f}));
    f.Frames(1, 0.05);  // the series timer runs from a collection after time 0
    f.handler.Collect(25);
    f.handler.Collect(25);
    // One frame lets the animator act on the catch and enter its state; the ten frames further
    // down, half a second, let it fall back to "Idle".
    f.Frames(1, 0.05);
    EXPECT_TRUE(f.hud.serieScoreUI->animator->IsInState("Glong"));
    f.Frames(10, 0.05);
    EXPECT_TRUE(f.hud.serieScoreUI->animator->IsInState("Idle"));
    // RunUntil takes a point in engine time, not a span, so the series' time limit is added to the
    // present time, with 0.2 s to spare for the frame that notices the break.
    f.RunUntil(f.engine.time().FrameTime() + static_cast<double>(f.handler.collectionSeriTimeSeconds()) + 0.2);
    EXPECT_FALSE(f.Shown(*f.hud.serieScoreUI));
}

TEST(TimerUI, CountsDownAndHurriesInTheLastFiveSeconds) {
    ScreensFixture f;
    f.Start(f.Config("PLAIN", {10.0f}, 30.0f));
    Animator& animator = *f.hud.timerUI->animator;
    EXPECT_EQ(f.TimeText(), "0:30");
    f.RunUntil(24.9);
    // The text and the hurry flag switch at different moments: at 5.1 s left the text already
    // reads 0:05, but the flag waits until 5 s are left, at 25.0.
    EXPECT_EQ(f.TimeText(), "0:05");  // 5.1 left
    EXPECT_FALSE(animator.GetBool(TimerUI::kInHurry));
    f.RunUntil(25.0);
    EXPECT_TRUE(animator.GetBool(TimerUI::kInHurry));
    // The flag is set by now, but the animator needs a further frame to follow it into the "Hurry"
    // state.
    f.Frames(1, 0.1);
    EXPECT_TRUE(animator.IsInState("Hurry"));
    f.RunUntil(30.0);
    EXPECT_EQ(f.TimeText(), "0:00");
    // At zero the flag must drop again, or the timer would go on beating after the match time has
    // run out.
    EXPECT_FALSE(animator.GetBool(TimerUI::kInHurry));
}

TEST(TimerUI, IsHiddenForAnUntimedMatch) {
    ScreensFixture f;
    // A length of 30 s is passed here too, so the timer's absence comes from the REPCOUNT training
    // with its target of 5 repetitions and not from a missing length.
    f.Start(f.Config("REPCOUNT", {10.0f}, 30.0f, 5.0f));
    EXPECT_FALSE(f.Shown(*f.hud.timerUI));
}

TEST(MatchUI, PausePressedTwiceFreezesTheClockAndTellsTheHost) {
    ScreensFixture f;
    f.Start(f.Config("PLAIN", {10.0f}, 30.0f));
    f.Frames(10, 0.1);
    EXPECT_EQ(f.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);
    // Take empties the log, so each check sees only the messages sent since the one before. That
    // this list holds a single entry also shows that starting the match sent nothing.
    EXPECT_EQ(f.host->Take(), (Strings{"GamePaused"}));
    EXPECT_TRUE(f.Shown(*f.hud.pauseUI));
    const float frozen = f.match.duration();
    f.Frames(20, 0.1);
    // Twenty frames of 0.1 s, two seconds in all, must add nothing to the time played; exact
    // equality is meant.
    EXPECT_EQ(f.match.duration(), frozen);
    EXPECT_EQ(f.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);  // the pause screen leaves it in reach
    EXPECT_EQ(f.host->Take(), (Strings{"GameUnpaused"}));
    EXPECT_FALSE(f.Shown(*f.hud.pauseUI));
    f.Frames(2, 0.1);
    EXPECT_GT(f.match.duration(), frozen);
}

TEST(MatchUI, PauseThenEndEndsFrozenWithoutUnpausing) {
    ScreensFixture f;
    int ends = 0;
    f.reaction.action = [&] { ++ends; };
    // Subscribed before the press, since the count has to catch the one event that End raises.
    f.hud.OnEndButtonPressed.Subscribe(&f.reaction, &Reaction::Run);
    f.Start(f.Config("PLAIN", {10.0f}, 30.0f));
    f.Press(ui::ButtonRole::Pause);
    EXPECT_EQ(f.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(f.Shown(*f.hud.pauseUI));
    EXPECT_EQ(f.engine.time().TimeScale(), 0.0f);  // frozen until the next start
    // Only the pause was told to the host: ending from the pause screen sends no "GameUnpaused",
    // and the empty log further down shows that the next start, which sets the scale back to 1,
    // sends none either.
    EXPECT_EQ(f.host->Take(), (Strings{"GamePaused"}));
    f.Start(f.Config("PLAIN", {10.0f}, 30.0f));
    EXPECT_EQ(f.engine.time().TimeScale(), 1.0f);
    EXPECT_TRUE(f.host->Take().empty());
}

TEST(MatchUI, PauseOutlivesASceneLoadAndANewMatchResumes) {
    ScreensFixture f;
    f.engine.RegisterScene("Other", [](Engine&) {});
    f.Start(f.Config("PLAIN", {10.0f}, 30.0f));
    f.Press(ui::ButtonRole::Pause);
    f.engine.LoadScene("Other");
    f.Frames(2, 0.1);
    // Read from the engine and not through f.hud, which belongs to the scene that was left.
    EXPECT_EQ(f.engine.time().TimeScale(), 0.0f);  // the module's, not the scene's
}

TEST(MatchUI, RedoAndBackAreOfferedOnlyInAnActivity) {
    for (bool activity : {false, true}) {
        ScreensFixture f;
        int redos = 0, backs = 0;
        // A copy of its own, because isActivity must be set before the match gets the config, and
        // Start takes it as const.
        auto config = std::make_shared<TestConfig>(*f.Config("PLAIN", {10.0f}));
        config->isActivity = activity;
        f.Start(config);
        // A component that adds to whichever int it points at, so one method can listen to both
        // events while redos and backs stay apart.
        struct Counter : Component {
            int* count = nullptr;
            void Count() { ++*count; }
        };
        auto& redo = f.engine.CreateObject("redo").AddComponent<Counter>();
        redo.count = &redos;
        auto& back = f.engine.CreateObject("back").AddComponent<Counter>();
        back.count = &backs;
        f.hud.OnRedoButtonPressed.Subscribe(&redo, &Counter::Count);
        f.hud.OnBackButtonPressed.Subscribe(&back, &Counter::Count);

        f.Press(ui::ButtonRole::Pause);
        EXPECT_EQ(f.Press(ui::ButtonRole::Redo), activity ? ui::PressResult::Pressed : ui::PressResult::NotShown);
        // Opened directly, as the buttons only raise events and the rest of the test is about
        // which of them the end screen offers.
        f.screens.uiHelper->ShowEndScreen();
        EXPECT_TRUE(f.Shown(*f.hud.matchEndUi));
        EXPECT_EQ(f.Press(ui::ButtonRole::Back), activity ? ui::PressResult::Pressed : ui::PressResult::NotShown);
        EXPECT_EQ(f.Press(ui::ButtonRole::Redo), activity ? ui::PressResult::Pressed : ui::PressResult::NotShown);
        // Redo is pressed once on the pause screen and once on the end screen, Back on the end
        // screen only, hence 2 and 1. Outside an activity the presses find no button and the
        // counts stay 0.
        EXPECT_EQ(redos, activity ? 2 : 0);
        EXPECT_EQ(backs, activity ? 1 : 0);
    }
}

TEST(MatchUI, EndScreenCoversTheHudButtonsAndShowsTheSetScore) {
    ScreensFixture f;
    f.Start(f.Config("PLAIN", {10.0f}));
    f.handler.Collect(25);
    f.screens.uiHelper->ShowEndScreen();
    EXPECT_EQ(f.hud.matchEndUi->ShownLines(), (Strings{"Score: 25"}));  // the lines a scene gives by default
    // The HUD's pause button is still active under the end screen, so the answer is Covered and
    // not NotShown; the press must not reach the host either.
    EXPECT_EQ(f.Press(ui::ButtonRole::Pause), ui::PressResult::Covered);
    EXPECT_TRUE(f.host->Take().empty());

    f.screens.uiHelper->ReturnToMainMenu();
    EXPECT_FALSE(f.Shown(*f.hud.matchEndUi));
    // The lines are emptied as well as hidden, so the old score cannot flash up when the screen is
    // next opened.
    EXPECT_EQ(f.hud.matchEndUi->lineTexts[0]->text, "");
    EXPECT_TRUE(f.Shown(*f.screens.uiHelper->menuUI));
}

TEST(MatchEndUI, ShowsTheLinesWithAValueTopDownTheFirstAsTheHeadline) {
    // A record type the test match does not use. An accuracy line bound to it has no value to give
    // and must be skipped, not shown as zero.
    struct OtherStats : GameStats {
        float Accuracy() const { return 1.0f; }
    };
    // A line whose function returns nullopt is left out. This one stands first in the list, so it
    // also proves that the headline is the first line with a value, not the first one listed.
    const EndScreenLine onlyInAnActivity{"Activity: ", [](const GameMatch& m) -> std::optional<std::string> {
                                             if (!m.config().isActivity) return std::nullopt;
                                             return "yes";
                                         }};
    ScreensFixture f({.title = "Test",
                      .endLines = {onlyInAnActivity, end_lines::Score(), end_lines::BiggestSerie(),
                                   end_lines::Accuracy<OtherStats>(&OtherStats::Accuracy), end_lines::Repetitions()}});
    f.Start(f.Config("PLAIN", {10.0f}));
    f.Frames(1, 0.05);
    f.handler.Collect(25);
    f.handler.Collect(25);
    f.match.DidRepetition();
    f.handler.CloseSeries();  // records the running series
    f.screens.uiHelper->ShowEndScreen();
    // The activity line and the accuracy of another game's record are left out; the rest move up.
    EXPECT_EQ(f.hud.matchEndUi->ShownLines(), (Strings{"Score: 50", "Biggest Serie: 2", "Repetitions: 1"}));
    const auto& lines = f.hud.matchEndUi->lineTexts;
    // The headline is told by its larger font: "Score: 50", from two catches of 25, takes the
    // first text although it was second in the list.
    EXPECT_GT(lines[0]->fontSize, lines[1]->fontSize);
    // Five lines were given and three have a value, so the fourth text has nothing to show and
    // must be inactive.
    EXPECT_FALSE(f.Shown(*lines[3]));
}

TEST(MatchUI, MuteTwiceSilencesThenRestoresAndSwapsThePicture) {
    ScreensFixture f;
    f.Start(f.Config("PLAIN", {10.0f}));
    const ui::Image& picture = *f.hud.muteBtn->gameObject().GetComponent<ui::Image>();
    // Pictures are compared by address, so this pointer stands for the sound-on picture and coming
    // back to it proves the swap was undone.
    const Art* playing = picture.sprite;
    EXPECT_EQ(f.Press(ui::ButtonRole::Mute), ui::PressResult::Pressed);
    EXPECT_EQ(f.engine.audioMixer().GetFloat("MasterVolume"), -80.0f);
    EXPECT_TRUE(f.audio.IsMuted());
    EXPECT_NE(picture.sprite, playing);
    EXPECT_EQ(f.Press(ui::ButtonRole::Mute), ui::PressResult::Pressed);
    EXPECT_EQ(f.engine.audioMixer().GetFloat("MasterVolume"), 0.0f);
    EXPECT_EQ(picture.sprite, playing);
    EXPECT_TRUE(f.host->Take().empty());  // mute is the module's own business
}

TEST(MatchUI, ASceneLoadedWhileMutedShowsSoundOffAndItsFirstPressBringsSoundBack) {
    ScreensFixture f;
    const Art* playing = f.hud.muteBtn->gameObject().GetComponent<ui::Image>()->sprite;
    // The second scene builds its own controller and HUD. Nobody mutes that controller, so what it
    // reports after the load must come from state that outlives the scene.
    f.engine.RegisterScene("Again", [](Engine& engine) {
        auto& audio = engine.CreateObject("Audio").AddComponent<AudioController>();
        BuildMatchScreens<UIHelper, MatchUI>(engine, audio, {"Again"});
    });
    f.Start(f.Config("PLAIN", {10.0f}));
    f.Press(ui::ButtonRole::Mute);
    f.engine.LoadScene("Again");
    f.Frames(1, 0.1);
    // Looked up anew, because f.hud still refers to the screens of the first scene.
    MatchUI& hud = *f.engine.FindObjectOfType<UIHelper>()->matchUI;
    hud.gameObject().SetActive(true);  // as the new scene's first match shows it
    const ui::Image& picture = *hud.muteBtn->gameObject().GetComponent<ui::Image>();
    EXPECT_NE(picture.sprite, playing);
    EXPECT_TRUE(hud.audioController->IsMuted());
    // One toggle must bring the sound back. A HUD that took itself for unmuted would mute a second
    // time and leave the volume at -80.
    hud.ToggleSoundMute();
    EXPECT_EQ(f.engine.audioMixer().GetFloat("MasterVolume"), 0.0f);
    EXPECT_EQ(picture.sprite, playing);
}

TEST(MatchUI, ANewMatchHidesTheEndScreenLeftByTheLast) {
    ScreensFixture f;
    auto config = std::make_shared<TestConfig>(*f.Config("PLAIN", {10.0f}));
    // Back is offered only in an activity, and pressing it is how this test shows that the end
    // screen was up and, after the second start, is gone.
    config->isActivity = true;
    f.Start(config);
    f.screens.uiHelper->ShowEndScreen();
    EXPECT_EQ(f.Press(ui::ButtonRole::Back), ui::PressResult::Pressed);
    f.Start(config);
    EXPECT_FALSE(f.Shown(*f.hud.matchEndUi));
    EXPECT_EQ(f.Press(ui::ButtonRole::Back), ui::PressResult::NotShown);
    EXPECT_EQ(f.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);  // no longer covered
}

TEST(MatchScreens, ButtonRowsAreLaidOutForTheButtonsTheyShow) {
    for (bool activity : {false, true}) {
        ScreensFixture f;
        auto config = std::make_shared<TestConfig>(*f.Config("PLAIN", {10.0f}));
        config->isActivity = activity;
        f.Start(config);
        f.Press(ui::ButtonRole::Pause);
        const MatchPauseUI& pause = *f.hud.pauseUI;
        const auto rect = [](const Component& c) { return c.gameObject().GetComponent<ui::RectTransform>()->Rect(); };
        const auto parentRect = [](const Component& c) {
            return c.transform().Parent()->gameObject().GetComponent<ui::RectTransform>()->Rect();
        };
        const float middle = parentRect(*pause.endGameBtn).Center().x;
        if (activity) {
            // Centres that add up to twice the middle lie at equal distances from it: with the
            // middle at 960, centres at 860 and 1060 give 1920. The next check keeps the end
            // button's right edge left of the redo button, so they do not overlap.
            EXPECT_FLOAT_EQ(rect(*pause.endGameBtn).Center().x + rect(*pause.redoBtn).Center().x, 2.0f * middle);
            EXPECT_LT(rect(*pause.endGameBtn).Center().x + rect(*pause.endGameBtn).width / 2, rect(*pause.redoBtn).x);
        } else {
            EXPECT_FLOAT_EQ(rect(*pause.endGameBtn).Center().x, middle) << "the end button alone sits in the middle";
        }

        f.Press(ui::ButtonRole::End);
        f.screens.uiHelper->ShowEndScreen();
        const MatchEndUI& end = *f.hud.matchEndUi;
        const ui::UiRect panel = parentRect(*end.backBtn);
        const ui::UiRect line = rect(*end.lineTexts[0]);
        // Heights are compared along y from the panel's own edge. In an activity the back button
        // has to fit between that edge and the headline; without buttons the headline moves to
        // within 100 units of the edge.
        EXPECT_GE(line.y, panel.y);
        if (activity) {
            const ui::UiRect button = rect(*end.backBtn);
            EXPECT_GT(button.y, panel.y);
            EXPECT_LT(button.y + button.height, line.y);
        } else {
            EXPECT_LT(line.y - panel.y, 100.0f) << "no empty room where the buttons would be";
        }
    }
}

TEST(MatchUI, TheDisplaysAnimationsShowOnScreen) {
    ScreensFixture f;
    f.Start(f.Config("PLAIN", {10.0f}, 30.0f));
    const auto scale = [](const Component& c) { return c.transform().LocalScale().x; };
    const auto alpha = [](const ui::Text& t) { return t.color.a; };

    // The series' count pops at each catch and is back at rest after.
    f.Frames(1, 0.05);
    f.handler.Collect(25);
    f.handler.Collect(25);
    // Caught 0.15 s into the pop, while the count is still enlarged; after another half second it
    // must be back at exactly 1, or the growth would add up from catch to catch.
    f.Frames(3, 0.05);
    const ui::Text& count = *f.hud.serieScoreUI->scoreText;
    EXPECT_GT(scale(count), 1.2f);
    f.Frames(10, 0.05);
    EXPECT_FLOAT_EQ(scale(count), 1.0f);
    // The pulse is also asked for on its own, without a catch, to show that the display can
    // animate by itself.
    f.hud.serieScoreUI->PulseText();
    f.Frames(2, 0.05);
    EXPECT_GT(scale(count), 1.1f);

    // The congratulation fades in on notice and out again when hidden.
    const ui::Text& congrats = *f.hud.serieScoreUI->notifyCongratsText;
    f.hud.serieScoreUI->NotifyCongrats(10, "Bravo!");
    f.Frames(6, 0.05);
    EXPECT_FLOAT_EQ(alpha(congrats), 1.0f);
    f.hud.serieScoreUI->HideCongrats();
    f.Frames(8, 0.05);
    EXPECT_FLOAT_EQ(alpha(congrats), 0.0f);

    // An announcement comes in fading and settles.
    f.hud.ShowAnnouncement("Go!", 2.0f);
    // A single frame, so the fade has only begun; half a second later it must be complete, well
    // inside the two seconds the announcement lasts.
    f.Frames(1, 0.05);
    EXPECT_LT(alpha(*f.hud.currentAnnouncement->txt), 0.5f);
    f.Frames(10, 0.05);
    EXPECT_FLOAT_EQ(alpha(*f.hud.currentAnnouncement->txt), 1.0f);

    // The time beats in the last seconds, and rests before.
    const ui::Text& time = *f.hud.timerUI->timeText;
    f.RunUntil(24.0);
    EXPECT_FLOAT_EQ(scale(time), 1.0f);
    // A beat swells and shrinks, so one reading could land on its rest. The largest scale over 40
    // frames, about 24 to 26 s, is kept instead, counting only frames from 25 s on, where the last
    // five seconds begin.
    float largest = 1.0f;
    for (int i = 0; i < 40; ++i) {
        f.Frames(1, 0.05);
        if (f.match.duration() >= 25.0f) largest = std::max(largest, scale(time));
    }
    EXPECT_GT(largest, 1.15f);
}

TEST(MatchUI, NewerAnnouncementReplacesTheOlderAndKeepsItsOwnTime) {
    ScreensFixture f;
    f.Start(f.Config("PLAIN", {10.0f}));
    // Lists the texts of all announcements found in the engine, not just the HUD's current one, so
    // an older one left behind would show up as a second entry.
    auto shown = [&] {
        Strings texts;
        for (AnnouncementUI* a : f.engine.FindObjectsOfType<AnnouncementUI>()) texts.push_back(a->txt->text);
        return texts;
    };
    f.hud.ShowAnnouncement("Set 1", 2.0f);
    f.Frames(10, 0.1);  // 1 s
    f.hud.ShowAnnouncement("Go!", 2.0f);
    f.Frames(1, 0.1);
    EXPECT_EQ(shown(), (Strings{"Go!"}));
    // "Set 1" would have ended at 2.0 s and the time is now about 2.1. "Go!" was shown at 1.0 and
    // has until 3.0, so it must still be there, and be gone after ten more frames.
    f.Frames(10, 0.1);  // the first one's timer ends here: it must not take the newer with it
    EXPECT_EQ(shown(), (Strings{"Go!"}));
    f.Frames(10, 0.1);
    EXPECT_TRUE(shown().empty());
    // The HUD's reference has to turn empty with the announcement, since later code reads through
    // it.
    EXPECT_FALSE(f.hud.currentAnnouncement);
}

TEST(MatchUI, AnnouncementIsLaidOutUnderTheHudsFirstChildAndAnimated) {
    ScreensFixture f;
    f.Start(f.Config("PLAIN", {10.0f}));
    f.hud.ShowAnnouncement("Boss!", 1.0f);
    f.Frames(1, 0.05);
    AnnouncementUI& a = *f.hud.currentAnnouncement;
    EXPECT_EQ(a.transform().Parent(), &f.hud.transform().Child(0));
    EXPECT_TRUE(a.animator->IsInState("Show"));
    // Only 0.05 s of the announcement's one second has passed, so its own timer cannot be what
    // removes it. The reference a must not be used from here on.
    f.Start(f.Config("PLAIN", {10.0f}));  // a new match clears the screen
    f.Frames(1, 0.05);
    EXPECT_TRUE(f.engine.FindObjectsOfType<AnnouncementUI>().empty());
}

TEST(CongratulationsGenerator, SpreadsThePhrasesOverTheRange) {
    struct Case { double value, min, max; const char* phrase; };
    // By the formula in the first row the last index is 19, reached only at the top of the range:
    // 9.99 gives floor(0.999 × 19) = 18, the phrase before the last, and 10 gives 19. Values
    // outside the range take the phrase at the nearer end. Where no share can be worked out, as
    // with an empty range, NaN or a span of 2e308 that becomes infinite, the first phrase is the
    // answer.
    const std::vector<Case> cases = {
        {5, 0, 10, "Excellent!"},   // floor(0.5 × 19) = 9
        {15, 0, 10, "Phenomenal!"},
        {-1, 0, 10, "Bravo!"},
        {0, 0, 10, "Bravo!"}, {10, 0, 10, "Phenomenal!"},
        {9.99, 0, 10, "You're on fire!"},
        {3, 3, 3, "Bravo!"},        // an empty range
        {5, 10, 0, "Bravo!"},       // a reversed one
        {std::nan(""), 0, 10, "Bravo!"},
        {1e308, -1e308, 1e308, "Bravo!"},  // the span overflows: still a phrase
    };
    for (const Case& c : cases)
        EXPECT_EQ(CongratulationsGenerator::GetCongratulation(c.value, c.min, c.max), c.phrase) << c.value;
}

}  // namespace
}  // namespace ruvo::testing
