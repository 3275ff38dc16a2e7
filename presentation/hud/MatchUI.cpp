/*
 * Runs the HUD for one match at a time and relays button presses outward. Awake wires the buttons
 * and screens; MatchStarted then stores the match, resets the displays for its training type and
 * subscribes to the statistics, whose events keep them current. The stored match also decides what
 * the score accepts and what the end and pause screens are given, so it has to be set before they
 * are used. Parts the scene leaves unset are skipped.
 */
#include "presentation/hud/MatchUI.h"

#include "host/ReactNativeCom.h"
#include "host/records/Constants.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "presentation/audio/AudioController.h"
#include "presentation/hud/AnnouncementUI.h"
#include "presentation/hud/ScoreUI.h"
#include "presentation/hud/SerieScoreUI.h"
#include "presentation/hud/TimerUI.h"
#include "presentation/screens/MatchEndUI.h"
#include "presentation/screens/MatchPauseUI.h"
#include "presentation/screens/MuteButton.h"

namespace ruvo {

void MatchUI::Awake() {
    if (ui::Button* pause = pauseBtn.Get()) pause->SetClickHandler(this, &MatchUI::PausePressed);
    if (ui::Button* mute = muteBtn.Get()) mute->SetClickHandler(this, &MatchUI::ToggleSoundMute);
    if (MatchEndUI* end = matchEndUi.Get()) {
        end->OnBackButtonPressed.Subscribe(this, &MatchUI::PassBack);
        end->OnRedoButtonPressed.Subscribe(this, &MatchUI::PassRedo);
    }
    if (MatchPauseUI* pause = pauseUI.Get()) {
        pause->OnEndButtonPressed.Subscribe(this, &MatchUI::PassEnd);
        pause->OnRedoButtonPressed.Subscribe(this, &MatchUI::PassRedo);
    }
    ShowSoundState();
}

void MatchUI::OnReturnedToMainMenu() {
    if (MatchEndUI* end = matchEndUi.Get()) end->Hide();
}

void MatchUI::MatchStarted(GameMatch& started) {
    gameObject().SetActive(true);
    match = started;
    // Comes after `match` is set, because the pause screen's redo visibility is read from it. This
    // overload leaves the host untold.
    ToggleMatchPause(false);
    // The last match's end screen would cover this one, its buttons still answering.
    if (MatchEndUI* end = matchEndUi.Get()) end->Hide();
    ShowSoundState();

    if (TimerUI* timer = timerUI.Get()) {
        timer->gameObject().SetActive(started.HasDuration());
        if (started.HasDuration()) {
            // Clears the remembered seconds, so Init writes the text even when this match starts
            // from the value last shown.
            timer->ResetUI();
            timer->Init(started);
        }
    }
    const bool points = started.HasPoints();
    if (ScoreUI* score = scoreUI.Get()) score->gameObject().SetActive(points);
    if (!points)
        if (SerieScoreUI* serie = serieScoreUI.Get()) serie->gameObject().SetActive(false);

    const GameConfig& config = started.config();
    // Picks what the number means: target training starts at 0 percent, repetition counting at 0
    // of its target, anything else at 0 points. The statistics handlers below have to keep to the
    // same meaning.
    if (ScoreUI* score = scoreUI.Get()) {
        if (IsTargetTraining(config.trainingType)) {
            score->SetPercentage(0.0f);
            score->SetStyle(config.trainingType);
        } else if (Is(config.trainingType, TrainingType::REPCOUNT)) {
            score->SetStyle(config.trainingType);
            score->SetRepsCount(0, config.TargetReps());
        } else {
            score->UpdateScore(0);
        }
    }
    if (SerieScoreUI* serie = serieScoreUI.Get()) serie->Init();

    StatsHandler& stats = started.statsHandler();
    stats.OnScorePointsChanged.Subscribe(this, &MatchUI::StatsHandler_OnScorePointsChanged);
    stats.OnSeriCountChanged.Subscribe(this, &MatchUI::StatsHandler_OnSeriCountChanged);
    stats.OnSeriTimeFinished.Subscribe(this, &MatchUI::StatsHandler_OnSeriTimeFinished);
    stats.OnTempoSuccessRateChanged.Subscribe(this, &MatchUI::StatsHandler_OnTempoSuccessRateChanged);
    stats.OnRepetitionsChanged.Subscribe(this, &MatchUI::StatsHandler_OnRepetitionsChanged);

    RemoveAnnouncement();
}

void MatchUI::StatsHandler_OnSeriTimeFinished() {
    if (SerieScoreUI* serie = serieScoreUI.Get()) serie->SeriTimeFinished();
}

void MatchUI::StatsHandler_OnSeriCountChanged(int seriCount) {
    if (SerieScoreUI* serie = serieScoreUI.Get()) serie->UpdateSerieScore(seriCount, false);
}

void MatchUI::MatchEnded() {
    GameMatch* running = match.Get();
    if (MatchEndUI* end = matchEndUi.Get(); end && running) end->Show(*running);
}

void MatchUI::StatsHandler_OnScorePointsChanged(int newScore) {
    const GameMatch* running = match.Get();
    // In target training the display holds a success percentage, which a points update would
    // overwrite.
    if (running && IsTargetTraining(running->config().trainingType)) return;
    UpdateScore(newScore);
}

void MatchUI::StatsHandler_OnRepetitionsChanged(int reps) {
    const GameMatch* running = match.Get();
    if (ScoreUI* score = scoreUI.Get(); score && running) score->SetRepsCount(reps, running->config().TargetReps());
}

void MatchUI::StatsHandler_OnTempoSuccessRateChanged(float percentage) {
    if (ScoreUI* score = scoreUI.Get()) score->SetPercentage(percentage);
}

void MatchUI::ToggleMatchPause() {
    // Exactly 1 counts as running. At 0, or at a slowed 0.5, a press therefore sets the scale to 1
    // and reports a resumed game.
    const bool pausing = engine().time().TimeScale() == 1.0f;
    ToggleMatchPause(pausing);
    ReactNativeCom::PauseStateChanged(engine(), pausing);
}

void MatchUI::ToggleMatchPause(bool shouldPause) {
    engine().time().SetTimeScale(shouldPause ? 0.0f : 1.0f);
    if (MatchPauseUI* pause = pauseUI.Get()) {
        const GameMatch* running = match.Get();
        pause->ToggleRedoVisibility(running && running->config().isActivity);
        pause->ToggleShow(shouldPause);
    }
}

void MatchUI::ToggleSoundMute() {
    // Flips what the mixer reports, not a flag kept here, so a mute carried over from an earlier
    // scene is undone by the first press.
    if (AudioController* audio = audioController.Get()) audio->SetMuteOn(!audio->IsMuted());
    ShowSoundState();
}

void MatchUI::ShowSoundState() {
    const AudioController* audio = audioController.Get();
    if (ui::Button* mute = muteBtn.Get(); mute && audio)
        if (auto* picture = mute->gameObject().GetComponent<MuteButton>()) picture->SetSprite(!audio->IsMuted());
}

void MatchUI::UpdateScore(int newScore) {
    if (ScoreUI* score = scoreUI.Get()) score->UpdateScore(newScore);
}

void MatchUI::UpdatePercentage(float newPercentage) {
    if (ScoreUI* score = scoreUI.Get()) score->SetPercentage(newPercentage);
}

void MatchUI::ShowAnnouncement(std::string announcementText, float durationSeconds) {
    // Needs a buildable template and a first child of this object to hold the copy; without
    // either, an announcement already on screen stays.
    if (!announcementTemplate.build || transform().ChildCount() == 0) return;
    RemoveAnnouncement();
    GameObject& copy = engine().Instantiate(announcementTemplate, &transform().Child(0));
    AnnouncementUI* announcement = copy.GetComponent<AnnouncementUI>();
    // A copy without the component could not be tracked through currentAnnouncement for removal,
    // so it goes at once.
    if (!announcement) {
        engine().Destroy(copy);
        return;
    }
    currentAnnouncement = announcement;
    announcement->Show(std::move(announcementText));
    Invoke(kAnnouncementTimer, durationSeconds, [this] { RemoveAnnouncement(); });
}

// With nothing on screen this only clears the reference and the timer, so MatchStarted and
// ShowAnnouncement call it without checking first.
void MatchUI::RemoveAnnouncement() {
    if (AnnouncementUI* shown = currentAnnouncement.Get(); shown && shown->IsAlive())
        engine().Destroy(shown->gameObject());
    currentAnnouncement.Reset();
    // Its timer has nothing left to remove (a timer of no end would otherwise wait for ever).
    CancelInvoke(kAnnouncementTimer);
}

}  // namespace ruvo
