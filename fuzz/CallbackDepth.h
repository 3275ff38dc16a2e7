// Reactions of the fuzz targets' event handlers: now and then (the input decides) a handler acts
// again, calling back into what raised its event, never more than kMaxDepth deep. The depth is
// right again however the action leaves (a failure passes to the event, which reports it as it
// does for any handler).
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

namespace ruvo::fuzzing {

inline constexpr int kMaxDepth = 4;

template <class Act>
void MaybeReact(int& depth, FuzzedDataProvider& in, Act&& act) {
    if (depth >= kMaxDepth || in.remaining_bytes() == 0 || !in.ConsumeBool()) return;
    struct Step {
        int& depth;
        explicit Step(int& d) : depth(++d) {}
        ~Step() { --depth; }
    } step(depth);
    act();
}

}  // namespace ruvo::fuzzing
