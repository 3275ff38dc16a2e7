// ScubaEnemy: a sea enemy, swimming left to x −30. It hits Ruvo (the object named "scubakarl")
// at most once, and each hit says which enemy it was by its object's tag (the electric
// jellyfish's is "ElectroJellyfish").
#pragma once

#include "collectables/StreamEnemy.h"

namespace ruvo {

class ScubaEnemy final : public StreamEnemy {
public:
    ScubaEnemy();
};

}  // namespace ruvo
