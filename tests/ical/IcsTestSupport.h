#pragma once

#include "holidays/storage/HolidayRow.h"
#include "ical/IcsCalendar.h"
#include "ical/IcsEvent.h"
#include "ical/ImportPlan.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// A calendar file around `body` (lines written with \n and no last one, sent with CRLF).
inline std::string calendarText(std::string_view body) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n";
    for (const char c : body) {
        if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    return text + "\r\nEND:VCALENDAR\r\n";
}

// "2025-12-25 'Xmas'" for a single holiday, "2010-12-25 'Xmas' 2010..3999 1/" for a rule.
inline std::string describeRow(const HolidayRow& row) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", row.year, row.month, row.day);
    std::string text = std::string(date) + " '" + row.description + "'";
    if (row.fromYear != 0)
        text.append(" ")
            .append(std::to_string(row.fromYear))
            .append("..")
            .append(std::to_string(row.thruYear))
            .append(" ")
            .append(row.recurType)
            .append("/")
            .append(row.recurParm);
    return text;
}

// What a plan of the calendar `text` holds, as texts.
struct PlanTexts {
    std::vector<std::string> rows;
    std::vector<std::string> skipped; // "summary: reason"
};

inline PlanTexts planTexts(const std::string& text, ical::YearRange years) {
    PlanTexts texts;
    const ical::IcsCalendar::Read read = ical::IcsCalendar::fromText(text);
    EXPECT_TRUE(read.calendar) << read.problem;
    if (!read.calendar)
        return texts;
    ical::ImportPlan plan(years);
    read.calendar->forEachEvent([&plan](const ical::IcsEvent& event) { plan.addEvent(event); });
    EXPECT_EQ(plan.limitReached(), ical::ImportPlan::Limit::None);
    for (const HolidayRow& row : plan.rows())
        texts.rows.push_back(describeRow(row));
    for (const ical::SkippedEvent& event : plan.skipped())
        texts.skipped.push_back(event.summary + ": " + ical::skipReasonText(event.reason));
    return texts;
}

inline std::string readFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace quorvel::testing
