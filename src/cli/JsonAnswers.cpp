#include "cli/JsonAnswers.h"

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

} // namespace quorvel::cli
