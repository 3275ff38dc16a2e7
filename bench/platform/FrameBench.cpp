// The cost of the frame loop itself: the floor every game's frame stands on.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

namespace {

using namespace ruvo;

class Mover : public Component {
protected:
    void FixedUpdate() override {
        transform().SetLocalPosition(transform().LocalPosition() + Vec3(0.01f, 0.0f, 0.0f));
    }
    void Update() override { transform().SetLocalEulerAngles({0.0f, 0.0f, engine().time().DeltaTime()}); }
};

class Blinker : public Component {
protected:
    void Start() override { StartRoutine(Blink()); }
    Routine Blink() {
        for (;;) co_await Seconds(0.1f);
    }
};

class Listener : public Component {
public:
    int heard = 0;
    void Heard(int value) { heard += value; }
};

// One 60 fps frame of a scene with N objects that move every fixed step and every frame.
void FrameWithMovingObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.CreateObject("mover").AddComponent<Mover>();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(FrameWithMovingObjects)->Arg(60)->Arg(200)->Arg(1000);

// One frame with N routines each waiting 0.1 s in a loop.
void FrameWithWaitingRoutines(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.CreateObject("blinker").AddComponent<Blinker>();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["routines"] = static_cast<double>(engine.routines().Count());
}
BENCHMARK(FrameWithWaitingRoutines)->Arg(60)->Arg(200);

// Cloning a three-object template and destroying it at the end of the frame.
void SpawnAndDestroy(benchmark::State& state) {
    Engine engine;
    const Template item{"item", [](GameObject& root) {
                            root.AddComponent<Mover>();
                            for (int i = 0; i < 2; ++i) root.engine().CreateObject("part", &root.transform());
                        }};
    for (auto _ : state) {
        engine.Destroy(engine.Instantiate(item));
        engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(SpawnAndDestroy);

// Raising an event to N subscribers.
void RaiseEvent(benchmark::State& state) {
    Engine engine;
    Event<int> event;
    for (int i = 0; i < state.range(0); ++i)
        event.Subscribe(&engine.CreateObject("listener").AddComponent<Listener>(), &Listener::Heard);
    for (auto _ : state) event.Raise(1);
}
BENCHMARK(RaiseEvent)->Arg(1)->Arg(16);

}  // namespace
