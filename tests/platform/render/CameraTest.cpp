// Cameras: the view handed to the draw-list builder, and which camera is the main one.
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo::testing {
namespace {

// Checks how a camera turns its transform and settings into a view, and how MainCamera chooses
// among several. The view test places the camera under a moved parent, so world and local
// positions differ; the selection test adds cameras step by step and asks again after each change.
TEST(Camera, ViewIsCentredOnTheWorldPlaceAndShowsTwiceTheOrthographicSize) {
    Engine engine;
    GameObject& rig = engine.CreateObject("rig");
    rig.transform().SetPosition({10.0f, -2.0f, 0.0f});
    GameObject& o = engine.CreateObject("camera", &rig.transform());
    o.transform().SetLocalPosition({1.0f, 3.0f, -10.0f});
    auto& camera = o.AddComponent<Camera>();
    camera.orthographicSize = 7.5f;
    camera.rect = {0.25f, 0.0f, 0.5f, 1.0f};

    const Camera2D view = camera.View();
    // Rig (10, −2) plus local (1, 3); the depth of −10 plays no part in the centre.
    EXPECT_EQ(view.center, Vec2(11.0f, 1.0f));
    EXPECT_FLOAT_EQ(view.worldHeight, 15.0f);
    EXPECT_FLOAT_EQ(view.viewport.x, 0.25f);
    EXPECT_FLOAT_EQ(view.viewport.width, 0.5f);
}

TEST(Camera, TheMainCameraIsTheFirstActiveEnabledOneThatShowsTheWorld) {
    Engine engine;
    EXPECT_EQ(MainCamera(engine), nullptr);

    auto& disabled = engine.CreateObject("disabled").AddComponent<Camera>();
    disabled.SetEnabled(false);
    GameObject& hidden = engine.CreateObject("hidden");
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    engine.CreateObject("clear only").AddComponent<Camera>().cullingMask = 0;
    // Three cameras exist, each ruled out for a different reason: disabled, on an inactive object,
    // or with an empty culling mask.
    EXPECT_EQ(MainCamera(engine), nullptr);

    auto& first = engine.CreateObject("first").AddComponent<Camera>();
    first.depth = 5.0f;
    engine.CreateObject("second").AddComponent<Camera>().depth = -5.0f;
    EXPECT_EQ(MainCamera(engine), &first) << "creation order, not depth";

    // Created before "first", it takes over as soon as it is active.
    hidden.SetActive(true);
    EXPECT_EQ(MainCamera(engine), hidden.GetComponent<Camera>());
}

}  // namespace
}  // namespace ruvo::testing
