// Screen: the display settings the module asks of its host. Backends read them each frame; the
// module itself never touches a real display.
#pragma once

namespace ruvo {

class Screen {
public:
    enum class Sleep { SystemSetting, NeverSleep };

    /// Whether the display may dim and sleep while the module runs.
    Sleep SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(Sleep timeout) { sleepTimeout_ = timeout; }

private:
    Sleep sleepTimeout_ = Sleep::SystemSetting;
};

}  // namespace ruvo
