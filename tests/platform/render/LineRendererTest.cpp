// Line renderers: the points a scene sets, read back safely, and refused when they cannot be
// drawn.
#include "platform/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo::testing {
namespace {

// Each test gives points to one LineRenderer in a fresh engine and reads them back through its
// count, index and list getters. SetUp puts a log sink in place before the test body runs, so
// warnings raised by the calls under test collect in `warnings`, where refusals can be counted.
struct LineRendererTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> warnings;
    // Initialised from `engine`, so it must stay declared after it: members are built in
    // declaration order.
    LineRenderer& line = engine.CreateObject("path").AddComponent<LineRenderer>();

    void SetUp() override {
        engine.log().SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
};

TEST_F(LineRendererTest, PointsReadBackByIndexAndOutsideTheRangeAsZero) {
    ASSERT_TRUE(line.SetPositions({{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}}));
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), Vec3(4.0f, 5.0f, 6.0f));
    // With two points the valid indices are 0 and 1, so 2 is the first one past the end.
    for (const int outside : {-1, 2, INT_MAX, INT_MIN}) EXPECT_EQ(line.GetPosition(outside), Vec3(0.0f)) << outside;

    ASSERT_TRUE(line.SetPositions({}));
    EXPECT_EQ(line.positionCount(), 0);
    EXPECT_EQ(line.GetPosition(0), Vec3(0.0f));
}

TEST_F(LineRendererTest, ANonFinitePointOrTooManyPointsAreRefusedAndTheOldLineStays) {
    const std::vector<Vec3> before{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    ASSERT_TRUE(line.SetPositions(before));
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // One bad component spoils a whole list, even beside a good point; the third list is finite
    // but one point too long.
    const std::vector<std::vector<Vec3>> refused = {
        {{0.0f, 0.0f, 0.0f}, {nan, 1.0f, 0.0f}},
        {{0.0f, 0.0f, inf}},
        std::vector<Vec3>(LineRenderer::kMaxPositions + 1, Vec3(0.0f)),
    };
    for (const auto& points : refused) {
        EXPECT_FALSE(line.SetPositions(points)) << points.size() << " points";
        EXPECT_EQ(line.positions(), before);
    }
    EXPECT_EQ(warnings.size(), refused.size()) << "each refusal is logged";
    EXPECT_TRUE(line.SetPositions(std::vector<Vec3>(LineRenderer::kMaxPositions, Vec3(1.0f)))) << "the limit itself is fine";
}

}  // namespace
}  // namespace ruvo::testing
