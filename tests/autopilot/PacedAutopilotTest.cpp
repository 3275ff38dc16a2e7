// An autopilot's calls paced as the host sends them: a pilot that names its method beforehand is
// asked to plan only when a call of that method could go, and sends exactly what it would have
// sent had it been asked before every frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "autopilot/PacedAutopilot.h"
#include "platform/Engine.h"

namespace ruvo {
namespace {

constexpr double kFrame = 1.0 / 60;

// Calls, one a frame, of the methods in turn, each with the frame's number divided by `hold`;
// it names the coming method only when `declares`.
class Scripted final : public Autopilot {
public:
    Scripted(std::vector<std::string> methods, int hold, bool declares)
        : methods_(std::move(methods)), hold_(hold), declares_(declares) {}

    std::string_view UpcomingMethod(const Engine&) override { return declares_ ? Method() : std::string_view(); }
    std::optional<AutopilotCall> Next(const Engine&) override {
        ++asked;
        return AutopilotCall{std::string(Method()), std::to_string(frame / hold_)};
    }

    int frame = 0;
    int asked = 0;

private:
    std::string_view Method() const { return methods_[static_cast<std::size_t>(frame) % methods_.size()]; }

    std::vector<std::string> methods_;
    int hold_;
    bool declares_;
};

struct Sent {
    int frame;
    std::string method, argument;
    bool operator==(const Sent&) const = default;
};

// Two seconds of frames: what went, and how often the pilot planned.
std::pair<std::vector<Sent>, int> Fly(std::vector<std::string> methods, int hold, bool declares) {
    const Engine engine;
    Scripted pilot(std::move(methods), hold, declares);
    PacedAutopilot paced(pilot);
    std::vector<Sent> sent;
    for (; pilot.frame < 120; ++pilot.frame)
        if (const auto call = paced.Due(engine, pilot.frame * kFrame)) sent.push_back({pilot.frame, call->method, call->argument});
    return {sent, pilot.asked};
}

TEST(PacedAutopilot, PlansOnlyWhenACallCouldGoAndSendsWhatEveryFrameWouldHave) {
    struct Case {
        const char* what;
        std::vector<std::string> methods;
        int hold;
        int mostAsked;  // by the pilot that names its method
    };
    const Case cases[] = {
        {"a value changing every frame is planned only when it goes", {"setPlatformForces"}, 1, 20},
        // Held for 30 frames: once its interval is over it may change at any frame.
        {"a value held between changes is planned from then on", {"setPlatformForces"}, 30, 100},
        {"two methods in turn, each on its own interval", {"setPlatformForces", "setForce"}, 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [everyFrame, askedEveryFrame] = Fly(c.methods, c.hold, false);
        const auto [paced, askedPaced] = Fly(c.methods, c.hold, true);
        EXPECT_EQ(askedEveryFrame, 120) << "a pilot that names no method is asked before every frame";
        EXPECT_EQ(paced, everyFrame);
        EXPECT_FALSE(paced.empty());
        EXPECT_LE(askedPaced, c.mostAsked);
    }
}

}  // namespace
}  // namespace ruvo
