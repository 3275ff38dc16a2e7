// GameManager: the template of every game's entry object, the one the host talks to. It reads
// each call's argument and hands it on to the game controller; every error a call raises (bad
// JSON or numbers, a call before startGame, a failing bridge) is dropped, with nothing changed
// beyond what happened before it. A game declares <Game>Manager from GameManagerOf<its record>
// with the calls it accepts; the host's other calls find no such method.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "entry/GameController.h"
#include "platform/HostObject.h"
#include "platform/Json.h"

namespace ruvo {

/// The calls a game accepts beyond initGame and startGame, which all have.
enum class EntryCalls : unsigned {
    None = 0,
    PlatformForces = 1u << 0,  // setPlatformForces
    SingleForce = 1u << 1,     // setForce
    Training = 1u << 2,        // the isometry, tempo and repetition calls
    NextSet = 1u << 3,         // startNextSet
};
constexpr EntryCalls operator|(EntryCalls a, EntryCalls b) {
    return static_cast<EntryCalls>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(EntryCalls calls, EntryCalls call) {
    return (static_cast<unsigned>(calls) & static_cast<unsigned>(call)) != 0;
}

class GameManager : public HostObject {
public:
    // Set with the scene.
    Ref<Arena> ArenaTransform;
    Ref<GamePlayer> playerController;
    Ref<GameController> gameController;
    Ref<UIHelper> uiHelper;
    Ref<AudioController> audioController;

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
    explicit GameManager(EntryCalls calls);

    /// The configuration JSON as the game's record; throws MalformedInput.
    virtual std::shared_ptr<const GameConfig> ReadConfig(std::string_view configJson) const = 0;

    /// Silences the theme: the scene opens on its menu.
    void Awake() override;

private:
    GameController& Controller() const;

    std::vector<HostMethod> methods_;
};

/// The entry object of a game whose configuration record is TConfig.
template <class TConfig>
class GameManagerOf : public GameManager {
    static_assert(std::is_base_of_v<GameConfig, TConfig>);

protected:
    using GameManager::GameManager;

    std::shared_ptr<const GameConfig> ReadConfig(std::string_view configJson) const final {
        return std::make_shared<const TConfig>(ReadJsonRecord<TConfig>(configJson));
    }
};

}  // namespace ruvo
