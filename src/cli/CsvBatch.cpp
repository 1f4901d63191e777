#include "cli/CsvBatch.h"

#include "date/IsoDate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstring>
#include <csv.h>
#include <ostream>
#include <span>

namespace quorvel::cli {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A blank a reader would trim from an unquoted field's ends; printable ASCII never is one, so
// the locale is asked only about the rest.
bool isBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u <= ' ' || u > '~') && std::isspace(u);
}

// Bit 7 of each byte of `word` that is `c`, exactly (no borrow runs into the next byte).
constexpr std::uint64_t bytesOf(std::uint64_t word, char c) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = word ^ (0x0101010101010101ull * static_cast<unsigned char>(c));
    return ~(((x & Low7) + Low7) | x | Low7);
}

// Whether a word holds the delimiter, a quote or a line break.
constexpr bool quotedByte(std::uint64_t word, char delimiter) {
    return (bytesOf(word, delimiter) | bytesOf(word, '"') | bytesOf(word, '\r') |
            bytesOf(word, '\n')) != 0;
}

// RFC 4180 quotes a field that holds the delimiter, a quote or a line break; so is one with a
// blank at an end. Eight bytes at a time, the last word overlapping the one before.
bool needsQuotes(std::string_view field, char delimiter) {
    if (field.empty())
        return false;
    if (isBlank(field.front()) || isBlank(field.back()))
        return true;
    const std::size_t n = field.size();
    if (n >= 4 && n < 8) {
        // Answer fields are mostly this short: its first and last four bytes, overlapping.
        std::uint32_t head = 0, tail = 0;
        std::memcpy(&head, field.data(), 4);
        std::memcpy(&tail, field.data() + n - 4, 4);
        return quotedByte(head | static_cast<std::uint64_t>(tail) << 32, delimiter);
    }
    if (n < 8)
        return std::any_of(field.begin(), field.end(), [delimiter](char c) {
            return c == delimiter || c == '"' || c == '\r' || c == '\n';
        });
    for (std::size_t at = 0; at + 8 < n; at += 8)
        if (quotedByte(iso::load8(field.data() + at), delimiter))
            return true;
    return quotedByte(iso::load8(field.data() + n - 8), delimiter);
}

// A field straight into the output: as it is, or between quotes with each quote doubled.
void writeField(AnswerWriter& writer, std::string_view field, char delimiter) {
    if (!needsQuotes(field, delimiter)) {
        writer.write(field);
        return;
    }
    writer.write("\"");
    while (!field.empty()) {
        const std::size_t quote = field.find('"');
        if (quote == std::string_view::npos) {
            writer.write(field);
            break;
        }
        writer.write(field.substr(0, quote + 1));
        writer.write("\"");
        field.remove_prefix(quote + 1);
    }
    writer.write("\"");
}

// The first and the last `N` bytes of [from, from + n), N <= n <= 2N, at `out`: two fixed
// moves that overlap in the middle.
template <std::size_t N> void copyEnds(char* out, const char* from, std::size_t n) {
    std::array<char, N> head, tail;
    std::memcpy(head.data(), from, N);
    std::memcpy(tail.data(), from + n - N, N);
    std::memcpy(out, head.data(), N);
    std::memcpy(out + n - N, tail.data(), N);
}

// `text` at `out`; short texts, a row's usual pieces, without a call to memcpy.
char* copyText(char* out, std::string_view text) {
    const std::size_t n = text.size();
    const char* from = text.data();
    if (n >= 16 && n <= 32)
        copyEnds<16>(out, from, n);
    else if (n >= 8 && n < 16)
        copyEnds<8>(out, from, n);
    else if (n >= 4 && n < 8)
        copyEnds<4>(out, from, n);
    else if (n < 4)
        for (std::size_t i = 0; i < n; ++i)
            out[i] = from[i];
    else
        std::memcpy(out, from, n);
    return out + n;
}

// A field at `out`, as writeField writes it; room for twice its size and two quotes.
char* fieldAt(char* out, std::string_view field, char delimiter) {
    if (!needsQuotes(field, delimiter))
        return copyText(out, field);
    *out++ = '"';
    for (const char c : field) {
        if (c == '"')
            *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

// One record: its fields with the delimiter between them, CRLF at its end.
class RowWriter {
public:
    RowWriter(AnswerWriter& writer, char delimiter) : m_writer(writer), m_delimiter(delimiter) {}
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;
    ~RowWriter() { m_writer.write("\r\n"); }

    void field(std::string_view text) {
        if (m_started)
            m_writer.write(std::string_view(&m_delimiter, 1));
        m_started = true;
        writeField(m_writer, text, m_delimiter);
    }
    template <typename Fields> void fields(const Fields& texts) {
        for (const auto& text : texts)
            field(text);
    }
    // Fields that are written as they stand, joined already.
    void asRead(std::string_view joined) {
        if (m_started)
            m_writer.write(std::string_view(&m_delimiter, 1));
        m_started = true;
        m_writer.write(joined);
    }
    // `count` empty fields.
    void empty(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            field({});
    }

private:
    AnswerWriter& m_writer;
    char m_delimiter;
    bool m_started = false;
};

// A space or tab that libcsv trims from an unquoted field's ends, unless it is the delimiter.
constexpr bool isTrimmed(char c, char delimiter) {
    return (c == ' ' || c == '\t') && c != delimiter;
}

// What splitPlainLine makes of a line that is another's to read.
constexpr std::size_t NotPlain = static_cast<std::size_t>(-1);

// The first delimiter, quote or carriage return at or after `at`; `n` when there is none.
// Eight bytes at a time: a row's fields are a few words long.
std::size_t nextStop(const char* text, std::size_t at, std::size_t n, char delimiter) {
    for (; at + 8 <= n; at += 8) {
        const std::uint64_t word = iso::load8(text + at);
        const std::uint64_t stops =
            bytesOf(word, delimiter) | bytesOf(word, '"') | bytesOf(word, '\r');
        if (stops != 0)
            return at + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
    }
    for (; at < n; ++at)
        if (text[at] == delimiter || text[at] == '"' || text[at] == '\r')
            return at;
    return n;
}

// The fields of a line with no quote in it and no carriage return but one before its line
// break, split and trimmed as libcsv reads such a line, and their bytes with one separator
// each (as libcsv's are counted); NotPlain for another line. No fields: a blank line, which is
// no record. `asRead` is the line when the fields written back are the line itself (nothing
// trimmed, nothing to quote), which then goes out whole; empty otherwise. Plain numbers and
// views: a batch calls it for each row.
std::size_t splitPlainLine(std::string_view line, char delimiter,
                           std::vector<std::string_view>& fields, std::string_view& asRead) {
    fields.clear();
    asRead = {};
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t n = line.size();
    std::size_t start = 0;
    while (start < n && isTrimmed(line[start], delimiter))
        ++start;
    if (start == n)
        return 0; // blank
    bool whole = start == 0;
    std::size_t bytes = 0;
    for (;;) {
        const std::size_t stop = nextStop(line.data(), start, n, delimiter);
        if (stop < n && line[stop] != delimiter)
            return NotPlain; // a quote or a carriage return: libcsv's to read
        std::size_t last = stop;
        while (last > start && isTrimmed(line[last - 1], delimiter))
            --last;
        const std::string_view field = line.substr(start, last - start);
        whole = whole && last == stop &&
                (field.empty() || (!isBlank(field.front()) && !isBlank(field.back())));
        fields.push_back(field);
        bytes += field.size() + 1;
        if (stop == n)
            break;
        start = stop + 1;
        while (start < n && isTrimmed(line[start], delimiter)) {
            whole = false;
            ++start;
        }
    }
    if (whole)
        asRead = line;
    return bytes;
}

// The header row's end: the first line break outside quotes; nothing before the text ends.
std::optional<std::size_t> headerEnd(std::string_view text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (!quoted && (text[i] == '\n' || text[i] == '\r'))
            return i;
    }
    return std::nullopt;
}

// The delimiter the header row uses most, outside quotes; ',' when it uses none more.
char headerDelimiter(std::string_view header) {
    std::size_t counts[3] = {0, 0, 0};
    constexpr char Candidates[3] = {',', ';', '\t'};
    bool quoted = false;
    for (const char c : header) {
        if (c == '"')
            quoted = !quoted;
        for (std::size_t k = 0; k < 3 && !quoted; ++k)
            counts[k] += c == Candidates[k] ? 1 : 0;
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < 3; ++k)
        if (counts[k] > counts[best])
            best = k;
    return Candidates[best];
}

// libcsv's state between records (its ROW_NOT_BEGUN), where a line of its own may begin.
constexpr int BetweenRecords = 0;

// Reads the records, each line without quotes where it stands and the rest through libcsv's
// callbacks, and answers each as it is finished.
// How many held rows one call answers: a command that answers rows one by one (with notes of
// its own between them) is asked about each as it is read.
enum class RowRun { Single, Batched };

class CsvReader {
public:
    CsvReader(std::ostream& out, const CsvLayout& layout, const CsvRunAnswer& answer, RowRun run)
        : m_writer(out), m_out(out), m_layout(layout), m_answer(answer),
          m_runLimit(run == RowRun::Batched ? CsvRunRows : 1) {
        csv_init(&m_parser, 0);
    }
    ~CsvReader() { csv_free(&m_parser); }
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Everything on `in`.
    CsvOutcome read(std::istream& in);

private:
    static void onField(void* data, std::size_t size, void* self) {
        auto* reader = static_cast<CsvReader*>(self);
        reader->m_fields.emplace_back(static_cast<const char*>(data), size);
        reader->m_recordBytes += size + 1;
    }
    static void onRecord(int, void* self) { static_cast<CsvReader*>(self)->answerParsed(); }

    // Where a record's fields live: in the block being read, valid until it is answered in
    // full, or in the parser's strings, which the next record reuses.
    enum class FieldsHeld { InBlock, Copied };
    struct HeldRow {
        std::size_t fieldsAt = 0, fieldCount = 0; // in m_runFields
        std::string_view asRead;
    };

    // The record libcsv gathered.
    void answerParsed();
    // A record's fields, and their bytes with one separator each; `asRead` the line they
    // are written back as, when it is that (empty otherwise).
    void answerRecord(std::span<const std::string_view> fields, std::size_t bytes, FieldsHeld held,
                      std::string_view asRead = {});
    void answerHeader(std::span<const std::string_view> fields);
    // Adds a row to the run, which is answered when it is full or the fields would not last.
    void holdRow(std::span<const std::string_view> fields, std::string_view asRead,
                 FieldsHeld held);
    // Answers and writes the rows held, in their order.
    void answerRun();
    // `fields` may be left out (empty) when the row goes out `asRead`; it had `fieldCount`.
    void writeRow(std::span<const std::string_view> fields, std::size_t fieldCount,
                  std::string_view asRead, std::span<const std::string_view> answers,
                  const std::optional<std::string_view>& error);
    // A record past LongestCsvRecord: its error row (or, for the header, the refusal).
    void answerTooLong();
    // The same while the record is still being read, which is then read past.
    void tooLong();
    void flush() {
        m_writer.flush();
        m_out.flush();
    }

    // Before the first record: the byte order mark and the delimiter, once the header row is
    // held whole (or the input ends, or the row is too long to be one). False to read more.
    bool startRecords(const char*& at, const char* end, InputEnd inputEnd);
    // Answers the records of [at, end) that are whole, the last one too when the input ends
    // `Here`; returns where the rest begins, which comes again with the next bytes.
    const char* answerHeld(const char* at, const char* end, InputEnd inputEnd);
    // The records of [at, end), the last rows perhaps still held.
    const char* splitHeld(const char* at, const char* end, InputEnd inputEnd);
    // Hands [at, end) to libcsv, a piece at a time so that an overlong record is noticed
    // within a piece of its limit; returns where reading goes on.
    const char* parse(const char* at, const char* end);

    AnswerWriter m_writer;
    std::ostream& m_out;
    const CsvLayout& m_layout;
    const CsvRunAnswer& m_answer;
    std::size_t m_runLimit;
    csv_parser m_parser{};
    std::vector<std::string> m_fields;          // of the record libcsv is reading
    std::size_t m_recordBytes = 0;              // its fields and separators so far
    std::vector<std::string_view> m_fieldViews; // of the record being answered
    std::vector<HeldRow> m_run;                 // the rows held to be answered together
    std::vector<std::string_view> m_runFields;  // their fields, one row after another
    std::vector<std::string_view> m_runQueries; // their query columns, likewise
    std::vector<std::string_view> m_runAnswers; // their answer columns, likewise
    std::vector<std::optional<std::string_view>> m_runErrors;
    std::vector<std::size_t> m_columns; // the query columns' indexes in a row
    std::size_t m_headerSize = 0;
    char m_delimiter = ',';
    bool m_started = false;
    bool m_headerRead = false;
    bool m_skipping = false; // inside a record already answered as too long, to its line's end
    long m_row = 0;
    CsvOutcome m_outcome;
};

void CsvReader::answerParsed() {
    m_fieldViews.assign(m_fields.begin(), m_fields.end());
    answerRecord(m_fieldViews, m_recordBytes, FieldsHeld::Copied);
    m_fields.clear();
    m_recordBytes = 0;
}

void CsvReader::answerRecord(std::span<const std::string_view> fields, std::size_t bytes,
                             FieldsHeld held, std::string_view asRead) {
    if (!m_outcome.refusal.empty())
        return;
    if (bytes > LongestCsvRecord) // the same answer however the record arrived
        answerTooLong();
    else if (!m_headerRead)
        answerHeader(fields);
    else
        holdRow(fields, asRead, held);
}

void CsvReader::answerHeader(std::span<const std::string_view> fields) {
    m_headerRead = true;
    m_headerSize = fields.size();
    for (const std::string& name : m_layout.queryColumns) {
        const auto named = [&](std::string_view f) { return sameName(f, name); };
        const auto found = std::find_if(fields.begin(), fields.end(), named);
        if (found == fields.end()) {
            m_outcome.refusal = "The CSV header row has no column '" + name + "'";
            return;
        }
        // Which of the two the row's value would come from is anyone's guess.
        if (std::find_if(found + 1, fields.end(), named) != fields.end()) {
            m_outcome.refusal = "The CSV header row names the column '" + name + "' twice";
            return;
        }
        m_columns.push_back(static_cast<std::size_t>(found - fields.begin()));
    }
    RowWriter row(m_writer, m_delimiter);
    row.fields(fields);
    row.fields(m_layout.answerColumns);
    row.field("error");
}

void CsvReader::holdRow(std::span<const std::string_view> fields, std::string_view asRead,
                        FieldsHeld held) {
    m_run.push_back({m_runFields.size(), fields.size(), asRead});
    if (asRead.empty()) // otherwise the line itself is written back
        m_runFields.insert(m_runFields.end(), fields.begin(), fields.end());
    for (const std::size_t column : m_columns)
        m_runQueries.push_back(column < fields.size() ? fields[column] : std::string_view());
    if (held == FieldsHeld::Copied || m_run.size() >= m_runLimit)
        answerRun();
}

void CsvReader::answerRun() {
    if (m_run.empty())
        return;
    const std::size_t width = m_layout.answerColumns.size();
    m_runAnswers.assign(m_run.size() * width, std::string_view());
    m_runErrors.assign(m_run.size(), std::nullopt);
    const long firstRow = m_row + 1;
    m_row += static_cast<long>(m_run.size());
    m_answer(m_runQueries, firstRow, m_runAnswers, m_runErrors);
    for (std::size_t i = 0; i < m_run.size(); ++i)
        if (m_runErrors[i]) // an error row's answer columns stay empty
            std::fill_n(m_runAnswers.begin() + static_cast<std::ptrdiff_t>(i * width), width,
                        std::string_view());
    const std::span<const std::string_view> fields(m_runFields);
    const std::span<const std::string_view> answers(m_runAnswers);
    for (std::size_t i = 0; i < m_run.size(); ++i) {
        const HeldRow& row = m_run[i];
        writeRow(row.asRead.empty() ? fields.subspan(row.fieldsAt, row.fieldCount)
                                    : std::span<const std::string_view>(),
                 row.fieldCount, row.asRead, answers.subspan(i * width, width), m_runErrors[i]);
    }
    m_run.clear();
    m_runFields.clear();
    m_runQueries.clear();
}

void CsvReader::writeRow(std::span<const std::string_view> fields, std::size_t fieldCount,
                         std::string_view asRead, std::span<const std::string_view> answers,
                         const std::optional<std::string_view>& error) {
    if (error)
        m_outcome.status = BatchStatus::SomeFailed;
    const std::size_t filled = std::max(fieldCount, m_headerSize);
    if (!asRead.empty() && !error) {
        // The usual row, the line as read and its answers, goes out in one piece.
        std::size_t size = asRead.size() + (filled - fieldCount) + 3;
        for (const std::string_view answer : answers)
            size += 2 * answer.size() + 3;
        if (size <= AnswerWriter::Room) {
            char* out = copyText(m_writer.room(size), asRead);
            for (std::size_t i = fieldCount; i < filled; ++i)
                *out++ = m_delimiter;
            for (const std::string_view answer : answers) {
                *out++ = m_delimiter;
                out = fieldAt(out, answer, m_delimiter);
            }
            *out++ = m_delimiter; // no error
            *out++ = '\r';
            *out++ = '\n';
            m_writer.commit(out);
            return;
        }
    }
    RowWriter row(m_writer, m_delimiter);
    if (!asRead.empty())
        row.asRead(asRead);
    else
        row.fields(fields);
    // A short row is filled up to the header's width, so its answer stays in its column.
    if (fieldCount < m_headerSize)
        row.empty(m_headerSize - fieldCount);
    row.fields(answers);
    if (error)
        row.field(oneLine(*error));
    else
        row.field({});
}

void CsvReader::answerTooLong() {
    answerRun();
    if (!m_headerRead) {
        m_outcome.refusal = std::string("The CSV header row: ") + CsvLongRecordText;
        return;
    }
    ++m_row;
    m_outcome.status = BatchStatus::SomeFailed;
    // The row's own columns are not kept: they stay empty, and the error says why.
    RowWriter row(m_writer, m_delimiter);
    row.empty(m_headerSize + m_layout.answerColumns.size());
    row.field(CsvLongRecordText);
}

void CsvReader::tooLong() {
    answerTooLong();
    m_fields.clear();
    m_recordBytes = 0;
    // What the parser holds of the record goes; reading starts afresh after its line.
    csv_free(&m_parser);
    csv_init(&m_parser, 0);
    csv_set_delim(&m_parser, static_cast<unsigned char>(m_delimiter));
    m_skipping = true;
}

bool CsvReader::startRecords(const char*& at, const char* end, InputEnd inputEnd) {
    const std::string_view held(at, static_cast<std::size_t>(end - at));
    const bool complete = inputEnd == InputEnd::Here || held.size() > LongestCsvRecord ||
                          headerEnd(held.substr(std::min(held.size(), ByteOrderMark.size())));
    if (!complete)
        return false;
    m_started = true;
    if (held.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        at += ByteOrderMark.size();
        m_writer.write(ByteOrderMark);
    }
    const std::string_view rest(at, static_cast<std::size_t>(end - at));
    m_delimiter = m_layout.delimiter.value_or(
        headerDelimiter(rest.substr(0, headerEnd(rest).value_or(rest.size()))));
    csv_set_delim(&m_parser, static_cast<unsigned char>(m_delimiter));
    return true;
}

const char* CsvReader::parse(const char* at, const char* end) {
    constexpr std::size_t Piece = 4096;
    while (at != end && m_outcome.refusal.empty() && !m_skipping) {
        const std::size_t size = std::min(Piece, static_cast<std::size_t>(end - at));
        csv_parse(&m_parser, at, size, onField, onRecord, this);
        at += size;
        if (m_recordBytes + m_parser.entry_pos > LongestCsvRecord)
            tooLong();
    }
    return at;
}

const char* CsvReader::answerHeld(const char* at, const char* end, InputEnd inputEnd) {
    // The rows held point into this block, which moves once this returns.
    const char* rest = splitHeld(at, end, inputEnd);
    answerRun();
    return rest;
}

const char* CsvReader::splitHeld(const char* at, const char* end, InputEnd inputEnd) {
    while (at != end && m_outcome.refusal.empty()) {
        const auto left = static_cast<std::size_t>(end - at);
        if (m_skipping) {
            const auto* lineEnd = static_cast<const char*>(std::memchr(at, '\n', left));
            if (!lineEnd)
                return end;
            at = lineEnd + 1;
            m_skipping = false;
            continue;
        }
        const auto* lineEnd = static_cast<const char*>(std::memchr(at, '\n', left));
        if (m_parser.pstate != BetweenRecords) {
            // Inside a record libcsv is reading (a quoted field across lines): on to its line's
            // end.
            at = parse(at, lineEnd ? lineEnd + 1 : end);
            continue;
        }
        // A line within the longest record's length is whole and short enough to split here.
        const bool whole = lineEnd ? static_cast<std::size_t>(lineEnd - at) < LongestCsvRecord
                                   : inputEnd == InputEnd::Here && left < LongestCsvRecord;
        if (!lineEnd && !whole && inputEnd == InputEnd::Later && left < LongestCsvRecord)
            return at; // its end comes with the next bytes
        if (whole) {
            const std::string_view line(at,
                                        lineEnd ? static_cast<std::size_t>(lineEnd - at) : left);
            std::string_view asRead;
            const std::size_t bytes = splitPlainLine(line, m_delimiter, m_fieldViews, asRead);
            if (bytes != NotPlain) {
                if (!m_fieldViews.empty())
                    answerRecord(m_fieldViews, bytes, FieldsHeld::InBlock, asRead);
                at = lineEnd ? lineEnd + 1 : end;
                continue;
            }
        }
        at = parse(at, lineEnd ? lineEnd + 1 : end);
    }
    return at;
}

CsvOutcome CsvReader::read(std::istream& in) {
    if (!in.rdbuf())
        return m_outcome;
    BlockReader reader(*in.rdbuf());
    for (InputEnd inputEnd = InputEnd::Later;
         inputEnd == InputEnd::Later && m_outcome.refusal.empty();) {
        inputEnd = reader.read([this] { flush(); });
        const char* at = reader.begin();
        if (!m_started && !startRecords(at, reader.end(), inputEnd)) {
            reader.keep(at);
            continue;
        }
        reader.keep(answerHeld(at, reader.end(), inputEnd));
    }
    if (m_outcome.refusal.empty() && !m_skipping)
        csv_fini(&m_parser, onField, onRecord, this);
    if (!m_headerRead && m_outcome.refusal.empty())
        m_outcome.refusal = "The CSV input has no header row";
    return m_outcome;
}

} // namespace

std::optional<char> csvDelimiter(std::string_view name) {
    if (name == "," || name == ";" || name == "\t")
        return name[0];
    if (name == "tab")
        return '\t';
    return std::nullopt;
}

CsvOutcome answerCsv(std::istream& in, std::ostream& out, const CsvLayout& layout,
                     const CsvAnswer& answer) {
    std::vector<std::string_view> columns;
    const std::size_t queryWidth = layout.queryColumns.size();
    const std::size_t answerWidth = layout.answerColumns.size();
    const CsvRunAnswer one = [&](std::span<const std::string_view> queries, long firstRow,
                                 std::span<std::string_view> answers,
                                 std::span<std::optional<std::string_view>> errors) {
        for (std::size_t i = 0; i < errors.size(); ++i) {
            columns.clear();
            errors[i] = answer(queries.subspan(i * queryWidth, queryWidth),
                               firstRow + static_cast<long>(i), columns);
            columns.resize(answerWidth);
            std::copy(columns.begin(), columns.end(), answers.subspan(i * answerWidth).begin());
        }
    };
    CsvReader reader(out, layout, one, RowRun::Single);
    return reader.read(in);
}

CsvOutcome answerCsv(std::istream& in, std::ostream& out, const CsvLayout& layout,
                     const CsvRunAnswer& answer) {
    CsvReader reader(out, layout, answer, RowRun::Batched);
    return reader.read(in);
}

} // namespace quorvel::cli
