// 3D trigger volumes: contacts along the depth axis, with the same counting and lifetime rules
// as the 2D ones.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace ruvo::testing {
namespace {

struct Volumes3D : PhysicsTest {
    GameObject& Volume(const std::string& name, Vec3 at) {
        GameObject& o = Make(name, {at.x, at.y});
        o.transform().SetPosition(at);
        return o;
    }
    // Moves `o` along z by `dz` every fixed step.
    void Drift(GameObject& o, float dz) {
        o.AddComponent<Probe>(nullptr, o.Name()).onFixedUpdate = [dz](Probe& p) {
            Transform& t = p.transform();
            t.SetPosition(t.Position() + Vec3(0.0f, 0.0f, dz));
        };
    }
};

TEST_F(Volumes3D, AnObjectApproachingAlongDepthEntersWhenItTouchesAndExitsWhenPast) {
    Volume("ruvo", {0.0f, 0.0f, 0.0f}).AddComponent<BoxTrigger3D>(Vec3(2.0f, 2.0f, 1.0f));  // z in [−0.5, 0.5]
    GameObject& fruit = Volume("fruit", {0.5f, 0.5f, 10.0f});
    fruit.AddComponent<SphereTrigger3D>(0.5f);
    Drift(fruit, -0.25f);
    GameObject& passer = Volume("passer", {3.0f, 0.0f, 10.0f});  // beside Ruvo: never touches
    passer.AddComponent<SphereTrigger3D>(0.5f);
    Drift(passer, -0.25f);

    // Its near side reaches z = 0.5 at z = 1.0, after 36 steps of 0.25: touching counts.
    Steps(35);
    EXPECT_EQ(Recorder(fruit).enters, 0);
    Steps(1);
    EXPECT_EQ(trace, (Trace{"ruvo: enter fruit", "fruit: enter ruvo", "ruvo: stay fruit", "fruit: stay ruvo"}));

    // Still touching at z = −1.0 (step 44); gone at −1.25.
    Steps(8);
    EXPECT_EQ(Recorder(fruit).exits, 0);
    Steps(1);
    EXPECT_EQ(Recorder(fruit).exits, 1);
    EXPECT_EQ(Recorder(*engine.FindObject("ruvo")).exits, 1);
    EXPECT_EQ(Recorder(fruit).stays, 9);
    EXPECT_EQ(Recorder(passer).enters, 0);
}

TEST_F(Volumes3D, ScaleCategoriesAndSeveralVolumesOfOneObjectAreHonoured) {
    GameObject& ruvo = Volume("ruvo", {0.0f, 0.0f, 0.0f});
    ruvo.transform().SetLocalScale({1.0f, 1.0f, 3.0f});
    ruvo.AddComponent<SphereTrigger3D>(0.5f);  // radius 1.5: the largest axis
    ruvo.AddComponent<BoxTrigger3D>(Vec3(1.0f)).SetOffset({0.0f, 0.0f, 0.5f});  // world z up to 3
    Volume("near", {0.0f, 0.0f, 1.9f}).AddComponent<SphereTrigger3D>(0.3f);
    Volume("deep", {0.0f, 0.0f, 3.2f}).AddComponent<SphereTrigger3D>(0.3f);
    Volume("far", {0.0f, 0.0f, 3.5f}).AddComponent<SphereTrigger3D>(0.3f);
    auto& masked = Volume("masked", {0.0f, 0.0f, 0.0f}).AddComponent<SphereTrigger3D>(0.3f);
    masked.SetMask(0x0002);
    Steps(1);
    EXPECT_EQ(Recorder(ruvo).enters, 2) << "near (both volumes: once) and deep (the box only)";
    EXPECT_TRUE(Contains(trace, "ruvo: enter near"));
    EXPECT_TRUE(Contains(trace, "ruvo: enter deep"));
}

TEST_F(Volumes3D, ADestroyedVolumeGivesItsPartnerOneExitAndIsNeverReportedAgain) {
    GameObject& ruvo = Volume("ruvo", {0.0f, 0.0f, 0.0f});
    ruvo.AddComponent<SphereTrigger3D>(1.0f);
    Recorder(ruvo).onEnter = [&](Contacts&, GameObject& other) { engine.Destroy(other); };
    Volume("enemy", {0.0f, 0.0f, 0.5f}).AddComponent<BoxTrigger3D>();
    Steps(3);
    // Doomed by Ruvo's callback before its own turn, the enemy hears nothing.
    EXPECT_EQ(trace, (Trace{"ruvo: enter enemy", "ruvo: exit enemy"}));
}

TEST_F(Volumes3D, DisablingAVolumeEndsItsContactsAtTheNextStep) {
    GameObject& ruvo = Volume("ruvo", {0.0f, 0.0f, 0.0f});
    auto& volume = ruvo.AddComponent<SphereTrigger3D>(1.0f);
    Volume("log", {0.0f, 0.0f, 0.5f}).AddComponent<BoxTrigger3D>();
    Steps(1);
    trace.clear();
    volume.SetEnabled(false);
    Steps(2);
    EXPECT_EQ(trace, (Trace{"ruvo: exit log", "log: exit ruvo"}));
}

}  // namespace
}  // namespace ruvo::testing
