// Feeds random sequences of inbound calls with random arguments, scene loads, presses of the
// screens' buttons and frames of random lengths to a module. The objects come from the
// catalogue and the start-up scene, the methods from each live object's own call list, so
// every game and every call it publishes is drawn. Any crash, hang, sanitizer report or
// escaping exception is a finding.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "games/Catalog.h"
#include "module/Module.h"
#include "platform/GameObject.h"
#include "platform/HostObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pointer.h"

namespace {

// Counts what leaves, and calls back into the module now and then, as a host may.
class EchoBridge : public ruvo::HostBridge {
public:
    // The bridge holds only a reference while the module it is attached to shares ownership of it,
    // so the module must outlive every Send that can still arrive.
    explicit EchoBridge(ruvo::Module& module) : module_(module) {}
    void Send(std::string_view message) override {
        // The count rises before the call back, so messages sent during that call carry on from
        // it: message 7 calls back, messages 8 to 13 raised inside it do not, and nesting goes
        // deeper only at 14. Counting afterwards would let the nested messages find the old
        // number.
        if (++sent_ % 7 == 0) module_.Call("IntroManager", "UnityLoaded");
        if (message.empty()) throw std::runtime_error("empty message");
    }

private:
    ruvo::Module& module_;
    int sent_ = 0;
};

// Names no object publishes: its lifecycle and the outbound side.
constexpr auto kUnpublishedMethods = std::to_array<std::string_view>({
    "", "loadgame", "Start", "Awake", "OnDestroy", "Update", "sendToRn"});

// What an argument of each published call is made of.
enum class ArgumentKind { None, GameType, Config, Forces, Number };

// Ties a call's exact name to the kind of text that Argument builds for it; the views point at
// string literals, so they never dangle.
struct CallArgument {
    std::string_view method;
    ArgumentKind kind;
};

// The table must hold each call that a game's entry object publishes, or CheckEveryGameIsDrawn
// stops the fuzzer at start-up. The first entry also serves PickMethod as the fallback for an
// object without a call list, so moving it changes what is sent there.
constexpr auto kCallArguments = std::to_array<CallArgument>({
    {"LoadGame", ArgumentKind::GameType},
    {"UnityLoadedAck", ArgumentKind::None},
    {"UnityLoaded", ArgumentKind::None},
    {"TriggerCoucou", ArgumentKind::None},
    {"initGame", ArgumentKind::None},
    {"startGame", ArgumentKind::Config},
    {"setPlatformForces", ArgumentKind::Forces},
    {"setForce", ArgumentKind::Number},
    {"setIsometryIsOnTargetTrue", ArgumentKind::None},
    {"setIsometryIsOnTargetFalse", ArgumentKind::None},
    {"setIsometrySuccessRate", ArgumentKind::Number},
    {"setTempoIsOnTargetTrue", ArgumentKind::None},
    {"setTempoIsOnTargetFalse", ArgumentKind::None},
    {"setTempoSuccessRate", ArgumentKind::Number},
    {"setRepCycleHappened", ArgumentKind::None},
    {"startNextSet", ArgumentKind::None},
});

// The match is exact and case-sensitive, and the result points into the constant table, so it
// stays valid. Argument takes nullptr as a call without an argument, while the start-up check
// takes it as a failure.
const CallArgument* FindCallArgument(std::string_view method) {
    for (const CallArgument& entry : kCallArguments)
        if (entry.method == method) return &entry;
    return nullptr;
}

// Configuration members any game reads, in values from sound to absurd; a game's own members
// come from its catalogue entry.
constexpr auto kConfigMembers = std::to_array<std::string_view>({
    R"("durationSec":2)", R"("durationSec":0.1)", R"("durationSec":0)", R"("durationSec":-1)",
    R"("durationSec":1e30)", R"("difficulty":10)", R"("difficulty":3.5)", R"("difficulty":-1e30)",
    R"("difficulty":NaN)", R"("trainingType":"PLAIN")", R"("trainingType":"REPCOUNT")",
    R"("trainingType":"ISOMETRY")", R"("trainingType":"TEMPO")", R"("trainingType":"tempo")",
    R"("targetReps":1)", R"("targetReps":2.5)", R"("targetReps":-3)", R"("isActivity":true)",
    R"("lowGraphics":true)", R"("orientationType":"BOTH")", R"("orientationType":"sideways")",
    R"("direction":"TOP")", R"("direction":"DOWN")", R"("platformSensorType":"PRISMS")",
    R"("platformSensorType":null)", R"("distributionLeft":1,"distributionRight":1)",
    R"("distributionLeft":-3,"distributionRight":40)", R"("setSides":["RIGHT"])", R"("setSides":[])",
    R"("gameMode":"FORCE_PLATFORMS")", R"("spawnPattern":"RANDOM")",
    R"("spawnPattern":"CIRCLE_COUNTERCLOCKWISE")",
    R"("tempoTrainingConfig":{"concentric":1,"hold":2,"eccentric":1,"pause":1})",
    R"("tempoTrainingConfig":{"concentric":0,"hold":1e-30,"eccentric":-2,"pause":1e39})",
    R"("setConfigs":[{"target":20,"errorMargin":0.12},{"target":20}])",
    R"("setConfigs":[{"target":0},{"target":-4},{"target":1e38,"errorMargin":1e38}])",
    R"("setConfigs":[])"});

// Texts rather than values, since calls carry text: 1e38 still fits a float, 1e39 does not, 1e-400
// is below the smallest double, and "12,5" has a decimal comma.
constexpr auto kNumbers = std::to_array<std::string_view>({
    "0", "-0", "12.5", "0.73", "100", "-1", "1e38", "1e39", "1e-400", "NaN", "inf", "12,5", " 3", ""});

std::string Number(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return std::string(in.PickValueInArray(kNumbers));
    // Nine significant digits with sign, point and exponent, as in -1.79769313e+308, take 16
    // characters, well inside the buffer. The drawn double is finite, so NaN and inf come only
    // from the table.
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", in.ConsumeFloatingPoint<double>());
    return text;
}

std::string GameType(FuzzedDataProvider& in) {
    // The range includes its upper end: with nine games, 0 to 8 pick a game's type and 9 falls
    // through to random text.
    const std::size_t choice = in.ConsumeIntegralInRange<std::size_t>(0, ruvo::kGames.size());
    if (choice < ruvo::kGames.size()) return std::string(ruvo::kGames[choice].gameType);
    return in.ConsumeRandomLengthString(24);
}

std::string Config(FuzzedDataProvider& in) {
    std::string config = "{";
    // The game is drawn independently of the one loaded, so a game may also be given another's
    // members. The index is consumed even when the next draw leaves those members out.
    const std::string_view own = ruvo::kGames[in.ConsumeIntegralInRange<std::size_t>(0, ruvo::kGames.size() - 1)].demoMembers;
    if (in.ConsumeBool()) config.append(own);
    for (int member = in.ConsumeIntegralInRange(0, 5); member > 0; --member) {
        // A size above 1 means a member already follows the brace, so the first gets no comma.
        // Members are drawn with repetition, so one record may hold the same name twice with
        // different values.
        if (config.size() > 1) config += ',';
        config.append(in.PickValueInArray(kConfigMembers));
    }
    return config + '}';
}

std::string Forces(FuzzedDataProvider& in) {
    std::string forces = "{";
    for (const char* side : {"first", "second", "up", "down"}) {
        if (!in.ConsumeBool()) continue;
        if (forces.size() > 1) forces += ',';
        // The number goes in unquoted, so some table texts break the record on purpose of the
        // draw: "12,5" gives {"first":12,5} and the empty text gives {"first":}.
        forces.append("\"").append(side).append("\":").append(Number(in));
    }
    return forces + '}';
}

// Two of the six draws ignore the method and give no argument at all or random text; the other
// four give the kind the table lists. No argument and an empty text are distinct results here.
std::optional<std::string> Argument(FuzzedDataProvider& in, std::string_view method) {
    const CallArgument* entry = FindCallArgument(method);
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: return std::nullopt;
        case 1: return in.ConsumeRandomLengthString(256);
        default: break;
    }
    switch (entry ? entry->kind : ArgumentKind::None) {
        case ArgumentKind::GameType: return GameType(in);
        case ArgumentKind::Config: return Config(in);
        case ArgumentKind::Forces: return Forces(in);
        case ArgumentKind::Number: return Number(in);
        case ArgumentKind::None: return std::string();
    }
    // Reached by none of the listed kinds, as each returns above; a new kind needs its own case,
    // or its calls would go out without an argument.
    return std::nullopt;
}

// The call list of the live object named `name`; empty when there is none.
std::span<const ruvo::HostMethod> CallsOf(ruvo::Engine& engine, std::string_view name) {
    // A missing object and an object without a HostObject component both end as the same empty
    // list, so callers need only one test.
    ruvo::GameObject* object = engine.FindObject(name);
    const ruvo::HostObject* host = object ? object->GetComponent<ruvo::HostObject>() : nullptr;
    return host ? host->HostMethods() : std::span<const ruvo::HostMethod>{};
}

std::string PickObject(FuzzedDataProvider& in) {
    constexpr int kGameCount = static_cast<int>(ruvo::kGames.size());
    // With nine games, 0 to 8 name an entry object, 9 and 10 the two managers, and 11 a random
    // name. The chosen game need not be the loaded one, so calls to absent objects are drawn too.
    const int choice = in.ConsumeIntegralInRange(0, kGameCount + 2);
    if (choice < kGameCount) return std::string(ruvo::kGames[static_cast<std::size_t>(choice)].entryObject);
    if (choice == kGameCount) return "ScenesManager";
    if (choice == kGameCount + 1) return "IntroManager";
    return in.ConsumeRandomLengthString(16);
}

std::string PickMethod(FuzzedDataProvider& in, ruvo::Engine& engine, std::string_view object) {
    const std::span<const ruvo::HostMethod> calls = CallsOf(engine, object);
    // Five of the eight draws, 3 to 7, use the object's own list. Case 2 takes a name from the
    // whole table, whether or not this object publishes it.
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: return std::string(in.PickValueInArray(kUnpublishedMethods));
        case 1: return in.ConsumeRandomLengthString(24);
        case 2: return std::string(kCallArguments[in.ConsumeIntegralInRange<std::size_t>(0, kCallArguments.size() - 1)].method);
        default:
            // Without this test, calls.size() - 1 would wrap around to a huge index on an empty
            // list.
            if (calls.empty()) return std::string(kCallArguments[0].method);
            return std::string(calls[in.ConsumeIntegralInRange<std::size_t>(0, calls.size() - 1)].name);
    }
}

// Zero, negative, NaN and infinite steps are drawn as often as the ordinary ones, so Frame has to
// cope with any double.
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

[[noreturn]] void Unreachable(std::string_view what, std::string_view name) {
    // The views need not end in a null character, so each is printed with its length, which the
    // format expects as an int.
    std::fprintf(stderr, "fuzz tables do not reach %.*s %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

// Every catalogue game loads, its entry object is found under its name, and each call it
// publishes has an argument of its own kind here: a game or call the tables miss is a finding
// at start-up rather than silently never fuzzed.
void CheckEveryGameIsDrawn() {
    for (const ruvo::GameDescriptor& game : ruvo::kGames) {
        // A fresh module for each game keeps objects left by an earlier one from satisfying this
        // game's lookup.
        ruvo::Module module;
        module.engine().log().SetSink([](ruvo::LogLevel, std::string_view) {});
        module.Frame(1.0 / 60.0);
        if (!module.Call("ScenesManager", "LoadGame", game.gameType).Ok()) Unreachable("game", game.gameType);
        // The entry object is looked up only after a frame has followed the load, so work the load
        // leaves to the next frame is done by then.
        module.Frame(1.0 / 60.0);
        const std::span<const ruvo::HostMethod> calls = CallsOf(module.engine(), game.entryObject);
        // An empty list also stands for an object that was not found, so a catalogue game whose
        // scene is still empty stops the fuzzer here.
        if (calls.empty()) Unreachable("entry object", game.entryObject);
        for (const ruvo::HostMethod& call : calls)
            if (!FindCallArgument(call.name)) Unreachable("call", call.name);
    }
}

}  // namespace

// libFuzzer calls this once before the first input, so a gap in the tables aborts the run before
// any fuzzing.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CheckEveryGameIsDrawn();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The options come from the input as well, so replaying an input repeats the same run. An
    // empty input yields zero here and still runs the first frame.
    ruvo::Module module(ruvo::ModuleOptions{in.ConsumeIntegral<std::uint32_t>()});
    module.engine().log().SetSink([](ruvo::LogLevel, std::string_view) {});
    module.AttachBridge(std::make_shared<EchoBridge>(module));
    module.Frame(1.0 / 60.0);
    // Bounded work per input: a few hundred actions of at most a third of a second each.
    for (int action = 0; action < 400 && in.remaining_bytes() > 0; ++action) {
        // Three of the eight draws advance time and two make a call, so loads and presses get
        // frames to take effect. Data is checked only between actions: one that runs out midway
        // finishes with the lowest value of each range.
        switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0:
            case 1:
            case 2: module.Frame(PickStep(in)); break;
            case 3: module.Call("ScenesManager", "LoadGame", GameType(in)); break;
            case 4:
                ruvo::ui::PressButton(module.engine(), static_cast<ruvo::ui::ButtonRole>(in.ConsumeIntegralInRange(0, 6)));
                break;
            case 5:
                ruvo::ui::Click(module.engine(), {in.ConsumeFloatingPointInRange(-10.0f, 2000.0f),
                                                  in.ConsumeFloatingPointInRange(-10.0f, 1100.0f)});
                break;
            default: {
                // Object, method and argument are drawn in this order because each choice depends
                // on the one before.
                const std::string object = PickObject(in);
                const std::string method = PickMethod(in, module.engine(), object);
                // The result is ignored because a refused call is a normal outcome. Nothing here
                // catches exceptions, so one that leaves the module ends the run as a finding.
                module.Call(object, method, Argument(in, method));
                break;
            }
        }
    }
    return 0;
}
