// Scene loads: replaced at the end of the frame, old objects closed before the new ones wake,
// announced once, the last request winning.
#include <gtest/gtest.h>

#include "Probe.h"

namespace ruvo::testing {
namespace {

class Listener : public Component {
public:
    // Names in the order of the announcements, so a test can see both how many there were and
    // which scene won.
    std::vector<std::string> loaded;
    void SceneLoaded(Scene& scene) { loaded.push_back(scene.Name()); }
};

struct SceneLoads : ::testing::Test {
    Engine engine;
    Trace trace;
    Listener* listener = nullptr;

    void SetUp() override {
        // The builder copies name, a pointer to a string literal, so it stays valid when the
        // engine runs the builder long after this loop. Scene A gets one object A1, scene B one
        // object B1.
        for (const char* name : {"A", "B"})
            engine.RegisterScene(name, [this, name](Engine& e) { AddProbe(e, trace, std::string(name) + "1"); });
        GameObject& keeper = engine.CreateObject("keeper");
        // The listener must outlive the scenes it hears about; on an ordinary object it would be
        // closed with the first scene that is replaced.
        engine.MarkPersistent(keeper);
        listener = &keeper.AddComponent<Listener>();
        engine.OnSceneLoaded.Subscribe(listener, &Listener::SceneLoaded);
    }
};

TEST_F(SceneLoads, ALoadHappensAtTheEndOfTheFrameAndIsAnnouncedAfterTheSceneWakes) {
    ASSERT_TRUE(engine.LoadScene("A"));
    EXPECT_EQ(engine.FindObject("A1"), nullptr) << "nothing changes before the frame ends";
    engine.Frame(0.02);
    // No Start or Update appears: the load comes after the frame's own stages, so the new objects
    // have just woken.
    EXPECT_EQ(trace, (Trace{"A1.Awake", "A1.OnEnable"}));
    EXPECT_EQ(listener->loaded, (std::vector<std::string>{"A"}));
    EXPECT_EQ(engine.ActiveScene().Name(), "A");
    trace.clear();
    engine.Frame(0.02);
    EXPECT_EQ(trace.front(), "A1.Start") << "the new scene starts in the next frame";
}

TEST_F(SceneLoads, TheOldSceneClosesCompletelyBeforeTheNewOneIsBuilt) {
    engine.LoadScene("A");
    engine.Frame(0.02);
    trace.clear();
    engine.LoadScene("B");
    engine.Frame(0.02);
    // The old scene still gets its full last frame, one fixed step included since 0.02 s is one
    // step. Then its closing hooks all come before the first Awake of B.
    const Trace expected{"A1.Start",  "A1.FixedUpdate", "A1.Update", "A1.LateUpdate", "A1.OnDisable",
                         "A1.OnDestroy", "B1.Awake", "B1.OnEnable"};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(engine.FindObject("A1"), nullptr);
    EXPECT_NE(engine.FindObject("keeper"), nullptr) << "persistent objects survive";
}

TEST_F(SceneLoads, TwoRequestsInOneGapLoadTheLastOnceAndAnnounceItOnce) {
    engine.LoadScene("A");
    engine.LoadScene("B");
    engine.Frame(0.02);
    EXPECT_EQ(listener->loaded, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(Contains(trace, "A1.Awake"));
    // A second frame shows that the replaced request for A was dropped and not kept for later.
    engine.Frame(0.02);
    EXPECT_EQ(listener->loaded.size(), 1u);
}

TEST_F(SceneLoads, ReloadingTheSameSceneRebuildsIt) {
    engine.LoadScene("A");
    engine.Frame(0.02);
    // The number is copied because the object itself is freed by the reload. The new object has
    // the same name, so the id is what tells them apart.
    const int firstId = engine.FindObject("A1")->InstanceId();
    engine.LoadScene("A");
    engine.Frame(0.02);
    ASSERT_NE(engine.FindObject("A1"), nullptr);
    EXPECT_NE(engine.FindObject("A1")->InstanceId(), firstId);
    EXPECT_EQ(listener->loaded, (std::vector<std::string>{"A", "A"}));
}

TEST_F(SceneLoads, AnUnknownSceneIsRefusedAndChangesNothing) {
    std::vector<std::string> log;
    CaptureLog(engine, log);
    // A valid request is pending when the wrong name is refused, so the test also shows that a
    // refusal does not displace it.
    engine.LoadScene("A");
    EXPECT_FALSE(engine.LoadScene("a")) << "names are exact";
    engine.Frame(0.02);
    EXPECT_EQ(listener->loaded, (std::vector<std::string>{"A"}));
    EXPECT_EQ(log, (std::vector<std::string>{"error: no scene named 'a'"}));
}

TEST_F(SceneLoads, TheTimeScaleSurvivesALoad) {
    engine.time().SetTimeScale(0.0f);
    engine.LoadScene("A");
    // Game time stands still in this frame, yet the load takes place.
    engine.Frame(0.02);
    EXPECT_EQ(engine.time().TimeScale(), 0.0f);
}

TEST_F(SceneLoads, AFailingBuilderIsLoggedAndTheLoadIsStillAnnounced) {
    std::vector<std::string> log;
    CaptureLog(engine, log);
    engine.RegisterScene("Broken", [](Engine& e) {
        // Creating an object before the throw leaves the scene partly built, which must not stop
        // the load from being announced.
        e.CreateObject("half built");
        throw std::logic_error("face pool too small");
    });
    engine.LoadScene("Broken");
    engine.Frame(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"error: building scene 'Broken' failed: face pool too small"}));
    EXPECT_EQ(listener->loaded, (std::vector<std::string>{"Broken"}));
}

}  // namespace
}  // namespace ruvo::testing
