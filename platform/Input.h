// Input: what a person did since the last frame, as the host program or backend reports it
// (keys pressed, screen touches). The module reads it during a frame; the backend fills it
// before the frame and it is cleared at the frame's end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class Input {
public:
    /// True when `key` (a lower-case name such as "space") went down during this frame.
    bool GetKeyDown(std::string_view key) const {
        for (const std::string& k : keysDown_)
            if (k == key) return true;
        return false;
    }
    /// Touches (or mouse presses) that began during this frame.
    int TouchCount() const { return touches_; }

    void PressKey(std::string key) { keysDown_.push_back(std::move(key)); }
    void Touch() { ++touches_; }
    /// Forgets this frame's presses; the engine calls it at the end of every frame.
    void EndFrame() {
        keysDown_.clear();
        touches_ = 0;
    }

private:
    std::vector<std::string> keysDown_;
    int touches_ = 0;
};

}  // namespace ruvo
