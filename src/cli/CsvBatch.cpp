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

// A field as RFC 4180 wants it: as it is, or quoted by libcsv when it holds a separator, a
// quote, a line break or blanks at an end (which a reader would trim).
void writeField(AnswerWriter& writer, std::string_view field) {
    const bool plain =
        field.find_first_of(",\"\r\n") == std::string_view::npos &&
        (field.empty() || (!std::isspace(static_cast<unsigned char>(field.front())) &&
                           !std::isspace(static_cast<unsigned char>(field.back()))));
    if (plain) {
        writer.write(field);
        return;
    }
    std::string quoted(2 * field.size() + 2, '\0');
    quoted.resize(csv_write(quoted.data(), quoted.size(), field.data(), field.size()));
    writer.write(quoted);
}

void writeRow(AnswerWriter& writer, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            writer.write(",");
        writeField(writer, fields[i]);
    }
    writer.write("\r\n");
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

    AnswerWriter m_writer;
    std::ostream& m_out;
    const CsvLayout& m_layout;
    const CsvAnswer& m_answer;
    csv_parser m_parser{};
    std::vector<std::string> m_fields;  // of the record being read
    std::size_t m_recordBytes = 0;      // its fields and separators so far
    std::vector<std::size_t> m_columns; // the query columns' indexes in a row
    std::size_t m_headerSize = 0;
    bool m_headerRead = false;
    long m_row = 0;
    CsvOutcome m_outcome;
};

void CsvReader::answerHeader() {
    m_headerRead = true;
    m_headerSize = m_fields.size();
    for (const std::string& name : m_layout.queryColumns) {
        const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                        [&](const std::string& f) { return sameName(f, name); });
        if (found == m_fields.end()) {
            m_outcome.refusal = "The CSV header row has no column '" + name + "'";
            return;
        }
        m_columns.push_back(static_cast<std::size_t>(found - m_fields.begin()));
    }
    std::vector<std::string> header = m_fields;
    header.insert(header.end(), m_layout.answerColumns.begin(), m_layout.answerColumns.end());
    header.emplace_back("error");
    writeRow(m_writer, header);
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
        std::vector<std::string_view> query;
        for (const std::size_t column : m_columns)
            query.push_back(column < m_fields.size() ? std::string_view(m_fields[column])
                                                     : std::string_view());
        std::vector<std::string> answer;
        const std::optional<std::string> error = m_answer(query, m_row, answer);
        answer.resize(m_layout.answerColumns.size());
        if (error) {
            m_outcome.status = BatchStatus::SomeFailed;
            std::fill(answer.begin(), answer.end(), std::string());
        }
        // A short row is filled up to the header's width, so its answer stays in its column.
        std::vector<std::string> row = m_fields;
        if (row.size() < m_headerSize)
            row.resize(m_headerSize);
        row.insert(row.end(), answer.begin(), answer.end());
        row.push_back(error ? oneLine(*error) : std::string());
        writeRow(m_writer, row);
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
    std::vector<std::string> row(m_headerSize + m_layout.answerColumns.size());
    row.emplace_back(CsvLongRecordText);
    writeRow(m_writer, row);
    m_fields.clear();
    m_recordBytes = 0;
}

void CsvReader::tooLong() {
    answerTooLong();
    // What the parser holds of the record goes; reading starts afresh after its line.
    csv_free(&m_parser);
    csv_init(&m_parser, 0);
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

CsvOutcome answerCsv(std::istream& in, std::ostream& out, const CsvLayout& layout,
                     const CsvAnswer& answer) {
    CsvReader reader(out, layout, answer);
    return reader.read(in);
}

} // namespace quorvel::cli
