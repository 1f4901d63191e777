#pragma once

#include "date/TDate.h"
#include "holidays/rules/HolidayEntry.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace quorvel::cli {

// What `holidays add` is told of one definition, by its options or by one entry of the JSON
// `holidays defs --json` writes.
enum class AddField {
    Date,
    Description,
    Recur,
    From,
    Thru,
    Shift,
    LastWeek,
    Days,
    Anchor,
    Weekday,
    Substitute
};

// Each field's option and JSON key, spelled here alone.
struct AddFieldName {
    AddField field;
    const char* option; // null: the command line takes it from the date
    const char* key;
};
inline constexpr std::array<AddFieldName, 11> AddFieldNames{{
    {AddField::Date, "--date", "base_date"},
    {AddField::Description, "--desc", "description"},
    {AddField::Recur, "--recur", "recur"},
    {AddField::From, "--from", "from_year"},
    {AddField::Thru, "--thru", "thru_year"},
    {AddField::Shift, "--shift", "shift"},
    {AddField::LastWeek, "--last-week", "last_week"},
    {AddField::Days, "--days", "days"},
    {AddField::Anchor, "--anchor", "anchor"},
    {AddField::Weekday, nullptr, "weekday"},
    {AddField::Substitute, "--substitute", "substitute"},
}};
const char* optionName(AddField field);
const char* keyName(AddField field);

struct AddRequest {
    std::optional<std::string> date, description, recur, from, thru, shift, days, anchor, weekday;
    bool lastWeek = false;
    bool substitute = false;
};

// Options: the date is one to mark, and a rule may keep another base date once asked (the
// weekday rules mark the date's weekday). Stored: the date is the definition's base date, kept
// as it is, and the weekday rules name their weekday.
enum class AddSource { Options, Stored };

// The entry to store for `date`, or why not, naming the field at fault.
struct AddPlan {
    HolidayEntry entry;
    TDate date;
};
struct AddRefusal {
    int status; // ExitUsage or ExitRefused
    AddField field;
    std::string message;
};
std::variant<AddPlan, AddRefusal> planAdd(const AddRequest& request, AddSource source);

} // namespace quorvel::cli
