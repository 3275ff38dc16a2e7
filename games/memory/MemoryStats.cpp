/*
 * Counts a match's found pairs, saturating instead of overflowing, and appends the count to the
 * base class's JSON members.
 */
#include "games/memory/MemoryStats.h"

#include "platform/JsonWriter.h"
#include "platform/Numeric.h"

namespace ruvo {

void MemoryStats::AddCardMatch() { cardMatchesAchieved_ = SaturatingAdd(cardMatchesAchieved_, 1); }

void MemoryStats::WriteMembers(JsonObjectWriter& json) const {
    GameStats::WriteMembers(json);
    json.Member("cardMatchesAchieved", cardMatchesAchieved_);
}

}  // namespace ruvo
