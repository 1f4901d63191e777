#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <istream>
#include <memory>
#include <optional>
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

// How a batch answers: the plain lines, or one JSON object a line (JSON Lines).
enum class BatchFormat { Plain, JsonLines };

// "days", "weeks", "months", "years": the unit (and Actual) index 0..3; -1 for anything else.
int unitFromWord(std::string_view word);
// The word of a unit index 0..3; "" for any other.
const char* unitWord(int unit);

// A message on one line: each run of line breaks becomes a single space.
std::string oneLine(std::string_view message);

// The string-table text of `id`; empty for an unknown id.
const char* textById(int id);

// Up to three fields of a batch line, separated by blanks or by one comma with optional blanks
// around it. No fields and not malformed: a blank line.
struct Fields {
    std::array<std::string_view, 3> field;
    int count = 0;
    bool malformed = false;

    bool blank() const { return count == 0 && !malformed; }
};
Fields splitFields(std::string_view line);

// Whether the bytes at hand end the input or more may follow.
enum class InputEnd { Later, Here };

// The line at `at` (before its line break, if any) and where the next one begins; nothing
// when [at, end) holds no whole line: empty, or unfinished while more input is to come.
struct NextLine {
    std::string_view line;
    const char* rest;
};
inline std::optional<NextLine> nextLine(const char* at, const char* end, InputEnd inputEnd) {
    if (at == end)
        return std::nullopt;
    const auto* lineEnd =
        static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    if (!lineEnd && inputEnd == InputEnd::Later)
        return std::nullopt;
    return NextLine{std::string_view(at, static_cast<std::size_t>((lineEnd ? lineEnd : end) - at)),
                    lineEnd ? lineEnd + 1 : end};
}

// Calls answer(line) for each whole line of [at, end); returns where the unanswered rest
// begins.
template <typename Answer>
const char* forEachLine(const char* at, const char* end, InputEnd inputEnd, Answer&& answer) {
    while (const std::optional<NextLine> next = nextLine(at, end, inputEnd)) {
        answer(next->line);
        at = next->rest;
    }
    return at;
}

// Reads a stream a block at a time after the unanswered rest of the blocks before.
class BlockReader {
public:
    static constexpr std::size_t Block = std::size_t{256} * 1024;

    explicit BlockReader(std::streambuf& source);

    // Appends what the stream has ready, up to a block, to what is held; when nothing is ready
    // calls beforeWait() and then waits for at least one byte. Here when nothing more came.
    InputEnd read(const std::function<void()>& beforeWait);
    const char* begin() const { return m_buffer.get(); }
    const char* end() const { return m_buffer.get() + m_held; }
    // Keeps what is held from `rest` on, for the next read to append to.
    void keep(const char* rest);

private:
    std::streambuf& m_source;
    std::size_t m_capacity = 2 * Block; // grows only for a line longer than a block
    std::unique_ptr<char[]> m_buffer;   // left uninitialised: only what was read is looked at
    std::size_t m_held = 0;
};

// The longest batch line a query can need, blanks included; a longer one is answered with
// LongLineText as soon as it is that long, and the rest of it is read past unkept.
inline constexpr std::size_t LongestBatchLine = 512;
inline constexpr const char* LongLineText = "The line is longer than any query (512 bytes)";

// Hands everything on `in` to answer(at, end, inputEnd) as it comes; answer answers the whole
// lines it can and returns where the rest begins, which comes again with the next bytes. A
// line that grows past `longest` bytes gets tooLong() instead and is skipped to its end.
// Before each read that could wait, flush() sends what is answered, so a program that writes
// one query and waits gets its answer at once. Memory stays at two blocks.
template <typename Answer, typename TooLong>
void answerBlocks(std::istream& in, const std::function<void()>& flush, std::size_t longest,
                  Answer&& answer, TooLong&& tooLong) {
    if (!in.rdbuf())
        return;
    BlockReader reader(*in.rdbuf());
    bool skipping = false; // inside a line already answered as too long
    for (InputEnd inputEnd = InputEnd::Later; inputEnd == InputEnd::Later;) {
        inputEnd = reader.read(flush);
        const char* at = reader.begin();
        if (skipping) {
            const auto* lineEnd = static_cast<const char*>(
                std::memchr(at, '\n', static_cast<std::size_t>(reader.end() - at)));
            if (!lineEnd) {
                reader.keep(reader.end());
                continue;
            }
            at = lineEnd + 1;
            skipping = false;
        }
        const char* rest = answer(at, reader.end(), inputEnd);
        // What is left holds no line break: an unfinished line.
        if (inputEnd == InputEnd::Later &&
            static_cast<std::size_t>(reader.end() - rest) > longest) {
            tooLong();
            skipping = true;
            rest = reader.end();
        }
        reader.keep(rest);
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
    // Inline: a CSV batch writes several pieces a row.
    void write(std::string_view text) {
        if (text.empty()) // an empty field may have no storage, and memcpy must not see null
            return;
        if (text.size() > Longest) {
            writeLong(text);
            return;
        }
        char* at = room(text.size());
        std::memcpy(at, text.data(), text.size());
        commit(at + text.size());
    }
    void error(std::string_view message); // "error: <message on one line>"
    void flush();

private:
    void handOn(const char* data, std::size_t size);
    void writeLong(std::string_view text);

    std::string* m_string = nullptr;
    std::ostream* m_stream = nullptr;
    std::array<char, 4 * Room> m_buffer; // left uninitialised: only what is written is read
    char* m_at = m_buffer.data();
};

} // namespace quorvel::cli
