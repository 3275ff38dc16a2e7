// --config: a file's text when the argument names a regular file, else the argument as a JSON
// object's text, and the files and texts that are refused.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/CommandLine.h"
#include "app/ConfigOption.h"
#include "tests/app/Files.h"

namespace ruvo::app {
namespace {

using ruvo::testing::TempFolder;

std::string RefusalOf(const std::string& argument) {
    try {
        ConfigText(argument);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(ConfigText, IsTheTextOfTheFileNamedOrElseTheArgumentItself) {
    TempFolder folder;
    const std::string file = folder.Write("surf.json", "{\n  \"durationSec\": 5\n}\n");
    EXPECT_EQ(ConfigText(file), "{\n  \"durationSec\": 5\n}\n");
    EXPECT_EQ(ConfigText(folder.Write("empty.json", "")), "") << "the module judges an empty text";

    const std::string texts[] = {
        R"({"durationSec":5})",
        R"({"path":"a/b/c"})",               // names no file through folders that do not exist
        R"({"durationSec":"five"})",         // a JSON object the game refuses is the game's business
        " \n {}",                             // after leading blanks
        "{" + std::string(5000, ' ') + "}",  // too long for a file name
    };
    for (const std::string& text : texts) EXPECT_EQ(ConfigText(text), text);
}

TEST(ConfigText, RefusesAnArgumentThatIsNeitherAFileNorAJsonObject) {
    TempFolder folder;
    const std::string missing = (folder.path() / "typo.json").string();
    const struct {
        std::string argument, refusal;
    } cases[] = {
        {missing, "--config '" + missing + "' is neither a file nor a JSON object"},
        {"not json", "--config 'not json' is neither a file nor a JSON object"},
        {"[1, 2]", "--config '[1, 2]' is neither a file nor a JSON object"},
        {"{\"durationSec\": 5", "--config '{\"durationSec\": 5' is not valid JSON"},
        {"{} {}", "--config '{} {}' is not valid JSON"},
    };
    for (const auto& c : cases) EXPECT_EQ(RefusalOf(c.argument), c.refusal) << c.argument;
}

TEST(ConfigText, ReadsAFileUpTo64KiBAndRefusesALargerOne) {
    TempFolder folder;
    const std::string largest(kMaxConfigFileBytes, ' ');
    EXPECT_EQ(ConfigText(folder.Write("largest.json", largest)).size(), kMaxConfigFileBytes);
    const std::string larger = folder.Write("larger.json", largest + " ");
    EXPECT_EQ(RefusalOf(larger), "--config '" + larger + "' is larger than 65536 bytes");
}

TEST(ConfigText, RefusesWhatIsNotARegularFileOrCannotBeRead) {
    TempFolder folder;
    EXPECT_EQ(RefusalOf(""), "--config needs a file or JSON text");
    const std::string dir = folder.path().string();
    EXPECT_EQ(RefusalOf(dir), "--config '" + dir + "' is not a regular file");
    EXPECT_EQ(RefusalOf("/dev/null"), "--config '/dev/null' is not a regular file");

    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string locked = folder.Write("locked.json", "{}");
    ::chmod(locked.c_str(), 0);
    EXPECT_EQ(RefusalOf(locked), "--config cannot read '" + locked + "': Permission denied");
}

}  // namespace
}  // namespace ruvo::app
