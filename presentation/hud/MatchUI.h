// MatchUI: the HUD over a running match — countdown, score, series, announcements, and the
// pause and mute buttons — and the hub that passes the screens' button presses on to the game
// controller. Each game derives <Game>MatchUI and overrides the slots it needs (its own end
// screen at least).
//
// Hidden until MatchStarted; not started again between sets, so the timer keeps its start and
// the score its style for every set. Pausing sets the module's game time scale, which survives
// scene loads: a new MatchStarted always resumes.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ruvo {

class AnnouncementUI;
class AudioController;
namespace ui {
class Button;
}
class GameMatch;
class MatchEndUI;
class MatchPauseUI;
class ScoreUI;
class SerieScoreUI;
class TimerUI;

class MatchUI : public Component {
public:
    // Set with the scene.
    Ref<TimerUI> timerUI;
    Ref<ScoreUI> scoreUI;
    Ref<SerieScoreUI> serieScoreUI;
    Ref<MatchPauseUI> pauseUI;
    Ref<ui::Button> pauseBtn;
    Ref<MatchEndUI> matchEndUi;
    /// Copied for each announcement; its root carries an AnnouncementUI.
    Template announcementTemplate;
    /// Carries a MuteButton.
    Ref<ui::Button> muteBtn;
    Ref<AudioController> audioController;

    /// The running match.
    Ref<GameMatch> match;
    /// The announcement on screen, if any.
    Ref<AnnouncementUI> currentAnnouncement;

    Event<> OnBackButtonPressed;
    Event<> OnRedoButtonPressed;
    Event<> OnEndButtonPressed;

    /// Hides the end screen.
    virtual void OnReturnedToMainMenu();
    /// Shows the HUD for `match`, unpaused, styled by its training, following its statistics;
    /// hides an end screen left from the last match.
    virtual void MatchStarted(GameMatch& match);
    /// The series broke: its display hides.
    virtual void StatsHandler_OnSeriTimeFinished();
    /// The series display shows `seriCount`.
    virtual void StatsHandler_OnSeriCountChanged(int seriCount);
    /// Shows the end screen for the match.
    virtual void MatchEnded();

    /// The pause button: pauses when the game runs at time scale exactly 1, else resumes; tells
    /// the host ("GamePaused" / "GameUnpaused").
    void ToggleMatchPause();
    /// Pauses or resumes without telling the host (games freezing at their end, a new match).
    void ToggleMatchPause(bool shouldPause);
    /// The mute button: sound off or on. The button shows the mixer's state, which a mute made
    /// in an earlier scene still holds.
    void ToggleSoundMute();
    void UpdateScore(int newScore);
    void UpdatePercentage(float newPercentage);
    /// Shows `announcementText` for `durationSeconds` of game time. A newer announcement
    /// replaces one still on screen at once and stays for its own duration.
    void ShowAnnouncement(std::string announcementText, float durationSeconds);

protected:
    void Awake() override;

private:
    // Statistics handlers.
    void StatsHandler_OnScorePointsChanged(int newScore);
    void StatsHandler_OnRepetitionsChanged(int reps);
    void StatsHandler_OnTempoSuccessRateChanged(float percentage);
    // The screens' presses, passed on.
    void PassBack() { OnBackButtonPressed.Raise(); }
    void PassRedo() { OnRedoButtonPressed.Raise(); }
    void PassEnd() { OnEndButtonPressed.Raise(); }
    void PausePressed() { ToggleMatchPause(); }

    void RemoveAnnouncement();
    void ShowSoundState();

    static constexpr const char* kAnnouncementTimer = "RemoveAnnouncement";
};

}  // namespace ruvo
