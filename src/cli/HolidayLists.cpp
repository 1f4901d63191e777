#include "cli/HolidayLists.h"

#include "cli/DefinitionsJson.h"
#include "cli/HolidayTable.h"
#include "cli/JsonDocument.h"
#include "date/IsoDate.h"
#include "holidays/rules/DefinitionColumns.h"
#include "holidays/storage/ControlCharacters.h"

#include <optional>
#include <ostream>
#include <utility>

namespace quorvel::cli {

int listDefinitions(HolidayRows* rows, CommandIo io, ListFormat format) {
    std::optional<JsonDocument> json;
    if (format == ListFormat::Json) {
        json.emplace(io.out);
        json->beginObject();
        json->key("definitions");
        json->beginArray();
    }
    StoreStatus error;
    if (rows)
        error = rows->forEachRow([&json, &io](const HolidayRow& row) {
            if (json) {
                writeDefinitionJson(*json, row);
                return true;
            }
            const auto columns = definitionColumns(row);
            for (std::size_t i = 0; i < columns.size(); ++i)
                io.out << (i ? "\t" : "") << escapedControlCharacters(columns[i]);
            io.out << '\n';
            return true;
        });
    if (json) {
        json->endArray();
        json->endObject();
    }
    if (reportStoreError(error))
        return ExitRefused;
    return ExitOk;
}

int listMarked(const HolidayCalendar& calendar, TDate from, TDate to, CommandIo io,
               ListFormat format) {
    if (to < from)
        std::swap(from, to);
    std::optional<JsonDocument> json;
    if (format == ListFormat::Json) {
        json.emplace(io.out);
        json->beginObject();
        json->field("from", isoDate(from));
        json->field("to", isoDate(to));
        json->key("marked");
        json->beginArray();
    }
    const DayArray& days = calendar.days();
    for (auto it = days.lowerBound(from); it != days.end(); ++it) {
        const Day day = *it;
        if (day.date() > to)
            break;
        if (!json) {
            io.out << isoDate(day.date()) << '\t' << escapedControlCharacters(day.descriptionText())
                   << '\n';
            continue;
        }
        json->beginObject();
        json->field("date", isoDate(day.date()));
        json->field("description", day.descriptionText());
        json->key("base_date"); // of the recurring definition that marks it
        if (day.recurring())
            json->string(isoDate(TDate(day.baseDay, day.baseMonth, day.baseYear)));
        else
            json->null();
        json->endObject();
    }
    if (json) {
        json->endArray();
        json->endObject();
    }
    return ExitOk;
}

int listConflicts(const HolidayCalendar& calendar, CommandIo io, ListFormat format) {
    if (format == ListFormat::Text) {
        for (const std::string& text : calendar.conflicts())
            io.out << escapedControlCharacters(text) << '\n';
        return ExitOk;
    }
    JsonDocument json(io.out);
    json.beginObject();
    json.key("conflicts");
    json.beginArray();
    for (const std::string& text : calendar.conflicts())
        json.string(text);
    json.endArray();
    json.endObject();
    return ExitOk;
}

} // namespace quorvel::cli
