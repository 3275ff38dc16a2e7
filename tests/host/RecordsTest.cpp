// The host's records: reading by exact member name, initial values, derived values and the
// conversions of the text constants.
#include <gtest/gtest.h>

#include "host/records/Constants.h"
#include "host/records/GameConfig.h"
#include "host/records/PlatformForces.h"
#include "tests/support/JsonSuite.h"

namespace ruvo {
namespace {

TEST(GameConfig, ReadsEveryBaseFieldByItsExactName) {
    // The member with an unknown name holds a nested object and a list, so skipping it means
    // stepping over a whole value and not just one token.
    const auto config = ReadJsonRecord<GameConfig>(R"({
        "durationSec": 45, "isActivity": true, "trainingType": "TEMPO",
        "tempoTrainingConfig": {"concentric": 1.5, "hold": 0.5, "eccentric": 2, "pause": 1},
        "setErrorMargins": [0.1, 0.2],
        "setConfigs": [{"target": 100, "errorMargin": 0.12}, {"target": 80.5}],
        "targetReps": 7.9, "lowGraphics": true, "unknownMember": {"ignored": [1, 2]}})");
    EXPECT_EQ(config.durationSec, 45.0f);
    EXPECT_TRUE(config.isActivity);
    EXPECT_EQ(config.trainingType, "TEMPO");
    EXPECT_EQ(config.tempoTrainingConfig.concentric, 1.5f);
    EXPECT_EQ(config.tempoTrainingConfig.eccentric, 2.0f);
    // The full duration is the sum of the four phases: 1.5 + 0.5 + 2 + 1 = 5.
    EXPECT_EQ(config.tempoTrainingConfig.FullDuration(), 5.0f);
    EXPECT_EQ(config.setErrorMargins, (std::vector<float>{0.1f, 0.2f}));
    ASSERT_EQ(config.setConfigs.size(), 2u);
    // The margin is a share of the target, here 12 percent of 100. The expected value is
    // multiplied in float as well, so that exact comparison holds.
    EXPECT_EQ(config.setConfigs[0].Margin(), 100.0f * 0.12f);
    EXPECT_EQ(config.setConfigs[1].target, 80.5f);
    EXPECT_EQ(config.setConfigs[1].errorMargin, 0.0f) << "a missing member keeps its initial value";
    EXPECT_EQ(config.targetReps, 7.9f);
    // The field keeps the fraction as it was sent; only the accessor drops it.
    EXPECT_EQ(config.TargetReps(), 7);
    EXPECT_TRUE(config.lowGraphics);
}

// A missing training type reads as no value, which is distinct from an empty text, and a tempo
// with all phases at zero is not valid.
TEST(GameConfig, AnEmptyObjectGivesTheInitialValues) {
    const auto config = ReadJsonRecord<GameConfig>("{}");
    EXPECT_EQ(config.durationSec, 30.0f);
    EXPECT_FALSE(config.isActivity);
    EXPECT_EQ(config.trainingType, std::nullopt);
    EXPECT_FALSE(config.tempoTrainingConfig.isValid());
    EXPECT_TRUE(config.setErrorMargins.empty());
    EXPECT_TRUE(config.setConfigs.empty());
    EXPECT_EQ(config.TargetReps(), 0);
    EXPECT_FALSE(config.lowGraphics);
}

TEST(GameConfig, NamesAreCaseSensitiveAndNullTextIsNone) {
    // Both spellings differ from the real name only in case. They count as unknown members, so the
    // duration stays at 30 and becomes neither 5 nor 6. Null is accepted here because the training
    // type is optional text; for a number it is refused.
    const auto config = ReadJsonRecord<GameConfig>(R"({"DurationSec": 5, "durationsec": 6, "trainingType": null})");
    EXPECT_EQ(config.durationSec, 30.0f);
    EXPECT_EQ(config.trainingType, std::nullopt);
}

// One bad value refuses the whole text, so a caller never receives a half-filled record. Derived
// values are checked too: phases of 3e38 each fit a float, whose limit is about 3.4e38, but their
// sum of 6e38 does not. The two orders of trainingType and setConfigs show that the doubling check
// cannot run before both members have been read.
TEST(GameConfig, ABadMemberAnywhereMakesTheWholeTextMalformed) {
    for (const char* text : {
             R"({"durationSec": "30"})",                      // wrong type
             R"({"durationSec": null})",                      // null for a number
             R"({"durationSec": 1e39})",                      // float overflows
             R"({"isActivity": 1})",                          // a number is no boolean
             R"({"setConfigs": {"target": 1}})",              // an object is no list
             R"({"setConfigs": [{"target": 1}, 5]})",         // an element that is no record
             R"({"setConfigs": [{"target": "high"}]})",       // deep inside a list
             R"({"tempoTrainingConfig": {"hold": true}})",    // inside a nested record
             R"({"setErrorMargins": [0.1, null]})",
             R"({"trainingType": 3})",
             R"({"tempoTrainingConfig": {"concentric": 3e38, "hold": 3e38}})",  // finite phases, infinite sum
             R"({"setConfigs": [{"target": 1e38, "errorMargin": 10}]})",       // finite fields, infinite margin
             // A target that the training doubles beyond the float range, whichever member comes first.
             R"({"trainingType": "ISOMETRY", "setConfigs": [{"target": 1}, {"target": 2e38}]})",
             R"({"setConfigs": [{"target": -2e38}], "trainingType": "TEMPO"})",
             "[]", "30", "", "not json", R"({"durationSec": 30,})",
         })
        EXPECT_THROW(ReadJsonRecord<GameConfig>(text), MalformedInput) << text;
}

TEST(GameConfig, ATargetNearTheFloatLimitIsKeptWhereNoTrainingDoublesIt) {
    // Here the target is not doubled, so 2e38 stays below the float limit and is kept as it is.
    for (const char* type : {"PLAIN", "REPCOUNT"}) {
        const auto config = ReadJsonRecord<GameConfig>(
            std::string(R"({"setConfigs": [{"target": 2e38}], "trainingType": ")") + type + "\"}");
        EXPECT_EQ(config.setConfigs.at(0).target, 2e38f) << type;
    }
    // Doubling is no reason to refuse by itself: 1.7e38 becomes 3.4e38, which still just fits.
    EXPECT_NO_THROW(ReadJsonRecord<GameConfig>(R"({"setConfigs": [{"target": 1.7e38}], "trainingType": "ISOMETRY"})"));
}

// Every text of the JSON parsing suite as a configuration and as a force sample: the invalid
// ones are refused, and nothing else ever escapes the readers.
TEST(HostRecords, EveryParsingSuiteTextIsReadOrRefusedAsMalformed) {
    // Turns each way a read can end into a fixed text, so one unexpected exception is reported
    // under its file's name and the loop goes on. The results are string literals, which live as
    // long as the program, so returning a pointer to them is fine.
    const auto outcome = [](auto read) {
        try {
            read();
            return "read";
        } catch (const MalformedInput&) {
            return "refused";
        } catch (...) {
            return "other exception";
        }
    };
    const std::vector<testing::SuiteFile> files = testing::JsonSuiteFiles("");
    // Stops the test when the suite was not found; a loop over no files would otherwise pass
    // without checking anything.
    ASSERT_GT(files.size(), 300u);
    for (const testing::SuiteFile& file : files) {
        SCOPED_TRACE(file.name);
        const char* config = outcome([&] { ReadJsonRecord<GameConfig>(file.text); });
        const char* forces = outcome([&] { ReadJsonRecord<PlatformForces>(file.text); });
        EXPECT_STRNE(config, "other exception");
        EXPECT_STRNE(forces, "other exception");
        // In the suite's naming, this prefix marks texts a JSON parser must reject. The other
        // files may go either way, because valid JSON such as a bare list is still no record.
        if (file.name.starts_with("n_")) {
            EXPECT_STREQ(config, "refused");
            EXPECT_STREQ(forces, "refused");
        }
    }
}

TEST(GameConfig, TargetRepsIsRoundedDown) {
    // The last row lies far outside the range of int, where a plain cast would be undefined; the
    // accessor gives the largest int instead.
    for (auto [reps, whole] : std::initializer_list<std::pair<float, int>>{
             {7.9f, 7}, {8.0f, 8}, {0.0f, 0}, {0.99f, 0}, {1e30f, 2147483647}}) {
        GameConfig config;
        config.targetReps = reps;
        EXPECT_EQ(config.TargetReps(), whole) << reps;
    }
}

TEST(TempoTrainingConfig, IsValidOnlyWithSomeDuration) {
    TempoTrainingConfig tempo;
    EXPECT_FALSE(tempo.isValid());
    // One phase above zero is enough, even when it is only the pause.
    tempo.pause = 0.5f;
    EXPECT_TRUE(tempo.isValid());
    EXPECT_EQ(tempo.FullDuration(), 0.5f);
}

TEST(PlatformForces, ReadsTheFourChannels) {
    const auto forces = ReadJsonRecord<PlatformForces>(R"({"first": 10, "second": 20.5, "up": -1, "down": 0.25})");
    EXPECT_EQ(forces.first, 10.0f);
    EXPECT_EQ(forces.second, 20.5f);
    // Negative forces are accepted as they are; reading does not clamp them.
    EXPECT_EQ(forces.up, -1.0f);
    EXPECT_EQ(forces.down, 0.25f);
    // A channel the sample leaves out reads as 0, whereas an explicit null is refused below.
    EXPECT_EQ(ReadJsonRecord<PlatformForces>(R"({"second": 3})").first, 0.0f);
    EXPECT_THROW(ReadJsonRecord<PlatformForces>(R"({"first": 1e39})"), MalformedInput);
    EXPECT_THROW(ReadJsonRecord<PlatformForces>(R"({"first": null})"), MalformedInput);
}

TEST(PlatformSensorType, PrismsHaveTheNarrowRangeOfInterestAndEverythingElseTheWideOne) {
    using Row = std::pair<std::optional<std::string>, float>;
    // The match is exact, so lower case or a trailing space is enough to fall back to the wide
    // range of 0.5, just as a missing sensor type does.
    for (const auto& [sensor, size] : {Row{"PRISMS", 0.3f}, Row{"PRISMS_XL", 0.3f}, Row{"prisms", 0.5f},
                                       Row{"PLATES", 0.5f}, Row{"PLATES_XL", 0.5f}, Row{"", 0.5f},
                                       Row{"PRISMS ", 0.5f}, Row{std::nullopt, 0.5f}})
        EXPECT_EQ(PlatformSensorType::GetRangeOfInterestSizePerSensor(sensor), size) << sensor.value_or("none");
}

TEST(OrientationType, ExactTextsConvertAndAnythingElseIsHorizontal) {
    using Row = std::pair<std::optional<std::string>, OrientationTypeEnum>;
    // Unrecognised text becomes HORIZONTAL, not UNKNOWN; only the exact text UNKNOWN gives that
    // value.
    for (const auto& [text, value] : {Row{"UNKNOWN", OrientationTypeEnum::UNKNOWN},
                                      Row{"VERTICAL", OrientationTypeEnum::VERTICAL},
                                      Row{"HORIZONTAL", OrientationTypeEnum::HORIZONTAL},
                                      Row{"BOTH", OrientationTypeEnum::BOTH},
                                      Row{"both", OrientationTypeEnum::HORIZONTAL},
                                      Row{"", OrientationTypeEnum::HORIZONTAL},
                                      Row{std::nullopt, OrientationTypeEnum::HORIZONTAL}})
        EXPECT_EQ(OrientationType::GetOrientationTypeEnum(text), value) << text.value_or("none");
    // Pins the number behind the name, so reordering the enumerators or inserting one before BOTH
    // fails here.
    EXPECT_EQ(static_cast<int>(OrientationTypeEnum::BOTH), 3);
}

}  // namespace
}  // namespace ruvo
