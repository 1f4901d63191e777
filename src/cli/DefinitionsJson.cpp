#include "cli/DefinitionsJson.h"

#include "cli/AddRequest.h"
#include "date/IsoDate.h"
#include "holidays/rules/DefinitionWords.h"
#include "holidays/rules/HolidayEntry.h"

#include <map>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <set>
#include <tuple>
#include <utility>
#include <variant>

namespace quorvel::cli {
namespace {

constexpr std::string_view DefinitionsKey = "definitions";
constexpr std::string_view RecurringKey = "recurring";

} // namespace

void writeDefinitionJson(JsonDocument& json, const HolidayRow& row) {
    const DefinitionWords words = definitionWords(row);
    const TDate base = row.year >= FirstSupportedYear && row.year <= LastSupportedYear
                           ? TDate(row.day, row.month, row.year)
                           : TDate();
    json.beginObject();
    json.field(keyName(AddField::Description), row.description);
    json.key(RecurringKey);
    json.boolean(words.recurring);
    json.key(keyName(AddField::Date));
    if (base.isValid())
        json.string(isoDate(base));
    else
        json.null();
    for (const auto& [field, year] :
         {std::pair{AddField::From, row.fromYear}, {AddField::Thru, row.thruYear}}) {
        json.key(keyName(field));
        if (words.recurring)
            json.number(year);
        else
            json.null();
    }
    json.key(keyName(AddField::Recur));
    if (words.rule.empty())
        json.null();
    else
        json.string(words.rule);
    // Only the options the rule was given, as on the command line.
    if (!words.shift.empty())
        json.field(keyName(AddField::Shift), words.shift);
    if (words.lastWeek) {
        json.key(keyName(AddField::LastWeek));
        json.boolean(true);
    }
    if (words.easterDays)
        json.field(keyName(AddField::Days), std::int64_t{*words.easterDays});
    if (!words.anchor.empty())
        json.field(keyName(AddField::Anchor), words.anchor);
    if (!words.weekday.empty())
        json.field(keyName(AddField::Weekday), words.weekday);
    if (words.substitute) {
        json.key(keyName(AddField::Substitute));
        json.boolean(true);
    }
    json.endObject();
}

std::string definitionFault(std::size_t index, std::string_view key) {
    return "definition " + std::to_string(index + 1) + ", \"" + std::string(key) + "\"";
}

namespace {

using Value = rapidjson::Value;

std::string_view keyOf(const Value::ConstMemberIterator& member) {
    return {member->name.GetString(), member->name.GetStringLength()};
}

std::optional<AddField> fieldKeyed(std::string_view key) {
    for (const AddFieldName& name : AddFieldNames)
        if (key == name.key)
            return name.field;
    return std::nullopt;
}

enum class Kind { Text, Year, Number, Flag };

Kind kindOf(AddField field) {
    switch (field) {
    case AddField::From:
    case AddField::Thru:
        return Kind::Year;
    case AddField::Days:
        return Kind::Number;
    case AddField::LastWeek:
    case AddField::Substitute:
        return Kind::Flag;
    default:
        return Kind::Text;
    }
}

const char* kindText(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "a string";
    case Kind::Year:
        return "a year (a whole number)";
    case Kind::Number:
        return "a whole number";
    case Kind::Flag:
        return "true or false";
    }
    return "";
}

std::optional<std::string>* textSlot(AddRequest& request, AddField field) {
    switch (field) {
    case AddField::Date:
        return &request.date;
    case AddField::Description:
        return &request.description;
    case AddField::Recur:
        return &request.recur;
    case AddField::From:
        return &request.from;
    case AddField::Thru:
        return &request.thru;
    case AddField::Shift:
        return &request.shift;
    case AddField::Days:
        return &request.days;
    case AddField::Anchor:
        return &request.anchor;
    case AddField::Weekday:
        return &request.weekday;
    case AddField::LastWeek:
    case AddField::Substitute:
        break;
    }
    return nullptr;
}

// The request one definition's object makes, or its fault. Null stands for a field not given.
std::variant<AddRequest, std::string> requestOf(const Value& object, std::size_t index) {
    const auto fault = [index](std::string_view key, const std::string& problem) {
        return definitionFault(index, key) + ": " + problem;
    };
    AddRequest request;
    std::optional<bool> recurring;
    std::set<std::string_view> seen;
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member) {
        const std::string_view key = keyOf(member);
        if (!seen.insert(key).second)
            return fault(key, "given twice");
        const Value& value = member->value;
        if (key == RecurringKey) {
            if (!value.IsBool())
                return fault(key, "wants true or false");
            recurring = value.GetBool();
            continue;
        }
        const std::optional<AddField> field = fieldKeyed(key);
        if (!field)
            return "definition " + std::to_string(index + 1) + ": unknown field \"" +
                   std::string(key) + "\"" +
                   (key == "recur_type" || key == "recur_rules"
                        ? " (an older version's display text: write the document again with "
                          "'holidays defs --json')"
                        : "");
        if (value.IsNull())
            continue;
        const Kind kind = kindOf(*field);
        const bool fits = kind == Kind::Text   ? value.IsString()
                          : kind == Kind::Flag ? value.IsBool()
                                               : value.IsInt64();
        if (!fits)
            return fault(key, std::string("wants ") + kindText(kind));
        if (kind == Kind::Flag)
            (*field == AddField::LastWeek ? request.lastWeek : request.substitute) =
                value.GetBool();
        else if (kind == Kind::Text)
            *textSlot(request, *field) = std::string(value.GetString(), value.GetStringLength());
        else
            *textSlot(request, *field) = std::to_string(value.GetInt64());
    }
    if (recurring && *recurring != request.recur.has_value())
        return *recurring ? fault(keyName(AddField::Recur), "is missing (\"recurring\" is true)")
                          : fault(keyName(AddField::Recur), "goes with \"recurring\": true");
    return request;
}

using RowKey = std::tuple<std::string, int, int, int>;

} // namespace

DefinitionsReading readDefinitionsJson(std::string_view text) {
    DefinitionsReading reading;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        reading.error = std::string("not JSON: ") +
                        rapidjson::GetParseError_En(document.GetParseError()) + " (at byte " +
                        std::to_string(document.GetErrorOffset()) + ")";
        return reading;
    }
    if (!document.IsObject()) {
        reading.error = "wants an object with \"definitions\", as 'holidays defs --json' writes";
        return reading;
    }
    const Value* definitions = nullptr;
    for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
        if (keyOf(member) != DefinitionsKey || definitions) {
            reading.error = "unexpected field \"" + std::string(keyOf(member)) + "\"";
            return reading;
        }
        definitions = &member->value;
    }
    if (!definitions || !definitions->IsArray()) {
        reading.error = "wants \"definitions\": an array";
        return reading;
    }

    std::map<RowKey, std::size_t> bases; // the definition each base date came with
    for (rapidjson::SizeType i = 0; i < definitions->Size(); ++i) {
        const Value& object = (*definitions)[i];
        if (!object.IsObject()) {
            reading.error = "definition " + std::to_string(i + 1) + ": wants an object";
            return reading;
        }
        auto request = requestOf(object, i);
        if (auto* fault = std::get_if<std::string>(&request)) {
            reading.error = std::move(*fault);
            return reading;
        }
        auto planned = planAdd(std::get<AddRequest>(request), AddSource::Stored);
        if (const auto* refusal = std::get_if<AddRefusal>(&planned)) {
            reading.error = definitionFault(i, keyName(refusal->field)) + ": " + refusal->message;
            return reading;
        }
        const AddPlan& plan = std::get<AddPlan>(planned);
        const TDate::Civil base = plan.date.civil();
        HolidayRow row = holidayRowFor(plan.entry, base.year, base.month, base.day);
        const auto [taken, fresh] =
            bases.emplace(RowKey{row.type, row.year, row.month, row.day}, i);
        if (!fresh) {
            reading.error = definitionFault(i, keyName(AddField::Date)) + ": " +
                            isoDate(plan.date) + " is the base date of definition " +
                            std::to_string(taken->second + 1) + " already";
            return reading;
        }
        reading.rows.push_back(std::move(row));
    }
    return reading;
}

} // namespace quorvel::cli
