// Recording a play: startGame goes into the session with its configuration, exactly, and a
// configuration that no session line could hold (too long, not UTF-8) is refused before anything
// runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Record.h"
#include "app/Session.h"
#include "tests/app/Files.h"

namespace ruvo::app {
namespace {

using ruvo::testing::TempFolder;

int RecordWith(const std::string& config, const std::string& session) {
    const std::vector<std::string_view> args{"DRONE", "-o", session, "--config", config, "--seconds", "0.1"};
    return Record(args);
}

TEST(Record, WritesStartGameWithItsConfigurationExactly) {
    TempFolder folder;
    // Quotes and line ends, which a session line must escape; 20000 quotes still fit one.
    const std::string text = "{\"note\":\"" + std::string(20000, '"') + "\",\n\"durationSec\":5}\n";
    const std::string session = (folder.path() / "drone.jsonl").string();
    ASSERT_EQ(RecordWith(folder.Write("drone.json", text), session), kExitOk);

    std::ifstream file(session, std::ios::binary);
    const std::vector<SessionStep> steps =
        ReadSession(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
    const auto start = std::ranges::find_if(steps, [](const SessionStep& step) {
        const auto* call = std::get_if<SessionCall>(&step.action);
        return call != nullptr && call->method == "startGame";
    });
    ASSERT_NE(start, steps.end());
    EXPECT_EQ(std::get<SessionCall>(start->action), (SessionCall{"DroneManager", "startGame", text}));
}

TEST(Record, RefusesAConfigurationTooLongForASessionLine) {
    TempFolder folder;
    // Within the 64 KiB a file may hold, but each quote doubles once written into the line.
    const std::string config = folder.Write("quotes.json", std::string(40000, '"'));
    const std::string session = (folder.path() / "drone.jsonl").string();
    EXPECT_EQ(RecordWith(config, session), kExitUsage);
    EXPECT_FALSE(std::filesystem::exists(session)) << "refused before anything is written";
}

TEST(Record, RefusesAConfigurationThatIsNotUtf8Text) {
    TempFolder folder;
    // A session holds UTF-8 text only: the Latin-1 byte would be written as U+FFFD, and replayed
    // as a configuration the play never sent.
    const std::string config = folder.Write("latin1.json", "{\"note\":\"caf\xe9\",\"durationSec\":5}");
    const std::string session = (folder.path() / "drone.jsonl").string();
    EXPECT_EQ(RecordWith(config, session), kExitUsage);
    EXPECT_FALSE(std::filesystem::exists(session)) << "refused before anything is written";
}

}  // namespace
}  // namespace ruvo::app
