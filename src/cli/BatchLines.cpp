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

std::string readAll(std::istream& in) {
    constexpr std::size_t Block = 1 << 20;
    std::string data;
    std::streambuf* buffer = in.rdbuf();
    if (!buffer)
        return data;
    // A seekable source (a file on standard input) tells its size: then one allocation does.
    const std::streampos here = buffer->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (here != std::streampos(-1)) {
        const std::streampos end = buffer->pubseekoff(0, std::ios_base::end, std::ios_base::in);
        buffer->pubseekpos(here, std::ios_base::in);
        if (end != std::streampos(-1) && end > here)
            data.reserve(static_cast<std::size_t>(end - here));
    }
    for (;;) {
        if (data.capacity() == data.size()) {
            if (std::char_traits<char>::eq_int_type(buffer->sgetc(), std::char_traits<char>::eof()))
                break;
            data.reserve(std::max(2 * data.capacity(), data.size() + Block));
        }
        const std::size_t old = data.size();
        data.resize(data.capacity());
        const std::streamsize got =
            buffer->sgetn(data.data() + old, static_cast<std::streamsize>(data.size() - old));
        data.resize(old + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got <= 0)
            break;
    }
    return data;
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

void AnswerWriter::write(std::string_view text) {
    if (text.size() > Longest) {
        flush();
        handOn(text.data(), text.size());
        return;
    }
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    commit(at + text.size());
}

void AnswerWriter::error(std::string_view message) {
    write("error: ");
    write(oneLine(message));
    write("\n");
}

} // namespace quorvel::cli
