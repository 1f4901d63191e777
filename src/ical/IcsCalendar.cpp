#include "ical/IcsCalendar.h"

#include "ical/IcsEvent.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <libical/ical.h>
#include <map>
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

// A line as read: without its line break, cut after MaxLineBytes + 1 bytes when longer.
struct Line {
    std::string_view text;
    bool tooLong = false;
};

// Feeds the lines of blocks of bytes to `visit`, holding at most one line at a time.
template <typename Visit> class LineSplitter {
public:
    explicit LineSplitter(Visit& visit) : m_visit(visit) {}

    void feed(std::string_view block) {
        for (;;) {
            const std::size_t lineBreak = block.find('\n');
            if (lineBreak == std::string_view::npos) {
                append(block);
                return;
            }
            const std::string_view piece = block.substr(0, lineBreak);
            block.remove_prefix(lineBreak + 1);
            if (m_carry.empty() && !m_carryTooLong) {
                const bool tooLong = piece.size() > IcsCalendar::MaxLineBytes;
                m_visit(Line{tooLong ? piece.substr(0, IcsCalendar::MaxLineBytes + 1) : piece,
                             tooLong});
            } else {
                append(piece);
                m_visit(Line{m_carry, m_carryTooLong});
                m_carry.clear();
                m_carryTooLong = false;
            }
        }
    }
    void finish() {
        if (!m_carry.empty() || m_carryTooLong)
            m_visit(Line{m_carry, m_carryTooLong});
        m_carry.clear();
        m_carryTooLong = false;
    }

private:
    void append(std::string_view piece) {
        const std::size_t room = IcsCalendar::MaxLineBytes + 1 - m_carry.size();
        if (piece.size() > room) {
            m_carryTooLong = true;
            piece = piece.substr(0, room);
        }
        m_carry.append(piece);
        if (m_carry.size() > IcsCalendar::MaxLineBytes)
            m_carryTooLong = true;
    }

    Visit& m_visit;
    std::string m_carry; // the start of a line that goes on in the next block
    bool m_carryTooLong = false;
};

// The checks every file must pass, made line by line.
class TextChecks {
public:
    void block(std::string_view bytes) {
        if (bytes.find('\0') != std::string_view::npos)
            m_nul = true;
    }
    void line(const Line& line) {
        m_tooLong = m_tooLong || line.tooLong;
        const std::string_view text = trimmed(line.text);
        if (text.empty() && !line.tooLong)
            return;
        const bool calendarLine = !line.tooLong;
        if (!m_firstSeen) {
            m_firstSeen = true;
            m_beginsWell = calendarLine && equalsIgnoringCase(text, "BEGIN:VCALENDAR");
        }
        m_endsWell = calendarLine && equalsIgnoringCase(text, "END:VCALENDAR");
    }
    std::string problem() const {
        if (m_nul)
            return "the file holds NUL bytes, so it is no iCalendar text";
        if (!m_beginsWell)
            return "the file is not iCalendar (it does not begin with BEGIN:VCALENDAR)";
        if (!m_endsWell)
            return "the file ends before its END:VCALENDAR line (is it cut short?)";
        if (m_tooLong)
            return "the file has a line longer than 1 MiB, which no calendar program writes";
        return {};
    }

private:
    bool m_nul = false;
    bool m_tooLong = false;
    bool m_firstSeen = false;
    bool m_beginsWell = false;
    bool m_endsWell = false;
};

// A line that opens or closes a component: at the start of its line (a folded line's
// continuation starts with a blank), trailing blanks aside.
bool isStructure(std::string_view text, std::string_view structure) {
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return equalsIgnoringCase(text, structure);
}

// Cuts the VEVENTs of the VCALENDARs out of the lines and hands each, parsed alone, to
// `visit`. An event that is not ended before its calendar is dropped, as it has no end.
class EventSplitter {
public:
    explicit EventSplitter(const std::function<void(const IcsEvent&)>& visit) : m_visit(visit) {}

    void line(const Line& line) {
        if (!m_inEvent) {
            // Outside an event no line is folded, and the file may start indented.
            const std::string_view text = trimmed(line.text);
            if (equalsIgnoringCase(text, "BEGIN:VCALENDAR"))
                ++m_calendars;
            else if (equalsIgnoringCase(text, "END:VCALENDAR"))
                m_calendars = std::max(0, m_calendars - 1);
            else if (m_calendars > 0 && isStructure(line.text, "BEGIN:VEVENT"))
                start();
            return;
        }
        if (isStructure(line.text, "END:VCALENDAR")) {
            m_inEvent = false;
            m_event.clear();
            m_calendars = std::max(0, m_calendars - 1);
            return;
        }
        std::string_view text = line.text;
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        m_event.append(text).append("\r\n");
        if (isStructure(line.text, "END:VEVENT"))
            parse();
    }

private:
    void start() {
        m_inEvent = true;
        m_event = "BEGIN:VEVENT\r\n";
    }
    void parse() {
        m_inEvent = false;
        icalcomponent* event = icalparser_parse_string(m_event.c_str());
        icalerror_clear_errno();
        m_event.clear();
        if (!event)
            return;
        if (icalcomponent_isa(event) == ICAL_VEVENT_COMPONENT)
            m_visit(IcsEvent(event));
        icalcomponent_free(event);
    }

    const std::function<void(const IcsEvent&)>& m_visit;
    int m_calendars = 0; // VCALENDARs open
    bool m_inEvent = false;
    std::string m_event; // the text of the event being read
};

constexpr std::size_t BlockBytes = std::size_t{64} << 10;

// Every line of the file or the text to `visit`, after `block` for each block of bytes; the
// problem when the file cannot be read or has grown past MaxFileBytes.
template <typename Visit, typename Block>
std::string readLines(const std::string& path, std::string_view text, Visit& visit, Block block) {
    LineSplitter<Visit> lines(visit);
    bool first = true;
    const auto feed = [&](std::string_view bytes) {
        if (first && bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
            bytes.remove_prefix(ByteOrderMark.size());
        first = false;
        block(bytes);
        lines.feed(bytes);
    };
    if (path.empty()) {
        feed(text);
        lines.finish();
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "'" + path + "' cannot be read: " + std::strerror(errno);
    std::string buffer(BlockBytes, '\0');
    std::size_t total = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        total += got;
        if (total > IcsCalendar::MaxFileBytes)
            return "'" + path + "' is larger than 64 MiB, too large for a holiday calendar";
        feed(std::string_view(buffer.data(), got));
    }
    if (in.bad())
        return "'" + path + "' cannot be read: " + std::strerror(errno);
    lines.finish();
    return {};
}

// The problem of the file or text, read once with the checks alone.
std::string checkedProblem(const std::string& path, std::string_view text) {
    TextChecks checks;
    auto line = [&checks](const Line& l) { checks.line(l); };
    if (std::string problem =
            readLines(path, text, line, [&checks](std::string_view b) { checks.block(b); });
        !problem.empty())
        return problem;
    return checks.problem();
}

} // namespace

namespace {

// All of `in` into `text`; why not (" is larger than ...", " cannot be read") else empty.
std::string readWhole(std::istream& in, std::string& text) {
    std::array<char, std::size_t{64} * 1024> block{};
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > IcsCalendar::MaxFileBytes)
            return " is larger than 64 MiB, too large for a holiday calendar";
    }
    return in.bad() ? " cannot be read" : "";
}

} // namespace

IcsCalendar::Read IcsCalendar::fromFile(const std::string& path) {
    // Standard input or a pipe (/dev/stdin, a process substitution) is read once, whole; an
    // import that reads its file twice (a preview, then the import) reads the same text again.
    static std::map<std::string, std::string> piped;
    if (const auto it = piped.find(path); it != piped.end())
        return fromText(it->second);
    struct stat info {};
    if (path != "-" && ::stat(path.c_str(), &info) != 0)
        return {nullptr, "'" + path + "' cannot be read: " + std::strerror(errno)};
    if (path == "-" || S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) || S_ISSOCK(info.st_mode)) {
        std::ifstream file;
        if (path != "-")
            file.open(path, std::ios::binary);
        std::istream& in = path == "-" ? std::cin : file;
        if (!in)
            return {nullptr, "'" + path + "' cannot be read: " + std::strerror(errno)};
        std::string text;
        if (std::string problem = readWhole(in, text); !problem.empty())
            return {nullptr, (path == "-" ? "standard input" : "'" + path + "'") + problem};
        return fromText(piped.emplace(path, std::move(text)).first->second);
    }
    if (!S_ISREG(info.st_mode))
        return {nullptr, "'" + path + "' is not a file"};
    if (static_cast<std::size_t>(info.st_size) > MaxFileBytes)
        return {nullptr, "'" + path + "' is larger than 64 MiB, too large for a holiday calendar"};
    if (std::string problem = checkedProblem(path, {}); !problem.empty())
        return {nullptr, std::move(problem)};
    return {std::unique_ptr<IcsCalendar>(new IcsCalendar(path, {})), {}};
}

IcsCalendar::Read IcsCalendar::fromText(std::string_view text) {
    if (std::string problem = checkedProblem({}, text); !problem.empty())
        return {nullptr, std::move(problem)};
    return {std::unique_ptr<IcsCalendar>(new IcsCalendar({}, std::string(text))), {}};
}

IcsCalendar::~IcsCalendar() = default;

std::string IcsCalendar::forEachEvent(const std::function<void(const IcsEvent&)>& visit) const {
    // Malformed input must never end the program (libical aborts on errors when they are
    // made fatal); what libical cannot read becomes X-LIC-ERROR properties or no component.
    icalerror_set_errors_are_fatal(0);
    TextChecks checks;
    EventSplitter events(visit);
    auto line = [&](const Line& l) {
        checks.line(l);
        if (!l.tooLong)
            events.line(l);
    };
    if (std::string problem =
            readLines(m_path, m_text, line, [&checks](std::string_view b) { checks.block(b); });
        !problem.empty())
        return problem;
    // Checked before: a difference now means the file changed while it was read.
    if (std::string problem = checks.problem(); !problem.empty())
        return "'" + m_path + "' changed while it was read: " + problem;
    return {};
}

} // namespace quorvel::ical
