#include "cli/BatchLines.h"

#include "date/CalcValidation.h"
#include "res/StringTable.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace quorvel::cli {
namespace {

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

int unitFromWord(std::string_view word) {
    if (word == "days")
        return CalcUnitDays;
    if (word == "weeks")
        return CalcUnitWeeks;
    if (word == "months")
        return CalcUnitMonths;
    if (word == "years")
        return CalcUnitYears;
    return -1;
}

const char* unitWord(int unit) {
    switch (unit) {
    case CalcUnitDays:
        return "days";
    case CalcUnitWeeks:
        return "weeks";
    case CalcUnitMonths:
        return "months";
    case CalcUnitYears:
        return "years";
    default:
        return "";
    }
}

std::string oneLine(std::string_view message) {
    std::string line;
    line.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] != '\n') {
            line += message[i];
            continue;
        }
        while (i + 1 < message.size() && message[i + 1] == '\n')
            ++i;
        line += ' ';
    }
    return line;
}

const char* textById(int id) {
    const char* found = stringById(id);
    return found ? found : "";
}

BlockReader::BlockReader(std::streambuf& source)
    : m_source(source), m_buffer(std::make_unique_for_overwrite<char[]>(m_capacity)) {}

InputEnd BlockReader::read(const std::function<void()>& beforeWait) {
    if (m_capacity - m_held < Block) {
        m_capacity *= 2;
        auto larger = std::make_unique_for_overwrite<char[]>(m_capacity);
        std::memcpy(larger.get(), m_buffer.get(), m_held);
        m_buffer = std::move(larger);
    }
    char* at = m_buffer.get() + m_held;
    std::streamsize ready = m_source.in_avail();
    if (ready < 0)
        return InputEnd::Here;
    std::streamsize got = 0;
    if (ready == 0) {
        // Only a read that may wait flushes, so a large input keeps its speed.
        beforeWait();
        const auto c = m_source.sbumpc();
        if (std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof()))
            return InputEnd::Here;
        *at = std::char_traits<char>::to_char_type(c);
        got = 1;
        ready = m_source.in_avail();
    }
    if (ready > 0)
        got += m_source.sgetn(at + got, std::min(ready, static_cast<std::streamsize>(Block) - got));
    m_held += static_cast<std::size_t>(got);
    return InputEnd::Later;
}

void BlockReader::keep(const char* rest) {
    m_held = static_cast<std::size_t>(end() - rest);
    std::memmove(m_buffer.get(), rest, m_held);
}

Fields splitFields(std::string_view line) {
    Fields fields;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n && isBlank(line[i]))
        ++i;
    while (i < n) {
        const std::size_t start = i;
        while (i < n && !isBlank(line[i]) && line[i] != ',')
            ++i;
        if (i == start || fields.count == 3) {
            fields.malformed = true;
            return fields;
        }
        fields.field[fields.count++] = line.substr(start, i - start);
        while (i < n && isBlank(line[i]))
            ++i;
        if (i < n && line[i] == ',') {
            ++i;
            while (i < n && isBlank(line[i]))
                ++i;
            if (i == n)
                fields.malformed = true;
        }
    }
    return fields;
}

void AnswerWriter::handOn(const char* data, std::size_t size) {
    if (m_string)
        m_string->append(data, size);
    else
        m_stream->write(data, static_cast<std::streamsize>(size));
}

void AnswerWriter::flush() {
    if (m_at != m_buffer.data())
        handOn(m_buffer.data(), static_cast<std::size_t>(m_at - m_buffer.data()));
    m_at = m_buffer.data();
}

void AnswerWriter::writeLong(std::string_view text) {
    flush();
    handOn(text.data(), text.size());
}

void AnswerWriter::error(std::string_view message) {
    write("error: ");
    write(oneLine(message));
    write("\n");
}

} // namespace quorvel::cli
