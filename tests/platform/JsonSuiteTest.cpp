// Runs the reader over every file of the JSON parsing test suite kept in tests/data:
// y_ files are valid JSON, n_ files are not, i_ files are left to the parser. Whatever the
// file, the reader either accepts it or throws MalformedInput; nothing else escapes.
#include "platform/Json.h"
#include "tests/support/JsonSuite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo {
namespace {

using testing::JsonSuiteFiles;
using testing::SuiteFile;

// Whether the text's root is an object: its first byte after JSON white space is '{'.
bool RootIsObject(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\n\r");
    return first != std::string::npos && text[first] == '{';
}

enum class Outcome { Accepted, Refused, OtherException };

Outcome ReadSuiteText(const std::string& text) {
    try {
        const JsonObjectReader reader(text);
        return Outcome::Accepted;
    } catch (const MalformedInput&) {
        return Outcome::Refused;
    } catch (...) {
        return Outcome::OtherException;
    }
}

TEST(JsonSuite, RefusesEveryInvalidText) {
    const std::vector<SuiteFile> files = JsonSuiteFiles("n_");
    ASSERT_FALSE(files.empty()) << "no suite files under " RUVO_TEST_DATA_DIR "/json-test-suite";
    for (const SuiteFile& file : files) {
        EXPECT_EQ(Outcome::Refused, ReadSuiteText(file.text)) << file.name;
    }
}

TEST(JsonSuite, AcceptsEveryValidObjectAndRefusesEveryOtherValidRoot) {
    const std::vector<SuiteFile> files = JsonSuiteFiles("y_");
    ASSERT_FALSE(files.empty()) << "no suite files under " RUVO_TEST_DATA_DIR "/json-test-suite";
    for (const SuiteFile& file : files) {
        const Outcome expected = RootIsObject(file.text) ? Outcome::Accepted : Outcome::Refused;
        EXPECT_EQ(expected, ReadSuiteText(file.text)) << file.name;
    }
}

TEST(JsonSuite, AcceptsOrRefusesEveryImplementationDefinedText) {
    const std::vector<SuiteFile> files = JsonSuiteFiles("i_");
    ASSERT_FALSE(files.empty()) << "no suite files under " RUVO_TEST_DATA_DIR "/json-test-suite";
    for (const SuiteFile& file : files) {
        EXPECT_NE(Outcome::OtherException, ReadSuiteText(file.text)) << file.name;
    }
}

} // namespace
} // namespace ruvo
