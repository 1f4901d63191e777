#include "cli/JsonAnswers.h"

#include "cli/ActualParts.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace quorvel::cli {

void writeCriteria(JsonDocument& json, const CountCriteria& criteria) {
    json.key("criteria");
    json.beginObject();
    json.field("days", criteria.daysText().data());
    json.field("hol", criteria.hol);
    json.field("early", criteria.early);
    json.field("late", criteria.late);
    json.field("skip", criteria.skipCode());
    json.endObject();
}

void writeActual(JsonDocument& json, std::string_view text) {
    static constexpr std::array<const char*, 4> Names{"years", "months", "weeks", "days"};
    const ActualParts parts = actualParts(text);
    json.key("actual");
    json.beginObject();
    for (std::size_t i = 0; i < Names.size(); ++i) {
        std::int64_t value = 0;
        const std::string_view digits = parts.number[i];
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        json.field(Names[i], value);
    }
    json.field("text", text);
    json.endObject();
}

} // namespace quorvel::cli
