// DesertEnemy: an animal of the Desert stream, running on the sand to x −30. It hits Ruvo (the
// object named "desertkarl") at most once; its hits carry no tag.
#pragma once

#include "collectables/StreamEnemy.h"

namespace ruvo {

class DesertEnemy final : public StreamEnemy {
public:
    DesertEnemy();
};

}  // namespace ruvo
