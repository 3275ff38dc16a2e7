// GameManager: the template of every game's entry object, the one the host talks to. It reads
// each call's argument and hands it on to the game controller; every error a call raises (bad
// JSON or numbers, a call before startGame, a failing bridge) is dropped, with nothing changed
// beyond what happened before it — and written to the log for the calls a game asks so of. A
// game declares <Game>Manager from GameManagerFor<its traits> with the calls it accepts; the
// host's other calls find no such method.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "entry/GameController.h"
#include "platform/HostObject.h"
#include "platform/Json.h"

namespace ruvo {

/// The host's calls, by family. Every game accepts initGame and startGame; the others only
/// where the game says so.
enum class EntryCalls : unsigned {
    None = 0,
    PlatformForces = 1u << 0,  // setPlatformForces
    SingleForce = 1u << 1,     // setForce
    Training = 1u << 2,        // the isometry, tempo and repetition calls
    NextSet = 1u << 3,         // startNextSet
    Init = 1u << 4,            // initGame
    Start = 1u << 5,           // startGame
};
constexpr EntryCalls operator|(EntryCalls a, EntryCalls b) {
    return static_cast<EntryCalls>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(EntryCalls calls, EntryCalls call) {
    return (static_cast<unsigned>(calls) & static_cast<unsigned>(call)) != 0;
}

class GameManager : public HostObject {
public:
    /// The calls this game publishes, in the order of the host's protocol.
    std::span<const HostMethod> HostMethods() const override { return methods_; }

    /// Answers "GameInitialized".
    void initGame();
    /// Answers "GameStarted", reads the configuration and starts a match on the scene's pieces.
    void startGame(std::string_view configJson);
    /// A PlatformForces sample for the player.
    void setPlatformForces(std::string_view forcesJson);
    /// A single-channel force ("en-US" decimal text) for the player.
    void setForce(std::string_view forceText);
    void setIsometryIsOnTargetTrue();
    void setIsometryIsOnTargetFalse();
    /// The host's isometry success rate, in per cent ("en-US" decimal text).
    void setIsometrySuccessRate(std::string_view successRate);
    void setTempoIsOnTargetTrue();
    void setTempoIsOnTargetFalse();
    /// The host's tempo success rate, in per cent ("en-US" decimal text).
    void setTempoSuccessRate(std::string_view successRate);
    void setRepCycleHappened();
    void startNextSet();

protected:
    /// Publishes `calls` (beyond initGame and startGame); the errors dropped by the calls of
    /// `loggedErrors` are written to the log as warnings.
    explicit GameManager(EntryCalls calls, EntryCalls loggedErrors = EntryCalls::None);

    /// Silences the theme: the scene opens on its menu.
    void Awake() override;

private:
    /// The scene's pieces and controller, as the game's typed entry object keeps them; nullptr
    /// until the scene wired it.
    virtual const MatchContext* Pieces() const = 0;
    virtual GameController* Controller() const = 0;
    /// Reads `configJson` as the game's record (throws MalformedInput) and starts a match of it.
    virtual void StartMatch(std::string_view configJson) = 0;

    GameController& RequiredController() const;
    // Runs `call`, dropping whatever it throws (logged for the calls of `family` the game asked).
    template <class Call>
    void Dropping(EntryCalls family, Call&& call);

    std::vector<HostMethod> methods_;
    EntryCalls loggedErrors_;
};

/// The entry object of the game whose traits are T, wired to T's controller and context.
template <GameTypes T>
class GameManagerFor : public GameManager {
public:
    using Types = T;

    /// Set with the scene, before the entry object wakes.
    void Wire(GameControllerFor<T>& controller, const GameContext<T>& context) {
        controller_ = controller;
        context_.emplace(context);
    }

protected:
    using GameManager::GameManager;

private:
    const MatchContext* Pieces() const final { return context_ ? &context_->Base() : nullptr; }
    GameController* Controller() const final { return controller_.Get(); }
    void StartMatch(std::string_view configJson) final {
        auto config = std::make_shared<const typename T::Config>(ReadJsonRecord<typename T::Config>(configJson));
        GameControllerFor<T>& controller = Required(controller_, "the scene gives the entry object no game controller");
        if (!context_) throw std::logic_error("the scene gives the entry object no match context");
        controller.StartGame(std::move(config), *context_);
    }

    Ref<GameControllerFor<T>> controller_;
    std::optional<GameContext<T>> context_;
};

}  // namespace ruvo
