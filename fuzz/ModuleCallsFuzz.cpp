// Feeds random sequences of inbound calls with random arguments, and frames of random lengths,
// to a module. Any crash, hang, sanitizer report or escaping exception is a finding.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "games/Catalog.h"
#include "module/Module.h"

namespace {

// Counts what leaves, and calls back into the module now and then, as a host may.
class EchoBridge : public ruvo::HostBridge {
public:
    explicit EchoBridge(ruvo::Module& module) : module_(module) {}
    void Send(std::string_view message) override {
        if (++sent_ % 7 == 0) module_.Call("IntroManager", "UnityLoaded");
        if (message.empty()) throw std::runtime_error("empty message");
    }

private:
    ruvo::Module& module_;
    int sent_ = 0;
};

constexpr auto kMethods = std::to_array<std::string_view>({
    "LoadGame", "UnityLoadedAck", "UnityLoaded", "TriggerCoucou", "initGame", "startGame",
    "setPlatformForces", "setForce", "setIsometryIsOnTargetTrue", "setIsometryIsOnTargetFalse",
    "setIsometrySuccessRate", "setTempoIsOnTargetTrue", "setTempoIsOnTargetFalse",
    "setTempoSuccessRate", "setRepCycleHappened", "startNextSet", "loadgame", "", "Start",
    "Awake", "OnDestroy", "Update", "sendToRn"});

constexpr auto kArguments = std::to_array<std::string_view>({
    "KANGAROO_SURFING", "KANGAROO_BREAKOUT", "KANGAROO_MEMORY", "DRONE",
    "KANGAROO_RUGBY",
    R"({"durationSec":4,"difficulty":7,"orientationType":"VERTICAL","platformSensorType":"PRISMS"})",
    R"({"difficulty":10,"orientationType":"BOTH","distributionLeft":1,"distributionRight":1})",
    R"({"difficulty":4,"orientationType":"sideways","distributionLeft":-1e30})",
    "KANGAROO_SMOOTHIE", R"({"durationSec":2,"difficulty":10,"setConfigs":[{"target":0},{"target":-4},{"target":10}]})",
    "KANGAROO_DESERT",
    R"({"durationSec":2,"difficulty":3.5,"trainingType":"PLAIN","targetReps":1,"setConfigs":[{"target":20},{"target":0}]})",
    "12,5", "0.73",
    R"({"difficulty":3,"trainingType":"REPCOUNT","targetReps":1,"setConfigs":[{"target":20},{"target":20}]})",
    R"({"trainingType":"REPCOUNT","targetReps":2.5,"setConfigs":[{"target":10}]})",
    R"({"durationSec":8,"difficulty":3,"trainingType":"TEMPO","tempoTrainingConfig":{"concentric":1,"hold":2,"eccentric":1,"pause":1},"setConfigs":[{"target":20,"errorMargin":0.12},{"target":20}]})",
    R"({"durationSec":1e30,"trainingType":"TEMPO","tempoTrainingConfig":{"concentric":0,"hold":1e-30,"eccentric":-2,"pause":1e39}})",
    R"({"durationSec":6,"trainingType":"ISOMETRY","setConfigs":[{"target":10,"errorMargin":-3},{"target":1e38,"errorMargin":1e38}]})",
    R"({"durationSec":1e38,"trainingType":"ISOMETRY","tempoTrainingConfig":{"hold":3}})",
    "KANGAROO_SCUBA",
    R"({"durationSec":2,"difficulty":10,"direction":"TOP","setConfigs":[{"target":10},{"target":10}]})",
    R"({"durationSec":3,"difficulty":4,"direction":"top","trainingType":"TEMPO","tempoTrainingConfig":{"concentric":1,"hold":1,"eccentric":1,"pause":1},"setConfigs":[{"target":10}]})",
    R"({"difficulty":2,"direction":"DOWN","trainingType":"REPCOUNT","targetReps":1,"lowGraphics":true,"setConfigs":[{"target":10},{"target":-1}]})",
    "JUNGLE",
    R"({"durationSec":2,"difficulty":5.5,"gameMode":"FORCE_PLATORM_AND_SENS","orientationType":"BOTH","setSides":["RIGHT"],"setConfigs":[{"target":0},{"target":20}]})",
    R"({"durationSec":1,"gameMode":"FORCE_PLATFORMS","orientationType":"","setSides":[],"setConfigs":[{"target":-4},{"target":1e38}]})",
    R"({"durationSec":5,"difficulty":10,"setConfigs":[{"target":50,"errorMargin":0.1}]})",
    R"({"durationSec":3,"difficulty":7.5,"distributionLeft":0.2,"distributionRight":0.8,"isActivity":true})",
    R"({"durationSec":1e30,"difficulty":1e30,"distributionLeft":-3,"distributionRight":40,"lowGraphics":true})",
    R"({"durationSec":-1,"difficulty":-5,"trainingType":"TEMPO"})",
    R"({"difficulty":10,"platformSensorType":"PRISMS_XL","isActivity":true})",
    R"({"difficulty":-1e30,"platformSensorType":"plates","durationSec":0})",
    R"({"difficulty":4,"platformSensorType":null,"lowGraphics":true})",
    R"({"durationSec":0.1,"trainingType":"REPCOUNT","targetReps":2})",
    R"({"difficulty":1,"distributionLeft":0.8,"distributionRight":0.8})",
    R"({"difficulty":10.9,"isActivity":true,"lowGraphics":true})", R"({"difficulty":NaN})",
    R"({"durationSec":2,"difficulty":10,"spawnPattern":"PHASE_ENABLED_RANDOM","platformSensorType":"PRISMS"})",
    R"({"spawnPattern":"CIRCLE_COUNTERCLOCKWISE","durationSec":4})", R"({"spawnPattern":"RANDOM","difficulty":1e30})",
    R"({"first":10,"second":30,"up":5,"down":0})", R"({"first":1e39})", "12.5", "NaN", "1e-400",
    "-0"});

std::string PickObject(FuzzedDataProvider& in) {
    constexpr int kGameCount = static_cast<int>(ruvo::kGames.size());
    const int choice = in.ConsumeIntegralInRange(0, kGameCount + 2);
    if (choice < kGameCount) return std::string(ruvo::kGames[static_cast<std::size_t>(choice)].entryObject);
    if (choice == kGameCount) return "ScenesManager";
    if (choice == kGameCount + 1) return "IntroManager";
    return in.ConsumeRandomLengthString(16);
}

double PickStep(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 6)) {
        case 0: return 0.0;
        case 1: return -1.0;
        case 2: return std::numeric_limits<double>::quiet_NaN();
        case 3: return std::numeric_limits<double>::infinity();
        case 4: return in.ConsumeFloatingPointInRange(0.0, 1.0);
        case 5: return 0.25;
        default: return 1.0 / 60.0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    ruvo::Module module(ruvo::ModuleOptions{in.ConsumeIntegral<std::uint32_t>()});
    module.engine().log().SetSink([](ruvo::LogLevel, std::string_view) {});
    module.AttachBridge(std::make_shared<EchoBridge>(module));
    module.Frame(1.0 / 60.0);
    // Bounded work per input: a few hundred actions of at most a third of a second each.
    for (int action = 0; action < 400 && in.remaining_bytes() > 0; ++action) {
        if (in.ConsumeBool()) {
            module.Frame(PickStep(in));
            continue;
        }
        const std::string object = PickObject(in);
        const std::string method = in.ConsumeBool()
                                       ? std::string(in.PickValueInArray(kMethods))
                                       : in.ConsumeRandomLengthString(24);
        switch (in.ConsumeIntegralInRange(0, 2)) {
            case 0: module.Call(object, method); break;
            case 1: module.Call(object, method, in.PickValueInArray(kArguments)); break;
            default: module.Call(object, method, in.ConsumeRandomLengthString(256)); break;
        }
    }
    return 0;
}
