#include "cli/CsvBatch.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <csv.h>
#include <ostream>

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

// RFC 4180 quotes a field that holds the delimiter, a quote or a line break; so is one with a
// blank at an end.
bool needsQuotes(std::string_view field, char delimiter) {
    if (field.empty())
        return false;
    if (isBlank(field.front()) || isBlank(field.back()))
        return true;
    return std::any_of(field.begin(), field.end(), [delimiter](char c) {
        return c == delimiter || c == '"' || c == '\r' || c == '\n';
    });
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

private:
    AnswerWriter& m_writer;
    char m_delimiter;
    bool m_started = false;
};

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

// libcsv's callbacks gather the fields of a record here; a finished record is answered.
class CsvReader {
public:
    CsvReader(std::ostream& out, const CsvLayout& layout, const CsvAnswer& answer)
        : m_writer(out), m_out(out), m_layout(layout), m_answer(answer) {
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
    static void onRecord(int, void* self) { static_cast<CsvReader*>(self)->answerRecord(); }

    void answerRecord();
    void answerHeader();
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

    AnswerWriter m_writer;
    std::ostream& m_out;
    const CsvLayout& m_layout;
    const CsvAnswer& m_answer;
    csv_parser m_parser{};
    std::vector<std::string> m_fields;       // of the record being read
    std::vector<std::string_view> m_query;   // its query columns, kept for their room
    std::vector<std::string> m_answerFields; // its answer columns, likewise
    std::size_t m_recordBytes = 0;           // its fields and separators so far
    std::vector<std::size_t> m_columns;      // the query columns' indexes in a row
    std::size_t m_headerSize = 0;
    char m_delimiter = ',';
    bool m_started = false;
    bool m_headerRead = false;
    long m_row = 0;
    CsvOutcome m_outcome;
};

void CsvReader::answerHeader() {
    m_headerRead = true;
    m_headerSize = m_fields.size();
    for (const std::string& name : m_layout.queryColumns) {
        const auto named = [&](const std::string& f) { return sameName(f, name); };
        const auto found = std::find_if(m_fields.begin(), m_fields.end(), named);
        if (found == m_fields.end()) {
            m_outcome.refusal = "The CSV header row has no column '" + name + "'";
            return;
        }
        // Which of the two the row's value would come from is anyone's guess.
        if (std::find_if(found + 1, m_fields.end(), named) != m_fields.end()) {
            m_outcome.refusal = "The CSV header row names the column '" + name + "' twice";
            return;
        }
        m_columns.push_back(static_cast<std::size_t>(found - m_fields.begin()));
    }
    RowWriter row(m_writer, m_delimiter);
    row.fields(m_fields);
    row.fields(m_layout.answerColumns);
    row.field("error");
}

void CsvReader::answerRecord() {
    if (!m_outcome.refusal.empty())
        return;
    if (m_recordBytes > LongestCsvRecord) { // the same answer however the record arrived
        answerTooLong();
        return;
    }
    if (!m_headerRead) {
        answerHeader();
    } else {
        ++m_row;
        m_query.clear();
        for (const std::size_t column : m_columns)
            m_query.push_back(column < m_fields.size() ? std::string_view(m_fields[column])
                                                       : std::string_view());
        m_answerFields.clear();
        const std::optional<std::string> error = m_answer(m_query, m_row, m_answerFields);
        m_answerFields.resize(m_layout.answerColumns.size());
        if (error) {
            m_outcome.status = BatchStatus::SomeFailed;
            std::fill(m_answerFields.begin(), m_answerFields.end(), std::string());
        }
        RowWriter row(m_writer, m_delimiter);
        row.fields(m_fields);
        // A short row is filled up to the header's width, so its answer stays in its column.
        for (std::size_t i = m_fields.size(); i < m_headerSize; ++i)
            row.field({});
        row.fields(m_answerFields);
        row.field(error ? oneLine(*error) : std::string());
    }
    m_fields.clear();
    m_recordBytes = 0;
}

void CsvReader::answerTooLong() {
    if (!m_headerRead) {
        m_outcome.refusal = std::string("The CSV header row: ") + CsvLongRecordText;
        return;
    }
    ++m_row;
    m_outcome.status = BatchStatus::SomeFailed;
    // The row's own columns are not kept: they stay empty, and the error says why.
    {
        RowWriter row(m_writer, m_delimiter);
        for (std::size_t i = 0; i < m_headerSize + m_layout.answerColumns.size(); ++i)
            row.field({});
        row.field(CsvLongRecordText);
    }
    m_fields.clear();
    m_recordBytes = 0;
}

void CsvReader::tooLong() {
    answerTooLong();
    // What the parser holds of the record goes; reading starts afresh after its line.
    csv_free(&m_parser);
    csv_init(&m_parser, 0);
    csv_set_delim(&m_parser, static_cast<unsigned char>(m_delimiter));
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

CsvOutcome CsvReader::read(std::istream& in) {
    if (!in.rdbuf())
        return m_outcome;
    BlockReader reader(*in.rdbuf());
    // Fed in pieces, so an overlong record is noticed within a piece of its limit.
    constexpr std::size_t Piece = 4096;
    bool skipping = false; // inside a record already answered as too long, to its line's end
    for (InputEnd inputEnd = InputEnd::Later;
         inputEnd == InputEnd::Later && m_outcome.refusal.empty();) {
        inputEnd = reader.read([this] { flush(); });
        const char* at = reader.begin();
        const char* end = reader.end();
        if (!m_started && !startRecords(at, end, inputEnd)) {
            reader.keep(at);
            continue;
        }
        while (at != end && m_outcome.refusal.empty()) {
            if (skipping) {
                const auto* lineEnd = static_cast<const char*>(
                    std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
                if (!lineEnd) {
                    at = end;
                    break;
                }
                at = lineEnd + 1;
                skipping = false;
                continue;
            }
            const std::size_t size = std::min(Piece, static_cast<std::size_t>(end - at));
            csv_parse(&m_parser, at, size, onField, onRecord, this);
            at += size;
            if (m_recordBytes + m_parser.entry_pos > LongestCsvRecord) {
                tooLong();
                skipping = true;
            }
        }
        reader.keep(end);
    }
    if (m_outcome.refusal.empty() && !skipping)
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
    CsvReader reader(out, layout, answer);
    return reader.read(in);
}

} // namespace quorvel::cli
