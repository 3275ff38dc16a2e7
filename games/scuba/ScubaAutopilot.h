// The Scuba autopilot: the training games' autopilot (autopilot/TrainingAutopilot.h) reading
// the sea — Ruvo the diver and his trigger, the items swimming in from the right and the
// jellyfish, which he swims over or under, whichever side his next item is on. The match's
// direction says which way force takes him: up from the bottom of his range, or down from its top.
#pragma once

#include <memory>

#include "autopilot/Autopilot.h"

namespace ruvo {

/// Reads the diver (the object "scubakarl"), the range his force maps onto (his path bounds,
/// which are symmetric about the middle), the stream's items (BaseCollectable) still to collect
/// and the other things on the stream that swim at him, while he takes input.
std::unique_ptr<Autopilot> MakeScubaAutopilot();

}  // namespace ruvo
