// Which command lines the headless ruvo hands over to the program that draws.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/DrawingProgram.h"

namespace ruvo::app {
namespace {

// Runs DrawsAnything over a table of argument lists and compares each answer with the one
// expected, covering both the command in first place and the options after it.
TEST(DrawsAnything, IsTheSnapshotCommandOrAPictureOrWindowOfAnyOther) {
    struct Case {
        std::vector<std::string_view> args;
        bool draws;
    };
    // Near misses stand beside hits: snapshot counts as the command but not as the argument of
    // help, and --snapshot counts with its value apart or joined by =.
    const Case cases[] = {
        {{"snapshot", "KANGAROO_SURFING", "-o", "a.png"}, true},
        {{"play", "KANGAROO_SURFING", "--snapshot", "a.png"}, true},
        {{"record", "DRONE", "-o", "s.jsonl", "--snapshot=a.png"}, true},
        {{"replay", "s.jsonl", "--window"}, true},
        {{"play", "KANGAROO_SURFING", "--seconds", "60"}, false},
        {{"play", "KANGAROO_SURFING", "--snapshots", "--windowed"}, false},  // not those options
        {{"help", "snapshot"}, false},
        {{"games"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string_view arg : c.args) line += std::string(arg) + " ";
        EXPECT_EQ(DrawsAnything(c.args), c.draws) << line;
    }
}

}  // namespace
}  // namespace ruvo::app
