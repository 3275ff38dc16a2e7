#pragma once

namespace ruvo {

/// The vertical range of a player's travel, in scene units.
struct PathBounds {
    float topY = 0.0f;
    float bottomY = 0.0f;
};

}  // namespace ruvo
