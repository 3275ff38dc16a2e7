// Drives a match and its statistics handler with random sequences of what games and the host
// make them do — starts with odd configurations, repetitions, next sets, collections, resets,
// frames of any length, pauses — also from inside their own event handlers. Besides crashes and
// sanitizer reports, a finding is a clock that is not finite, a negative score, or a statistics
// record that is not valid JSON of the documented shape.
#include <fuzzer/FuzzedDataProvider.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <string>

#include "fuzz/CallbackDepth.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

using namespace ruvo;

struct FuzzConfig : GameConfig {};
struct FuzzStats : GameStats {};

struct FuzzHandler : StatsHandlerOf<FuzzStats> {
    void Collect(int points, bool timed) {
        Stats().AddScore(points);
        CollectableCollected(timed);
    }
};

struct FuzzMatch : GameMatch {
    FuzzMatch() : GameMatch(std::make_shared<const FuzzConfig>()) {}
    float delay = 0.0f;
    float ConditionEndDelaySeconds() const override { return delay; }
};

struct World;

// Calls back into the match from its events, as a game controller does.
class Reactor : public Component {
public:
    World* world = nullptr;
    void Any() { React(); }
    void AnyFloat(float) { React(); }
    void AnyInt(int) { React(); }

private:
    void React();
};

float AnyFloat(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: return in.ConsumeFloatingPoint<float>();
        case 1: return 0.0f;
        case 2: return -1.0f;
        case 3: return std::numeric_limits<float>::max();
        default: return in.ConsumeFloatingPointInRange(0.0f, 5.0f);
    }
}

struct World {
    explicit World(FuzzedDataProvider& input) : in(input) {
        match.SetStatsHandler(handler);
        reactor.world = this;
        match.OnMatchDurationChanged.Subscribe(&reactor, &Reactor::AnyFloat);
        match.OnMatchDurationEnded.Subscribe(&reactor, &Reactor::Any);
        match.OnSetEnded.Subscribe(&reactor, &Reactor::Any);
        match.OnMatchEnding.Subscribe(&reactor, &Reactor::Any);
        match.OnMatchEnded.Subscribe(&reactor, &Reactor::Any);
        handler.OnScorePointsChanged.Subscribe(&reactor, &Reactor::AnyInt);
        handler.OnSeriCountChanged.Subscribe(&reactor, &Reactor::AnyInt);
        handler.OnSeriTimeFinished.Subscribe(&reactor, &Reactor::Any);
        handler.OnRepetitionsChanged.Subscribe(&reactor, &Reactor::AnyInt);
    }

    std::shared_ptr<const FuzzConfig> Config() {
        auto config = std::make_shared<FuzzConfig>();
        const char* types[] = {"PLAIN", "REPCOUNT", "ISOMETRY", "TEMPO", "repcount", ""};
        const int type = in.ConsumeIntegralInRange(0, 6);
        if (type < 6) config->trainingType = std::string(types[type]);
        config->durationSec = AnyFloat(in);
        config->targetReps = in.ConsumeBool() ? static_cast<float>(in.ConsumeIntegralInRange(0, 4)) : AnyFloat(in);
        for (int sets = in.ConsumeIntegralInRange(0, 4); sets > 0; --sets)
            config->setConfigs.push_back({AnyFloat(in), AnyFloat(in)});
        return config;
    }

    // One action of a game, the host or (outside handlers) the frame loop.
    void Act(bool fromHandler) {
        switch (in.ConsumeIntegralInRange(0, fromHandler ? 9 : 12)) {
            case 0: match.StartMatch(Config()); break;
            case 1: match.DidRepetition(); break;
            case 2: match.StartNextSet(); break;
            case 3: handler.Collect(in.ConsumeIntegralInRange(0, 100), in.ConsumeBool()); break;
            case 4: handler.stats().RemoveScore(in.ConsumeIntegral<int>()); break;
            case 5: handler.SeriFinished(in.ConsumeBool()); break;
            case 6: handler.Reset(); break;
            case 7: handler.CloseSeries(); break;
            case 8: handler.TempoSuccessChanged(in.ConsumeFloatingPointInRange(-1e6f, 1e6f)); break;
            case 9: match.delay = in.ConsumeFloatingPointInRange(0.0f, 1.0f); break;
            case 10: engine.time().SetTimeScale(in.ConsumeBool() ? 0.0f : in.ConsumeFloatingPointInRange(0.0f, 4.0f)); break;
            case 11: handler.SetCollectionSeriTimeSeconds(AnyFloat(in)); break;
            default: engine.Frame(in.ConsumeBool() ? 1.0 / 60.0 : in.ConsumeFloatingPointInRange(0.0, 0.5)); break;
        }
    }

    void Check() const {
        if (!std::isfinite(match.duration()) || match.duration() < 0.0f) std::abort();
        if (!handler.HasStats()) return;
        const GameStats& stats = handler.stats();
        if (stats.Score() < 0 || stats.MaxSerieCount() < 0) std::abort();
        const auto json = nlohmann::json::parse(stats.ToJson());
        if (!json.is_object() || json.size() != 5 || !json["Score"].is_number_integer() ||
            !json["achievedSerieCounts"].is_array() || !json["TempoSuccessPercent"].is_number_float())
            std::abort();
    }

    FuzzedDataProvider& in;
    Engine engine;
    GameObject& object = engine.CreateObject("Match");
    FuzzHandler& handler = object.AddComponent<FuzzHandler>();
    FuzzMatch& match = object.AddComponent<FuzzMatch>();
    Reactor& reactor = engine.CreateObject("Reactor").AddComponent<Reactor>();
    int depth = 0;
};

void Reactor::React() {
    World& w = *world;
    fuzzing::MaybeReact(w.depth, w.in, [&] { w.Act(/*fromHandler=*/true); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    World world(in);
    while (in.remaining_bytes() > 0) {
        try {
            world.Act(/*fromHandler=*/false);
        } catch (const std::logic_error&) {
            // refused: no statistics yet, a missing set entry, a configuration of no match
        }
        world.Check();
    }
    return 0;
}
