/*
 * Turns a request to add a holiday, from command options or from stored data, into a plan with a
 * date and a filled entry, or into the first refusal met. planAdd checks which fields are present,
 * reads the date, lets prepareHolidayEntry set up the entry, lays the description and the rule
 * over it, and has checkHolidayEntry judge the result. The source decides how messages spell the
 * fields and which extra checks stored data gets. A refusal carries an exit status, the field to
 * blame and a message.
 */
#include "cli/AddRequest.h"

#include "cli/Commands.h"
#include "cli/CommonOptions.h"
#include "date/DecimalDigits.h"
#include "date/IsoDate.h"
#include "holidays/rules/Day.h"
#include "holidays/rules/EntryRuleFields.h"
#include "holidays/rules/RuleNames.h"
#include "holidays/storage/ControlCharacters.h"
#include "holidays/storage/ValidUtf8.h"

#include <vector>

namespace quorvel::cli {

// The enum value is the index into AddFieldNames, so the table must keep the order of AddField.
// The result can be null, as a field need not have an option.
const char* optionName(AddField field) {
    return AddFieldNames[static_cast<std::size_t>(field)].option;
}

const char* keyName(AddField field) {
    return AddFieldNames[static_cast<std::size_t>(field)].key;
}

namespace {

// Builds the refusals, naming fields as the source spells them.
class Refusals {
public:
    explicit Refusals(AddSource source) : m_source(source) {}

    // With AddSource::Options the field must have an option, because a std::string cannot be built
    // from a null pointer.
    std::string name(AddField field) const {
        if (m_source == AddSource::Options)
            return optionName(field);
        return std::string("\"") + keyName(field) + "\"";
    }
    AddRefusal usage(AddField field, std::string message) const {
        return {ExitUsage, field, std::move(message)};
    }
    AddRefusal refused(AddField field, std::string message) const {
        return {ExitRefused, field, std::move(message)};
    }
    // "--from, ... and --substitute need --recur": the options that go with a rule alone.
    static std::string optionsNeedRule() {
        // This relies on the enum order: the fields declared after Recur are the ones that need a
        // rule. Fields without an option are left out.
        std::vector<const char*> options;
        for (const AddFieldName& name : AddFieldNames)
            if (name.field > AddField::Recur && name.option)
                options.push_back(name.option);
        std::string list;
        // The separator goes before each item: for a, b and c it is nothing, then a comma, then "
        // and ", which gives "a, b and c".
        for (std::size_t i = 0; i < options.size(); ++i)
            list.append(i == 0 ? "" : i + 1 == options.size() ? " and " : ", ").append(options[i]);
        return list + " need " + optionName(AddField::Recur);
    }

private:
    AddSource m_source;
};

// Translates the control that checkHolidayEntry would focus into the field to blame. A control
// without a case of its own is reported as the date.
AddField fieldOfControl(int control) {
    switch (control) {
    case IdcFromYear:
        return AddField::From;
    case IdcThruYear:
        return AddField::Thru;
    case IdcEasterDays:
        return AddField::Days;
    case IdcAnchorDay:
        return AddField::Anchor;
    default:
        return AddField::Date;
    }
}

std::optional<AddRefusal> descriptionRefusal(const std::string& text, const Refusals& refusals) {
    // A text that clipping would shorten is refused rather than silently cut, and the limit stays
    // the one clippedDescription applies.
    if (clippedDescription(text).size() != text.size())
        return refusals.refused(AddField::Description, "A description holds at most " +
                                                           std::to_string(DescriptionLength) +
                                                           " characters");
    if (hasControlCharacters(text))
        return refusals.refused(AddField::Description, "A description holds no control characters");
    if (validUtf8(text) != text)
        return refusals.refused(AddField::Description, "A description holds only valid UTF-8 text");
    return std::nullopt;
}

// The rule's fields of `request` on `entry`, or why they do not fit the rule.
std::optional<AddRefusal> ruleRefusal(const AddRequest& request, AddSource source,
                                      const HolidayEntrySetup& setup, TDate date,
                                      HolidayEntry& entry, const Refusals& refusals) {
    const auto rule = ruleNamed(*request.recur);
    if (!rule)
        return refusals.usage(AddField::Recur, "unknown " + refusals.name(AddField::Recur) +
                                                   " rule '" + *request.recur + "'");
    entry.recurring = true;
    entry.rule = rule->rule;
    // Days must be given exactly when the rule is an Easter offset without a fixed number of its
    // own. The comparison below therefore refuses both missing days and days given to another
    // rule.
    const bool countsDays = rule->rule == RecurType::EasterOffset && !rule->easterDays;
    if (countsDays != request.days.has_value())
        return refusals.usage(AddField::Days, refusals.name(AddField::Days) + " goes with " +
                                                  refusals.name(AddField::Recur) +
                                                  " easter-days, which needs it");
    // A number fixed by the rule is stored as text, 1 as "1". Days from the request are copied
    // unread; if checkHolidayEntry objects to them, fieldOfControl leads back to Days.
    if (rule->easterDays)
        entry.easterDays = std::to_string(*rule->easterDays);
    else if (request.days)
        entry.easterDays = *request.days;
    const bool weekdayRule =
        rule->rule == RecurType::WeekdayOnOrAfter || rule->rule == RecurType::WeekdayOnOrBefore;
    if (weekdayRule != request.anchor.has_value())
        return refusals.usage(AddField::Anchor, refusals.name(AddField::Anchor) +
                                                    " goes with the weekday-on-or-* rules, "
                                                    "which need it");
    if (request.anchor)
        entry.anchorDay = *request.anchor;
    // Only stored data names its weekday. For options, weekdayNumber stays as the entry already
    // has it.
    if (source == AddSource::Stored) {
        if (weekdayRule != request.weekday.has_value())
            return refusals.usage(AddField::Weekday, refusals.name(AddField::Weekday) +
                                                         " goes with the weekday-on-or-* rules, "
                                                         "which need it");
        if (request.weekday) {
            const std::optional<int> weekday = weekdayOfWord(*request.weekday);
            if (!weekday)
                return refusals.usage(AddField::Weekday, "unknown weekday '" + *request.weekday +
                                                             "' (monday to sunday)");
            entry.weekdayNumber = *weekday;
        }
    }
    if (request.substitute && request.shift)
        return refusals.usage(AddField::Substitute, refusals.name(AddField::Substitute) + " and " +
                                                        refusals.name(AddField::Shift) +
                                                        " each move a weekend day: one of them");
    entry.substitute = request.substitute;
    // The pairs hold pointers to the optionals, so *year asks whether a year was given and **year
    // is its text. Either bad year gives a message naming both fields, but the refusal points at
    // the one that failed.
    for (const auto& [year, field] :
         {std::pair{&request.from, AddField::From}, std::pair{&request.thru, AddField::Thru}})
        if (*year && !isYearText(**year))
            return refusals.usage(field, refusals.name(AddField::From) + " and " +
                                             refusals.name(AddField::Thru) +
                                             " take years of up to four digits");
    entry.fromYear = request.from.value_or("");
    entry.thruYear = request.thru.value_or("");
    if (request.shift) {
        const std::optional<WeekendShift> shift = shiftNamed(*request.shift);
        // An unknown shift name and a shift on a rule other than same-date share one message,
        // since it states both conditions.
        if (rule->rule != RecurType::SameDate || !shift)
            return refusals.usage(AddField::Shift,
                                  refusals.name(AddField::Shift) + " takes " + shiftNameList() +
                                      ", with " + refusals.name(AddField::Recur) + " same-date");
        // At most one of the two flags becomes true, and any other named shift clears both.
        entry.satSunShift = *shift == WeekendShift::SatToFriSunToMon;
        entry.friWeekendShift = *shift == WeekendShift::FriToThuWeekendToFri;
    }
    if (request.lastWeek) {
        if (rule->rule != RecurType::SameWeekDay)
            return refusals.usage(AddField::LastWeek,
                                  refusals.name(AddField::LastWeek) + " goes with " +
                                      refusals.name(AddField::Recur) + " same-week-day");
        // The date must allow the last week unless the entry has it set already. When the flag is
        // absent, options keep the entry's value, whereas stored data clears it below.
        if (!setup.lastWeekAllowed && !entry.lastWeek)
            return refusals.refused(AddField::LastWeek,
                                    isoDate(date) + " is not the last such weekday of its month");
        entry.lastWeek = true;
    } else if (source == AddSource::Stored) {
        // A stored base date in week 5 means the last week with or without the flag.
        entry.lastWeek = false;
    }
    return std::nullopt;
}

} // namespace

std::variant<AddPlan, AddRefusal> planAdd(const AddRequest& request, AddSource source) {
    const Refusals refusals(source);
    if (!request.date)
        return refusals.usage(AddField::Date, source == AddSource::Options
                                                  ? "add needs --date"
                                                  : refusals.name(AddField::Date) + " is missing");
    if (!request.recur) {
        // The order matters when several fields are present without a rule: the first one in this
        // list is blamed.
        const std::pair<bool, AddField> given[] = {
            {request.from.has_value(), AddField::From},
            {request.thru.has_value(), AddField::Thru},
            {request.shift.has_value(), AddField::Shift},
            {request.lastWeek, AddField::LastWeek},
            {request.days.has_value(), AddField::Days},
            {request.anchor.has_value(), AddField::Anchor},
            {request.weekday.has_value(), AddField::Weekday},
            {request.substitute, AddField::Substitute},
        };
        for (const auto& [present, field] : given) {
            if (!present)
                continue;
            if (source == AddSource::Options)
                return refusals.usage(field, Refusals::optionsNeedRule());
            return refusals.usage(field, refusals.name(field) + " needs " +
                                             refusals.name(AddField::Recur));
        }
    }

    AddPlan plan;
    if (auto refusal = dateOption(nullptr, *request.date, plan.date))
        return refusals.refused(AddField::Date, *refusal);
    // This has to come before the description and the rule, which overwrite parts of the prepared
    // entry, and its result tells ruleRefusal whether the last week is allowed.
    const HolidayEntrySetup setup = prepareHolidayEntry(plan.entry, plan.date);
    if (request.description) {
        if (auto refusal = descriptionRefusal(*request.description, refusals))
            return *refusal;
        plan.entry.description = *request.description;
    }
    if (request.recur)
        if (auto refusal = ruleRefusal(request, source, setup, plan.date, plan.entry, refusals))
            return *refusal;
    // The entry is checked as a whole only now, when the request's fields are all in place.
    if (const EntryCheck check = checkHolidayEntry(plan.entry, plan.date); !check.accepted())
        return refusals.refused(fieldOfControl(check.focusControl), check.message);

    // A stored base date is the day its rule keeps in that year: nothing to ask, only to check.
    if (source == AddSource::Stored && plan.entry.recurring) {
        // A day from ruleBaseInsteadOf takes precedence over one from feastInsteadOf; if neither
        // gives a day, the date stands. A stored 2024-05-02 whose rule keeps 2024-05-01 is refused
        // with both dates in the message, not moved.
        std::optional<TDate> kept = feastInsteadOf(plan.entry, plan.date);
        if (const std::optional<RuleBase> base = ruleBaseInsteadOf(plan.entry, plan.date))
            kept = base->base;
        if (kept && *kept != plan.date)
            return refusals.usage(AddField::Date, isoDate(plan.date) + " is not the base date " +
                                                      *request.recur + " keeps in its year (" +
                                                      isoDate(*kept) + ")");
    }
    return plan;
}

} // namespace quorvel::cli
