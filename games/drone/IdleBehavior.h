// IdleBehavior: the boss rests. It never completes: its phase needs a duration.
#pragma once

#include "platform/Component.h"

namespace ruvo {

class IdleBehavior : public Component {};

}  // namespace ruvo
