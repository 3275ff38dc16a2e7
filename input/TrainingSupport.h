// TrainingSupport: what the training controller needs from a player that can run the guided
// training types (implemented by the players of the single-channel training games).
#pragma once

#include <optional>

#include "input/PathBounds.h"
#include "platform/Json.h"
#include "platform/Math.h"

namespace ruvo {

class TrainingSupport {
public:
    virtual ~TrainingSupport() = default;

    /// Scales the character by `originalScaleMultiplier` times its scene size.
    virtual void ScalePlayer(float originalScaleMultiplier) = 0;
    /// The point training items aim at.
    virtual Vec3 GetTarget() const = 0;
    /// Horizontal offset of repetition-count items from the player.
    virtual float GetRepCountOffsetXForItem() const = 0;
    /// Switches the player into a training mode; does nothing unless the player provides it.
    virtual void SetTrainingMode(const OptionalText& /*trainingType*/) {}
    /// The vertical bounds of the player's travel; none unless the player provides them.
    virtual std::optional<PathBounds> GetMaxMinBounds() const { return std::nullopt; }
    /// The player's fixed horizontal position.
    virtual float GetPlayerStartX() const = 0;
};

}  // namespace ruvo
