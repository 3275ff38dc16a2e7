/*
 * Turns the host's named calls into calls on the game controller. The constructor picks from one
 * table the methods this kind of game publishes. Apart from initGame, which only answers the host,
 * they read their text argument, if they take one, and hand the result to the controller, its
 * player or its training interface. That work runs inside Dropping, so a standard exception ends
 * the call quietly. Forces have no player to move until startGame has got through to the
 * controller.
 */
#include "entry/GameManager.h"

#include <array>
#include <exception>
#include <optional>

#include "host/ReactNativeCom.h"
#include "host/records/PlatformForces.h"
#include "platform/NumberText.h"

namespace ruvo {

namespace {

struct OfferedCall {
    EntryCalls needs;  // None: every game
    HostMethod method;
};

// The array's size is fixed: a thirteenth entry does not compile until the 12 is raised with it.
constexpr std::array<OfferedCall, 12> kCalls{{
    {EntryCalls::None, {"initGame", HostCall<&GameManager::initGame>}},
    {EntryCalls::None, {"startGame", HostCall<&GameManager::startGame>}},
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
    const std::optional<float> value = ReadNumber(text);
    if (!value) throw MalformedInput("not a number");
    return *value;
}

// Runs `call`, dropping whatever it throws: the host's calls are fire-and-forget, and an error
// changes nothing beyond what happened before it.
template <class Call>
void Dropping(Call&& call) {
    // Stops only what derives from std::exception; anything else thrown passes on to the caller.
    // Nothing is logged, so a dropped call looks to the host like a handled one.
    try {
        call();
    } catch (const std::exception&) {
    }
}

}  // namespace

GameManager::GameManager(EntryCalls calls) {
    // A game offering Training and NextSet gets 2 + 7 + 1 = 10 methods: the two marked None, seven
    // for training and startNextSet.
    for (const OfferedCall& call : kCalls)
        if (call.needs == EntryCalls::None || Has(calls, call.needs)) methods_.push_back(call.method);
}

void GameManager::Awake() {
    // AddEntryObject sets this reference while it builds the object, before the manager wakes.
    // With no audio controller the scene wakes silently instead of throwing.
    if (AudioController* audio = audioController.Get()) audio->PlayMenuTheme();
}

void GameManager::initGame() {
    Dropping([this] { ReactNativeCom::sendToRn(engine(), "GameInitialized"); });
}

void GameManager::startGame(std::string_view configJson) {
    Dropping([&] {
        // Sent before the configuration is read, so it confirms that the call arrived, not that a
        // match runs: with malformed JSON the host still hears "GameStarted".
        ReactNativeCom::sendToRn(engine(), "GameStarted");
        std::shared_ptr<const GameConfig> config = ReadConfig(configJson);
        // These four references are dereferenced in the call below; the controller's own is
        // checked by Controller().
        if (!playerController || !ArenaTransform || !uiHelper || !audioController)
            throw std::logic_error("the scene's entry object lacks a piece");
        Controller().StartGame(std::move(config), *playerController, *ArenaTransform, *uiHelper, *audioController);
    });
}

void GameManager::setPlatformForces(std::string_view forcesJson) {
    Dropping([&] {
        const auto forces = ReadJsonRecord<PlatformForces>(forcesJson);
        Controller().PlayerController().MoveByPlatformForces(forces);
    });
}

void GameManager::setForce(std::string_view forceText) {
    // The number is read before MoveByDynamometerForce is entered, so unreadable text moves
    // nothing.
    Dropping([&] { Controller().PlayerController().MoveByDynamometerForce(Number(forceText)); });
}

void GameManager::setIsometryIsOnTargetTrue() {
    // In a game without training, Training() throws and Dropping ends the call, even if the method
    // was reached without being published.
    Dropping([this] { Controller().Training().UpdateIsometryIsOnTarget(true); });
}
void GameManager::setIsometryIsOnTargetFalse() {
    Dropping([this] { Controller().Training().UpdateIsometryIsOnTarget(false); });
}
void GameManager::setIsometrySuccessRate(std::string_view successRate) {
    Dropping([&] { Controller().Training().UpdateIsometrySuccessRateStats(Number(successRate)); });
}
void GameManager::setTempoIsOnTargetTrue() {
    Dropping([this] { Controller().Training().UpdateTempoIsOnTarget(true); });
}
void GameManager::setTempoIsOnTargetFalse() {
    Dropping([this] { Controller().Training().UpdateTempoIsOnTarget(false); });
}
void GameManager::setTempoSuccessRate(std::string_view successRate) {
    Dropping([&] { Controller().Training().UpdateTempoSuccessRateStats(Number(successRate)); });
}
void GameManager::setRepCycleHappened() {
    Dropping([this] { Controller().Training().SetRepHappened(); });
}
void GameManager::startNextSet() {
    Dropping([this] { Controller().StartNextSet(); });
}

GameController& GameManager::Controller() const {
    // Throws rather than returning null, so callers can chain on the result; they call it inside
    // Dropping, which makes a missing controller a call without effect.
    return Required(gameController, "the scene gives the entry object no game controller");
}

}  // namespace ruvo
