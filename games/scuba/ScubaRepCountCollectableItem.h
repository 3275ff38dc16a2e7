// ScubaRepCountCollectableItem: the Scuba bubble's content, a fish that swims off happily at
// each burst.
#pragma once

#include "training/repcount/RepCountFreeingItem.h"

namespace ruvo {

class ScubaRepCountCollectableItem : public RepCountFreeingItem {};

}  // namespace ruvo
