// The version a host is compiled against (ruvo.h's macros) is the one the library reports.
#include <gtest/gtest.h>

#include <string>

#include <ruvo/ruvo.h>

namespace {

TEST(CApiVersion, TheHeadersNumbersAreTheLibrarys) {
    const uint32_t v = ruvo_version();
    EXPECT_EQ(v >> 16, static_cast<uint32_t>(RUVO_VERSION_MAJOR));
    EXPECT_EQ((v >> 8) & 0xFFu, static_cast<uint32_t>(RUVO_VERSION_MINOR));
    EXPECT_EQ(v & 0xFFu, static_cast<uint32_t>(RUVO_VERSION_PATCH));
    EXPECT_EQ(ruvo_version_text(), std::to_string(RUVO_VERSION_MAJOR) + "." + std::to_string(RUVO_VERSION_MINOR) +
                                       "." + std::to_string(RUVO_VERSION_PATCH));
}

}  // namespace
