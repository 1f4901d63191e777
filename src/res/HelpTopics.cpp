#include "res/HelpTopics.h"

#include <algorithm>
#include <iterator>

namespace quorvel {
namespace {

// clang-format off
constexpr HelpTopic Topics[] = {
    {0, HelpContentsAnchor,
     "No help topic is associated with this item."},

    // Dialog topics (Help buttons).
    {256, "count-criteria",
     "Count: choose which days count between two dates and in calculations by days, and how "
     "an addition treats weekends and holidays."},
    {258, "mark-holiday",
     "Mark Holiday: name the selected date as a holiday, once or every year of a range."},
    {259, "holiday-conflicts",
     "Holiday Conflicts: dates that two holiday definitions both mark. The definition with the "
     "earlier base date keeps the date; the other occurrence is ignored."},

    // Other Options.
    {260, "option-always-on-top",
     "Keeps the Quorvel window in front of all other windows, even when another window is "
     "active."},
    {261, "option-run-at-startup",
     "Starts Quorvel each time you log in: a \"Quorvel v2.5\" entry is placed in your autostart "
     "folder. Untick to remove the entry again."},
    {262, "option-desktop-shortcut",
     "Places a \"Quorvel v2.5\" launcher on your desktop. Untick to remove it again."},
    {263, "option-place-in-systray",
     "Shows the Quorvel icon in the system tray (notification area). Double-click the icon to "
     "bring the window back; right-click it for Restore, About and Exit. Options > Return to "
     "Systray (Ctrl+Z) then hides the window in the tray."},
    {264, "option-return-to-systray",
     "With Place in Systray on, the minimize button hides the window in the tray instead of "
     "minimizing it to the task bar."},
    {265, "option-retain-selections",
     "When Quorvel closes it remembers the dates selected in both calendars, the Start With and "
     "Plus/Minus choices and the amount, and shows them again at the next start."},
    {266, "option-week-starts-monday",
     "Both calendars show Monday in their first column instead of Sunday."},
    {267, "option-iso-week-numbers",
     "Week# shows ISO 8601 week numbers: weeks run Monday to Sunday and week 1 is the week "
     "with the year's first Thursday, so 30 December 2024 is in week 1 of 2025. Unticked, "
     "weeks run from Sunday and week 1 is the week of 1 January."},
    {272, "option-current-date-left",
     "With Retain Window Selections on, the left calendar still opens on today's date; untick "
     "to reopen it on the date it showed when Quorvel closed."},
    {273, "option-current-date-right",
     "With Retain Window Selections on, the right calendar still opens on today's date; untick "
     "to reopen it on the date it showed when Quorvel closed."},
    {274, "option-prompt-before-closing",
     "Asks \"Exit Quorvel?\" before the window closes, so that a stray click or keystroke does "
     "not end the program."},
    {275, "option-splash-minimum",
     "Keeps the start-up picture on the screen for its full minimum time. This option cannot "
     "be changed in this dialog box."},
    {276, "button-ok",
     "Accepts what you have set and closes the dialog box."},
    {277, "button-cancel",
     "Closes the dialog box without accepting the changes made in it since it opened or since "
     "you last pressed Apply."},
    {278, "button-apply",
     "Carries out the options you changed now and keeps the dialog box open."},

    {279, "other-options",
     "Other Options: window, tray, start-up and shortcut options."},
    // Count.
    {280, "count-sun", "Tick to count Sundays. Unticked, Sundays are left out of Countable "
                       "Days Between and passed over when Calculate counts days."},
    {281, "count-mon", "Tick to count Mondays. Unticked, Mondays are left out of Countable "
                       "Days Between and passed over when Calculate counts days."},
    {288, "count-tue", "Tick to count Tuesdays. Unticked, Tuesdays are left out of Countable "
                       "Days Between and passed over when Calculate counts days."},
    {289, "count-wed", "Tick to count Wednesdays. Unticked, Wednesdays are left out of "
                       "Countable Days Between and passed over when Calculate counts days."},
    {290, "count-thu", "Tick to count Thursdays. Unticked, Thursdays are left out of Countable "
                       "Days Between and passed over when Calculate counts days."},
    {291, "count-fri", "Tick to count Fridays. Unticked, Fridays are left out of Countable "
                       "Days Between and passed over when Calculate counts days."},
    {292, "count-sat", "Tick to count Saturdays. Unticked, Saturdays are left out of Countable "
                       "Days Between and passed over when Calculate counts days."},
    {293, "count-earliest",
     "Tick to count the earlier of the two dates itself. In a calculation by days that is the "
     "start date when adding and the result when subtracting."},
    {294, "count-latest",
     "Tick to count the later of the two dates itself. In a calculation by days that is the "
     "result when adding and the start date when subtracting."},
    {295, "count-holidays",
     "Tick to count marked holidays like any other day. Untick for working-day counts: marked "
     "holidays are left out and passed over by calculations by days."},
    {296, "count-skip-sat-sun-hol",
     "When an addition by days ends on a Saturday, a Sunday or a marked holiday, the result "
     "moves forward to the next day that is none of these. Subtractions are never moved."},
    {297, "count-skip-sun-hol",
     "When an addition by days ends on a Sunday or a marked holiday, the result moves forward "
     "to the next day that is neither; a Saturday result stays. Subtractions are never moved."},
    {298, "count-roll",
     "Instead of a skip rule: the result of any calculation, in any unit and either direction, "
     "that is no working day under these criteria moves to one. Following: the next working "
     "day; Preceding: the one before; the Modified rules go the other way when the first "
     "would leave the month."},

    // Mark Holiday.
    {307, "mark-description",
     "The holiday's name, at most 40 characters. It appears when the mouse rests on the day in "
     "a calendar. Left empty, the holiday is called \"Unnamed holiday\"."},
    {308, "mark-recurring",
     "Tick to mark the holiday in every year from the first to the last year given, by one of "
     "the Recurring Rules. Unticked, only the selected date is marked."},
    {309, "mark-from-year",
     "The first year to mark (1752 to 3999). The selected date's year must lie between the two "
     "years; they may be typed in either order."},
    {310, "mark-thru-year",
     "The last year to mark (1752 to 3999). The selected date's year must lie between the two "
     "years; they may be typed in either order."},
    {311, "mark-same-date",
     "Marks the same month and day every year, for example 25 December."},
    {312, "mark-shift-sat-sun",
     "Observed holiday: when the date falls on a Saturday the Friday before is marked, when it "
     "falls on a Sunday the Monday after."},
    {313, "mark-shift-fri-weekend",
     "Observed holiday: when the date falls on a Friday the Thursday before is marked, when it "
     "falls on a Saturday or Sunday the Friday before."},
    {320, "mark-same-week-day",
     "Marks the same weekday of the same week of the month every year: the selected date's "
     "place, such as the fourth Thursday of November."},
    {321, "mark-last-week",
     "Marks the last such weekday of the month every year, such as the last Monday of May. It "
     "can be chosen when the selected date is that weekday's last one in the month; for days "
     "29 to 31 it is always used."},
    {322, "mark-good-friday",
     "Marks Good Friday, two days before Easter Sunday, in every year of the range."},
    {323, "mark-easter",
     "Marks Easter Sunday in every year of the range."},
    {324, "mark-victoria-day",
     "Marks Victoria Day, the Monday before 25 May, in every year of the range; the first year "
     "may not be earlier than 1953."},
    {340, "mark-easter-days",
     "Marks the day the given number of days after (minus: before) Easter Sunday in every year: "
     "1 Easter Monday, 39 Ascension Day, 50 Whit Monday, 60 Corpus Christi, -47 Shrove "
     "Tuesday."},
    {341, "mark-weekday-after",
     "Marks the selected date's weekday on or after (or on or before) the day given as MM-DD, "
     "every year: the Friday on or after 06-19 is Midsummer Eve."},
    {342, "mark-substitute",
     "A holiday that falls on a Saturday or Sunday is marked on the next weekday that is not "
     "already a holiday, as bank holidays are."},
    {325, "mark-ok",
     "Marks the holiday and closes the dialog box. A recurring holiday needs both years, with "
     "the selected date's year between them, all within 1752 to 3999."},
    {328, "mark-prompt",
     "The date you are marking: the selected date of the calendar you chose the command for."},
    {329, "mark-recurring-rules",
     "How the holiday is found in each year of the range. Available while Recurring is ticked."},

    // Shared buttons and the Count dialog's groups.
    {336, "button-help",
     "Opens the help for this dialog box in your web browser."},
    {337, "count-include",
     "Which days count: the ticked weekdays, marked holidays when Holidays is ticked, and the "
     "earlier and later date themselves. Used by Countable Days Between and by calculations "
     "by days."},
    {338, "count-on-calculation",
     "What an addition by days does when its result falls on a day off. Tick at most one rule, "
     "or none to keep the result where the count ends."},
};
// clang-format on

} // namespace

std::span<const HelpTopic> helpTopics() {
    return Topics;
}

const HelpTopic* helpTopic(int context) {
    const auto found =
        std::find_if(std::begin(Topics), std::end(Topics),
                     [context](const HelpTopic& topic) { return topic.context == context; });
    return found != std::end(Topics) ? found : nullptr;
}

} // namespace quorvel
