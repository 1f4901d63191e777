#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct icalcomponent_impl;

namespace quorvel::ical {

class IcsEvent;

// A calendar file read by libical one event at a time, once its text has passed the checks
// that keep a hostile file from costing much more than its size or from being half read: at
// most MaxFileBytes, no line longer than MaxLineBytes (libical's line reader is quadratic in a
// line's length), no NUL byte, BEGIN:VCALENDAR first and END:VCALENDAR last. A UTF-8 byte order
// mark and CRLF or LF line ends are fine. Only one event's text and components are held at a
// time, so an import's memory does not grow with the file.
class IcsCalendar {
public:
    static constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;
    static constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;

    // The calendar, or why there is none (a sentence to show after "Nothing was imported: ").
    struct Read {
        std::unique_ptr<IcsCalendar> calendar;
        std::string problem;
    };
    // `-` is standard input; a pipe is read once, whole, and kept for a second reading.
    static Read fromFile(const std::string& path);
    static Read fromText(std::string_view text);

    ~IcsCalendar();
    IcsCalendar(const IcsCalendar&) = delete;
    IcsCalendar& operator=(const IcsCalendar&) = delete;

    // Every VEVENT of every VCALENDAR in the file, in file order, each parsed when it is
    // reached and freed after `visit`. Empty, or the problem when the file no longer reads as
    // it did when it was checked (what was visited then is to be dropped).
    std::string forEachEvent(const std::function<void(const IcsEvent&)>& visit) const;

private:
    IcsCalendar(std::string path, std::string text)
        : m_path(std::move(path)), m_text(std::move(text)) {}

    std::string m_path; // the file read; empty for a text
    std::string m_text; // the text read, when there is no file
};

} // namespace quorvel::ical
