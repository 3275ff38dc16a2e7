// Drives the shared match screens as a player, a game and the host would, in random order:
// matches of any training, presses of every button and clicks anywhere, collections,
// repetitions, announcements of any length, pauses, screen sizes (zero included), frames of any
// length, and the game controller's reactions to the screens' events (ending the match, which
// shows the end screen). Every frame is drawn. Besides crashes and sanitizer reports, a finding
// is a HUD text that is not one of the documented forms.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <regex>
#include <string>

#include "fuzz/CallbackDepth.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "presentation/MatchScreens.h"
#include "presentation/audio/AudioController.h"
#include "presentation/hud/MatchUI.h"
#include "presentation/hud/ScoreUI.h"
#include "presentation/hud/TimerUI.h"
#include "presentation/screens/MatchEndUI.h"
#include "presentation/UIHelper.h"

namespace {

using namespace ruvo;

struct FuzzConfig : GameConfig {};
struct FuzzHandler : StatsHandlerOf<GameStats> {
    void Collect(int points) {
        Stats().AddScore(points);
        CollectableCollected(true);
    }
};
struct FuzzMatch : GameMatch {
    FuzzMatch() : GameMatch(std::make_shared<const FuzzConfig>()) {}
};

struct World;

// The game controller's part: reacts to the screens' buttons.
class Controller : public Component {
public:
    World* world = nullptr;
    void End();
    void Other();
};

float AnyFloat(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: return in.ConsumeFloatingPoint<float>();
        case 1: return std::numeric_limits<float>::quiet_NaN();
        case 2: return -1.0f;
        default: return in.ConsumeFloatingPointInRange(0.0f, 70.0f);
    }
}

struct World {
    explicit World(FuzzedDataProvider& input) : in(input) {
        match.SetStatsHandler(handler);
        engine.Instantiate(Template{"Audio", [this](GameObject& root) {
            auto& theme = root.AddComponent<AudioSource>();
            audio = &root.AddComponent<AudioController>();
            audio->themesAs = theme;
        }});
        screens = BuildMatchScreens<UIHelper, MatchUI>(engine, *audio, {"Fuzz", Color::White()});
        controller.world = this;
        screens.matchUI->OnEndButtonPressed.Subscribe(&controller, &Controller::End);
        screens.matchUI->OnRedoButtonPressed.Subscribe(&controller, &Controller::Other);
        screens.matchUI->OnBackButtonPressed.Subscribe(&controller, &Controller::Other);
        engine.AttachRenderer(std::make_unique<SceneRenderer>());
    }

    std::shared_ptr<const FuzzConfig> Config() {
        auto config = std::make_shared<FuzzConfig>();
        const char* types[] = {"PLAIN", "REPCOUNT", "ISOMETRY", "TEMPO"};
        if (const int type = in.ConsumeIntegralInRange(0, 4); type < 4) config->trainingType = std::string(types[type]);
        config->durationSec = AnyFloat(in);
        config->isActivity = in.ConsumeBool();
        config->targetReps = AnyFloat(in);
        config->setConfigs.push_back({10.0f, 0.1f});
        return config;
    }

    void Act(bool fromHandler) {
        MatchUI& hud = *screens.matchUI;
        switch (in.ConsumeIntegralInRange(0, fromHandler ? 8 : 13)) {
            case 0:
                match.StartMatch(Config());
                screens.uiHelper->MatchStarted(match);
                break;
            case 1: ui::PressButton(engine, static_cast<ui::ButtonRole>(in.ConsumeIntegralInRange(0, 6))); break;
            case 2: ui::Click(engine, {AnyFloat(in) * 30.0f, AnyFloat(in) * 15.0f}); break;
            case 3: handler.Collect(in.ConsumeIntegralInRange(0, 100)); break;
            case 4: match.DidRepetition(); break;
            case 5: handler.TempoSuccessChanged(in.ConsumeFloatingPointInRange(-1e6f, 1e6f)); break;
            case 6: hud.ShowAnnouncement(in.ConsumeRandomLengthString(40), AnyFloat(in)); break;
            case 7: hud.ToggleMatchPause(in.ConsumeBool()); break;
            case 8: screens.uiHelper->ShowEndScreen(); break;
            case 9: screens.uiHelper->ReturnToMainMenu(); break;
            case 10: engine.screen().SetSize(in.ConsumeIntegralInRange(-10, 2500), in.ConsumeIntegralInRange(-10, 2500)); break;
            case 11: hud.UpdatePercentage(AnyFloat(in)); break;
            default: engine.Frame(in.ConsumeBool() ? 1.0 / 60.0 : in.ConsumeFloatingPointInRange(0.0, 0.5)); break;
        }
    }

    void Check() const {
        static const std::regex kScore(R"(-?\d{4,}|\d+(/\d+)?|-?\d+%|NaN%|-?∞%)");
        static const std::regex kTime(R"(\d+:\d{2}|)");  // every whole minute, however many
        const MatchUI& hud = *screens.matchUI;
        if (!std::regex_match(hud.scoreUI->scoreText->text, kScore)) std::abort();
        if (!std::regex_match(hud.timerUI->timeText->text, kTime)) std::abort();
    }

    FuzzedDataProvider& in;
    Engine engine;
    GameObject& object = engine.CreateObject("Match");
    FuzzHandler& handler = object.AddComponent<FuzzHandler>();
    FuzzMatch& match = object.AddComponent<FuzzMatch>();
    AudioController* audio = nullptr;
    MatchScreens screens;
    Controller& controller = engine.CreateObject("Controller").AddComponent<Controller>();
    int depth = 0;
};

void Controller::End() {
    // As the game controller: the match ends and its end screen shows.
    world->handler.CloseSeries();
    world->screens.uiHelper->ShowEndScreen();
}

void Controller::Other() {
    World& w = *world;
    fuzzing::MaybeReact(w.depth, w.in, [&] { w.Act(/*fromHandler=*/true); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    World world(in);
    // Bounded work per input: every frame is drawn, which is what takes the time.
    for (int actions = 0; actions < 500 && in.remaining_bytes() > 0; ++actions) {
        try {
            world.Act(/*fromHandler=*/false);
        } catch (const std::logic_error&) {
            // refused: no statistics before the first set
        }
        world.Check();
    }
    return 0;
}
