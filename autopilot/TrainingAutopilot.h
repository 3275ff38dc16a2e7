// TrainingAutopilot: the autopilot of the games steered by one force that sets the player's
// height and that run the training types: a skilled user at the force sensor. Each game says
// how to read its scene (TrainingScene: its player, his triggers, the range his force maps onto
// and which way, the items and enemies on the stream); the playing is shared. In "PLAIN" it
// pushes the force that puts the player's body on the next item he can still reach, clear of
// the enemies about to reach him, through the module's own mapping in reverse; in "REPCOUNT" it
// does the exercise: a full push until he bursts the bubble, then, as the host would, one
// setRepCycleHappened, and it lets go until he is back and the bubble whole; on the band
// (BandPilot) it follows the band and judges as a host would.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "autopilot/Autopilot.h"
#include "autopilot/BandPilot.h"
#include "autopilot/SceneReading.h"

namespace ruvo {

class Component;

/// Something on the stream coming towards the player, in his parent's frame: its centre and
/// half height.
struct StreamRunner {
    float x = 0.0f;
    float y = 0.0f;
    float halfHeight = 0.0f;
};

/// The player as the plan sees him: his x, and his trigger's offset from him (y) and half height.
struct StreamRider {
    float x = 0.0f;
    float bodyOffsetY = 0.0f;
    float bodyHalfHeight = 0.0f;
    /// How far ahead an enemy must be cleared: it closes this much before he is out of its way.
    float lookAhead = 0.0f;
    /// Whether he may pass under an enemy (a swimmer) when his item is below it; else he
    /// always goes over (a runner jumps).
    bool mayPassUnder = false;
};

/// The height the player's own position should take: his body on the first item not yet past
/// him, moved to clear every enemy within lookAhead ahead of him (over it, or under it when he
/// may and his item is below it); none with nothing in sight.
std::optional<float> PlanStreamY(const StreamRider& rider, std::span<const StreamRunner> items,
                                 std::span<const StreamRunner> enemies);

/// The picture's centre and half height of `thing`, in `frame`; none without a picture.
std::optional<StreamRunner> RunnerOf(const ParentFrame& frame, const Component& thing);

/// What a game's scene shows the autopilot in one frame.
class TrainingScene {
public:
    virtual ~TrainingScene() = default;

    /// The player, while he takes input in a running match; nullptr otherwise.
    virtual std::optional<TrainedPlayer> Player(const Engine& engine) const = 0;
    /// The items still to collect and the enemies that can still hit, in `frame`, and the
    /// fastest speed among them.
    virtual void Stream(const Engine& engine, const ParentFrame& frame, std::vector<StreamRunner>& items,
                        std::vector<StreamRunner>& enemies, float& speed) const = 0;
};

/// Plays every training type with the game's `scene`.
std::unique_ptr<Autopilot> MakeTrainingAutopilot(std::unique_ptr<TrainingScene> scene);

}  // namespace ruvo
