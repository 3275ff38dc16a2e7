// Test support: a game's own members of its statistics JSON. The base members are checked once,
// in tests/match; a game's test checks what it adds, and that the base's come first.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "match/GameStats.h"

namespace ruvo::testing {

/// The JSON object of the members `stats` writes after the base's, in their order.
inline std::string OwnMembers(const GameStats& stats) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(stats.ToJson());
    for (const char* base : {"Score", "achievedSerieCounts", "MaxSerieCount", "TempoSuccessPercent", "Repetitions"}) {
        EXPECT_EQ(json.begin().key(), base) << "the base members come first, in their order";
        json.erase(json.begin());
    }
    return json.dump();
}

}  // namespace ruvo::testing
