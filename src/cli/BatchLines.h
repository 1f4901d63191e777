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

// Writes answers into a small buffer of its own and hands it on, full or when the writer goes,
// to a string (appended) or a stream: room for a line is made before the line is written.
class AnswerWriter {
public:
    static constexpr std::size_t Longest = 256;                 // an answer line, messages aside
    static constexpr std::size_t Room = std::size_t{16} * 1024; // the most room() may ask

    explicit AnswerWriter(std::string& out) : m_string(&out) {}
    explicit AnswerWriter(std::ostream& out) : m_stream(&out) {}
    AnswerWriter(const AnswerWriter&) = delete;
    AnswerWriter& operator=(const AnswerWriter&) = delete;
    ~AnswerWriter() { flush(); }

    // `n` at most Room.
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(m_buffer.data() + m_buffer.size() - m_at) < n)
            flush();
        return m_at;
    }
    void commit(char* end) { m_at = end; }
    void write(std::string_view text);
    void error(std::string_view message); // "error: <message on one line>"
    void flush();

private:
    void handOn(const char* data, std::size_t size);

    std::string* m_string = nullptr;
    std::ostream* m_stream = nullptr;
    std::array<char, 4 * Room> m_buffer; // left uninitialised: only what is written is read
    char* m_at = m_buffer.data();
};

} // namespace quorvel::cli
