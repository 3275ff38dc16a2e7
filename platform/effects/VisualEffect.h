// VisualEffect: a drawn effect (a glow, a wobble, a trail) that game code starts, stops and
// steers through named properties, and a renderer draws from them and from its running time.
// It simulates nothing itself; how a property shapes the picture is the renderer's business.
// Switching it off is its Enabled flag or its object's active flag.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/render/Color.h"

namespace ruvo {

class VisualEffect : public Component {
public:
    /// No effect holds more properties of one kind than this; further names are refused.
    static constexpr std::size_t kMaxProperties = 256;

    Color color;

    /// Starts playing from time 0 (again, if it was playing).
    void Play();
    /// Stops; the running time stays where it was.
    void Stop();
    /// Puts the running time back to 0, playing or not.
    void Reinit();
    bool isPlaying() const { return playing_; }
    /// Seconds of game time played since Play or Reinit (frozen while stopped or paused).
    double ElapsedTime() const { return elapsed_; }

    /// Refused (false, logged once per name) for a non-finite value, an empty name or one name
    /// too many.
    bool SetFloat(std::string_view name, float value);
    /// 0 for a name never set.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    /// Refused like SetFloat when any component is non-finite.
    bool SetVector3(std::string_view name, Vec3 value);
    /// (0, 0, 0) for a name never set.
    Vec3 GetVector3(std::string_view name) const;
    bool HasVector3(std::string_view name) const;

protected:
    void Update() override;

private:
    template <class T>
    bool Store(std::map<std::string, T, std::less<>>& into, std::string_view name, T value, bool finite);
    void WarnOnce(std::string_view message);

    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec3, std::less<>> vectors_;
    WarnedOnce warned_;
    double elapsed_ = 0.0;
    bool playing_ = false;
};

}  // namespace ruvo
