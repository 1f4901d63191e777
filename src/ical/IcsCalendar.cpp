#include "ical/IcsCalendar.h"

#include "ical/IcsEvent.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <libical/ical.h>
#include <string>
#include <sys/stat.h>

namespace quorvel::ical {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first and the last line with something on them.
std::string_view firstLine(std::string_view text) {
    text = trimmed(text);
    return text.substr(0, text.find_first_of("\r\n"));
}
std::string_view lastLine(std::string_view text) {
    text = trimmed(text);
    const std::size_t lineBreak = text.find_last_of("\r\n");
    return lineBreak == std::string_view::npos ? text : text.substr(lineBreak + 1);
}

bool hasLineLongerThan(std::string_view text, std::size_t limit) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end - at > limit)
            return true;
        at = end + 1;
    }
    return false;
}

std::string problemOfText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return "the file holds NUL bytes, so it is no iCalendar text";
    if (!equalsIgnoringCase(firstLine(text), "BEGIN:VCALENDAR"))
        return "the file is not iCalendar (it does not begin with BEGIN:VCALENDAR)";
    if (!equalsIgnoringCase(lastLine(text), "END:VCALENDAR"))
        return "the file ends before its END:VCALENDAR line (is it cut short?)";
    if (hasLineLongerThan(text, IcsCalendar::MaxLineBytes))
        return "the file has a line longer than 1 MiB, which no calendar program writes";
    return {};
}

} // namespace

IcsCalendar::Read IcsCalendar::fromFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {nullptr, "'" + path + "' cannot be read: " + std::strerror(errno)};
    if (!S_ISREG(info.st_mode))
        return {nullptr, "'" + path + "' is not a file"};
    if (static_cast<std::size_t>(info.st_size) > MaxFileBytes)
        return {nullptr, "'" + path + "' is larger than 64 MiB, too large for a holiday calendar"};
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return {nullptr, "'" + path + "' cannot be read: " + std::strerror(errno)};
    return fromText(text);
}

IcsCalendar::Read IcsCalendar::fromText(std::string_view text) {
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    if (std::string problem = problemOfText(text); !problem.empty())
        return {nullptr, std::move(problem)};
    // Malformed input must never end the program (libical aborts on errors when they are
    // made fatal); what libical cannot read becomes X-LIC-ERROR properties or no component.
    icalerror_set_errors_are_fatal(0);
    const std::string terminated(trimmed(text)); // a blank line first would throw libical off
    icalcomponent* root = icalparser_parse_string(terminated.c_str());
    icalerror_clear_errno();
    if (!root)
        return {nullptr, "libical cannot read the file as iCalendar"};
    const icalcomponent_kind kind = icalcomponent_isa(root);
    const bool calendars =
        kind == ICAL_VCALENDAR_COMPONENT ||
        (kind == ICAL_XROOT_COMPONENT &&
         icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT) != nullptr);
    if (!calendars) {
        icalcomponent_free(root);
        return {nullptr, "the file holds no VCALENDAR"};
    }
    return {std::unique_ptr<IcsCalendar>(new IcsCalendar(root)), {}};
}

IcsCalendar::~IcsCalendar() {
    icalcomponent_free(m_root);
}

void IcsCalendar::forEachEvent(const std::function<void(const IcsEvent&)>& visit) const {
    const auto eventsOf = [&](icalcomponent* calendar) {
        for (icalcomponent* event =
                 icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            visit(IcsEvent(event));
    };
    if (icalcomponent_isa(m_root) == ICAL_VCALENDAR_COMPONENT) {
        eventsOf(m_root);
        return;
    }
    for (icalcomponent* calendar =
             icalcomponent_get_first_component(m_root, ICAL_VCALENDAR_COMPONENT);
         calendar; calendar = icalcomponent_get_next_component(m_root, ICAL_VCALENDAR_COMPONENT))
        eventsOf(calendar);
}

} // namespace quorvel::ical
