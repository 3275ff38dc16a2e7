// Runs a scripted little world — random spawns, timed routines, destruction — and prints its
// state every few frames. Two processes with the same seed and step must print the same text.
#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "platform/Engine.h"

namespace {

using namespace ruvo;

// Drifts towards a random target and destroys itself after a random lifetime.
class Drifter : public Component {
public:
    Vec3 target{0.0f};

protected:
    void Start() override {
        target = {engine().random().Range(-10.0f, 10.0f), engine().random().Range(-5.0f, 5.0f), 0.0f};
        Invoke("expire", engine().random().Range(0.2f, 2.0f), [this] { engine().Destroy(gameObject()); });
    }
    void FixedUpdate() override {
        transform().SetPosition(math::MoveTowards(transform().Position(), target, 3.0f * engine().time().DeltaTime()));
    }
};

// Spawns a drifter now and then, at random waits.
class Spawner : public Component {
protected:
    void Start() override { StartRoutine(Spawn()); }
    Routine Spawn() {
        const Template drifter{"drifter", [](GameObject& o) { o.AddComponent<Drifter>(); }};
        for (;;) {
            const int count = 1 + engine().random().Range(3);
            for (int i = 0; i < count; ++i) engine().Instantiate(drifter, &transform());
            co_await Seconds(engine().random().Range(0.05f, 0.3f));
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: determinism_probe SEED FPS SECONDS\n");
        return 2;
    }
    Engine engine({static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10))});
    const double step = 1.0 / std::strtod(argv[2], nullptr);
    const int frames = static_cast<int>(std::strtod(argv[3], nullptr) / step);
    engine.CreateObject("spawner").AddComponent<Spawner>();
    for (int frame = 1; frame <= frames; ++frame) {
        engine.Frame(step);
        if (frame % 10 != 0) continue;
        std::string line = fmt::format("frame {} t={:.6f} objects={}", frame, engine.time().FrameTime(),
                                       engine.ActiveScene().Objects().size());
        for (const auto& object : engine.ActiveScene().Objects()) {
            const Vec3 p = object->transform().Position();
            line += fmt::format(" {}:{:a},{:a}", object->InstanceId(), p.x, p.y);
        }
        fmt::print("{}\n", line);
    }
    return 0;
}
