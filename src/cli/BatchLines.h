#pragma once

#include <array>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace quorvel::cli {

// Texts of the command line's own refusals, where the window has no message of its own.
inline constexpr const char* AmountDigitsText = "The amount must be at most six decimal digits";
inline constexpr const char* UnknownUnitText = "Unknown unit - use days, weeks, months or years";
inline constexpr const char* CountLineText =
    "Expected FROM TO: two dates YYYY-MM-DD separated by blanks or a comma";
inline constexpr const char* CalcLineText = "Expected START +N UNIT or START -N UNIT";

enum class BatchStatus { AllAnswered, SomeFailed };

// "days", "weeks", "months", "years": the unit (and Actual) index 0..3; -1 for anything else.
int unitFromWord(std::string_view word);

// A message on one line: each run of line breaks becomes a single space.
std::string oneLine(std::string_view message);

// The string-table text of `id`; empty for an unknown id.
const char* textById(int id);

// Everything left on the stream, with one allocation when the stream can tell its size.
std::string readAll(std::istream& in);

// Up to three fields of a batch line, separated by blanks or by one comma with optional blanks
// around it. No fields and not malformed: a blank line.
struct Fields {
    std::array<std::string_view, 3> field;
    int count = 0;
    bool malformed = false;

    bool blank() const { return count == 0 && !malformed; }
};
Fields splitFields(std::string_view line);

// Calls answer(line, number) for each line, numbered from 1; the final line break is optional.
template <typename Answer> void forEachLine(std::string_view input, Answer&& answer) {
    std::size_t pos = 0;
    long number = 0;
    while (pos < input.size()) {
        const void* found = std::memchr(input.data() + pos, '\n', input.size() - pos);
        const std::size_t end =
            found ? static_cast<std::size_t>(static_cast<const char*>(found) - input.data())
                  : input.size();
        answer(input.substr(pos, end - pos), ++number);
        pos = end + 1;
    }
}

// Writes answers in place into one growing buffer: room for a line is made before it is
// written, and the buffer is cut to what was written when the writer goes.
class AnswerWriter {
public:
    static constexpr std::size_t Longest = 256; // an answer line, messages aside

    AnswerWriter(std::string& out, std::size_t expected);
    AnswerWriter(const AnswerWriter&) = delete;
    AnswerWriter& operator=(const AnswerWriter&) = delete;
    ~AnswerWriter() { m_out.resize(m_used); }

    char* room(std::size_t n) {
        if (m_out.size() - m_used < n)
            grow(n);
        return m_out.data() + m_used;
    }
    void commit(const char* end) { m_used = static_cast<std::size_t>(end - m_out.data()); }
    void write(std::string_view text);
    void error(std::string_view message); // "error: <message on one line>"

private:
    void grow(std::size_t n);

    std::string& m_out;
    std::size_t m_used;
};

} // namespace quorvel::cli
