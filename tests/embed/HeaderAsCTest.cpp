// ruvo.h compiled as C: the same layout as in C++, and a session a C program runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "embed/ruvo.h"
#include "tests/embed/HeaderAsC.h"

namespace ruvo {
namespace {

TEST(HeaderAsC, CLaysTheStructuresOutAsCxxDoes) {
    const std::vector<std::size_t> cxx = {
#include "tests/embed/HeaderLayout.inc"
    };
    std::vector<std::size_t> c(cxx.size() + 1);
    ASSERT_EQ(ruvo_c_layout(c.data(), c.size()), cxx.size());
    c.resize(cxx.size());
    EXPECT_EQ(c, cxx);
    EXPECT_EQ(sizeof(ruvo_status), 4u);
}

TEST(HeaderAsC, ACProgramRunsASession) { EXPECT_EQ(ruvo_c_session(), 0); }

}  // namespace
}  // namespace ruvo
