/*
 * Turns the host's named calls into calls on the game's controller. The constructor copies from a
 * fixed table the methods of the families a game accepts, and HostMethods() hands out that list. A
 * published call runs its body inside Dropping, which catches what the body throws and logs it if
 * the game chose that family. Except for initGame and startGame, the bodies reach the game through
 * RequiredController, so they need the scene to have wired a controller first.
 */
#include "entry/GameManager.h"

#include <array>
#include <exception>
#include <optional>

#include "host/ReactNativeCom.h"
#include "host/records/PlatformForces.h"
#include "platform/Engine.h"
#include "platform/NumberText.h"

namespace ruvo {

namespace {

struct OfferedCall {
    EntryCalls family;
    HostMethod method;
};

// Row order is the order in which methods are published. A family may own several rows: the single
// Training flag brings in seven methods.
constexpr std::array<OfferedCall, 12> kCalls{{
    {EntryCalls::Init, {"initGame", HostCall<&GameManager::initGame>}},
    {EntryCalls::Start, {"startGame", HostCall<&GameManager::startGame>}},
    {EntryCalls::PlatformForces, {"setPlatformForces", HostCall<&GameManager::setPlatformForces>}},
    {EntryCalls::SingleForce, {"setForce", HostCall<&GameManager::setForce>}},
    {EntryCalls::Training, {"setIsometryIsOnTargetTrue", HostCall<&GameManager::setIsometryIsOnTargetTrue>}},
    {EntryCalls::Training, {"setIsometryIsOnTargetFalse", HostCall<&GameManager::setIsometryIsOnTargetFalse>}},
    {EntryCalls::Training, {"setIsometrySuccessRate", HostCall<&GameManager::setIsometrySuccessRate>}},
    {EntryCalls::Training, {"setTempoIsOnTargetTrue", HostCall<&GameManager::setTempoIsOnTargetTrue>}},
    {EntryCalls::Training, {"setTempoIsOnTargetFalse", HostCall<&GameManager::setTempoIsOnTargetFalse>}},
    {EntryCalls::Training, {"setTempoSuccessRate", HostCall<&GameManager::setTempoSuccessRate>}},
    {EntryCalls::Training, {"setRepCycleHappened", HostCall<&GameManager::setRepCycleHappened>}},
    {EntryCalls::NextSet, {"startNextSet", HostCall<&GameManager::startNextSet>}},
}};

// A number argument; text that is no finite "en-US" number is refused.
float Number(std::string_view text) {
    // Throwing, rather than falling back to a default, keeps unreadable text from reaching the
    // controller as a force or rate of 0.
    const std::optional<float> value = ReadNumber(text);
    if (!value) throw MalformedInput("not a number");
    return *value;
}

}  // namespace

GameManager::GameManager(EntryCalls calls, EntryCalls loggedErrors) : loggedErrors_(loggedErrors) {
    // Init and Start are added whatever the game passes. With SingleForce alone the mask is 2 | 16
    // | 32 = 50, which publishes initGame, startGame and setForce.
    const EntryCalls published = calls | EntryCalls::Init | EntryCalls::Start;
    for (const OfferedCall& call : kCalls)
        if (Has(published, call.family)) methods_.push_back(call.method);
}

// The host's calls are fire-and-forget, and an error changes nothing beyond what happened
// before it.
template <class Call>
void GameManager::Dropping(EntryCalls family, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        if (Has(loggedErrors_, family)) engine().log().Warning("{}: {}", Name(), error.what());
    }
}

void GameManager::Awake() {
    // This runs outside Dropping, so unwired pieces or a missing audio controller are tested for
    // and skipped instead of thrown.
    if (const MatchContext* pieces = Pieces())
        if (AudioController* audio = pieces->audio.Get()) audio->PlayMenuTheme();
}

void GameManager::initGame() {
    Dropping(EntryCalls::Init, [this] { ReactNativeCom::sendToRn(engine(), "GameInitialized"); });
}

void GameManager::startGame(std::string_view configJson) {
    Dropping(EntryCalls::Start, [&] {
        // Sent before the configuration is read, so the host gets this answer even when the JSON
        // is then refused.
        ReactNativeCom::sendToRn(engine(), "GameStarted");
        StartMatch(configJson);
    });
}

void GameManager::setPlatformForces(std::string_view forcesJson) {
    Dropping(EntryCalls::PlatformForces, [&] {
        const auto forces = ReadJsonRecord<PlatformForces>(forcesJson);
        RequiredController().MoveByPlatformForces(forces);
    });
}

void GameManager::setForce(std::string_view forceText) {
    // The controller is looked up before the text is parsed, so with neither usable the missing
    // controller is the error reported.
    Dropping(EntryCalls::SingleForce, [&] { RequiredController().SingleForce(Number(forceText)); });
}

void GameManager::setIsometryIsOnTargetTrue() {
    Dropping(EntryCalls::Training, [this] { RequiredController().Training().UpdateIsometryIsOnTarget(true); });
}
void GameManager::setIsometryIsOnTargetFalse() {
    Dropping(EntryCalls::Training, [this] { RequiredController().Training().UpdateIsometryIsOnTarget(false); });
}
void GameManager::setIsometrySuccessRate(std::string_view successRate) {
    Dropping(EntryCalls::Training,
             [&] { RequiredController().Training().UpdateIsometrySuccessRateStats(Number(successRate)); });
}
void GameManager::setTempoIsOnTargetTrue() {
    Dropping(EntryCalls::Training, [this] { RequiredController().Training().UpdateTempoIsOnTarget(true); });
}
void GameManager::setTempoIsOnTargetFalse() {
    Dropping(EntryCalls::Training, [this] { RequiredController().Training().UpdateTempoIsOnTarget(false); });
}
void GameManager::setTempoSuccessRate(std::string_view successRate) {
    // The rate stays in per cent: "87.5" is passed on as 87.5, not 0.875.
    Dropping(EntryCalls::Training,
             [&] { RequiredController().Training().UpdateTempoSuccessRateStats(Number(successRate)); });
}
void GameManager::setRepCycleHappened() {
    Dropping(EntryCalls::Training, [this] { RequiredController().Training().SetRepHappened(); });
}
void GameManager::startNextSet() {
    Dropping(EntryCalls::NextSet, [this] { RequiredController().StartNextSet(); });
}

// Call this only within a Dropping body, which absorbs the logic_error thrown while no controller
// is wired.
GameController& GameManager::RequiredController() const {
    GameController* controller = Controller();
    if (!controller) throw std::logic_error("the scene gives the entry object no game controller");
    return *controller;
}

}  // namespace ruvo
