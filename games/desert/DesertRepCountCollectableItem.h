// DesertRepCountCollectableItem: the Desert bubble's content, the star set free at each burst.
#pragma once

#include "training/repcount/RepCountFreeingItem.h"

namespace ruvo {

class DesertRepCountCollectableItem : public RepCountFreeingItem {};

}  // namespace ruvo
