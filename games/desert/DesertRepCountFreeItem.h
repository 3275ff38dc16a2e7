// DesertRepCountFreeItem: the star set free when the Desert bubble bursts.
#pragma once

#include "training/repcount/RepCountFreeItem.h"

namespace ruvo {

class DesertRepCountFreeItem : public RepCountFreeItem {};

}  // namespace ruvo
