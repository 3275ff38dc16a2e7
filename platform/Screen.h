// Screen: the display the module draws on and the settings it asks of its host. The host or
// backend sets the size each frame it changes; the module itself never touches a real display.
#pragma once

namespace ruvo {

class Screen {
public:
    enum class Sleep { SystemSetting, NeverSleep };

    /// Whether the display may dim and sleep while the module runs.
    Sleep SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(Sleep timeout) { sleepTimeout_ = timeout; }

    /// The drawable size in pixels; 1920 × 1080 until a host says otherwise.
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Negative sides are taken as 0 (a minimised window); a zero side draws nothing.
    void SetSize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
    }

private:
    Sleep sleepTimeout_ = Sleep::SystemSetting;
    int width_ = 1920;
    int height_ = 1080;
};

}  // namespace ruvo
