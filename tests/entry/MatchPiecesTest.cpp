// The match step of a scene: the match object holds the handler the match keeps and the match
// set up with it, and the controller beside it runs that match.
#include "entry/MatchPieces.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "tests/entry/ProbeGame.h"
#include "tests/support/MatchFixture.h"

namespace ruvo::testing {
namespace {

TEST(MatchPieces, TheControllerRunsTheMatchThatKeepsItsObjectsHandler) {
    Engine engine;
    GameObject& root = engine.CreateObject("Root");
    const auto pieces = AddMatchPieces<ProbeController>(engine, root, "TheMatch", "TheController");

    GameObject& matchObject = pieces.match.gameObject();
    EXPECT_EQ(matchObject.Name(), "TheMatch");
    EXPECT_EQ(matchObject.transform().Parent(), &root.transform());
    const TestHandler* handler = matchObject.GetComponent<TestHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(&pieces.match.statsHandler(), handler);

    EXPECT_EQ(pieces.controller.gameObject().Name(), "TheController");
    EXPECT_EQ(pieces.controller.transform().Parent(), &root.transform());
}

}  // namespace
}  // namespace ruvo::testing
