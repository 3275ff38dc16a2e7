// CallbackDepth: how deeply the fuzz targets' event handlers have called back in. A handler
// steps in for its scope, so the depth is right again however the handler leaves (a failure
// passes to the event, which reports it as it does for any handler).
#pragma once

namespace ruvo::fuzzing {

class CallbackDepth {
public:
    explicit CallbackDepth(int& depth) : depth_(++depth) {}
    ~CallbackDepth() { --depth_; }
    CallbackDepth(const CallbackDepth&) = delete;
    CallbackDepth& operator=(const CallbackDepth&) = delete;

private:
    int& depth_;
};

}  // namespace ruvo::fuzzing
