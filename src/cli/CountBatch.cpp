#include "cli/CountBatch.h"

#include "cli/IsoDate.h"
#include "date/ActualText.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <istream>
#include <ostream>
#include <system_error>
#include <thread>

namespace quorvel::cli {
namespace {

constexpr int InvalidDateId = 402;

// Pieces of at least this size go to a worker of their own; smaller inputs are answered on
// the calling thread, where starting threads would cost more than it saves.
constexpr std::size_t PieceBytes = 1 << 20;
constexpr std::size_t MostWorkers = 8;
// What the stream form reads at a time: a piece for each worker.
constexpr std::size_t StreamBlock = PieceBytes * MostWorkers;

// `input` cut into about `count` pieces, each ending with a line break (the last one at the
// end of the input).
std::vector<std::string_view> splitAtLines(std::string_view input, std::size_t count) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    for (std::size_t i = 1; i < count && begin < input.size(); ++i) {
        const std::size_t target = std::max(begin, input.size() * i / count);
        const std::size_t lineEnd = input.find('\n', target);
        if (lineEnd == std::string_view::npos)
            break;
        pieces.push_back(input.substr(begin, lineEnd + 1 - begin));
        begin = lineEnd + 1;
    }
    if (begin < input.size())
        pieces.push_back(input.substr(begin));
    return pieces;
}

} // namespace

CountBatch::CountBatch(const CountCriteria& criteria, const HolidaySet& holidays, int actualIndex)
    : m_countable(criteria, holidays), m_actualIndex(actualIndex) {}

bool CountBatch::answerLines(std::string_view input, std::string& output) const {
    AnswerWriter writer(output, input.size());
    bool failed = false;
    forEachLine(input, [&](std::string_view line, long) {
        // The usual line, "YYYY-MM-DD YYYY-MM-DD", is taken apart by position.
        std::string_view plain = line;
        if (!plain.empty() && plain.back() == '\r')
            plain.remove_suffix(1);
        TDate from, to;
        if (plain.size() == 21 && (plain[10] == ' ' || plain[10] == ',' || plain[10] == '\t')) {
            from = parseIsoDate(plain.substr(0, 10));
            to = parseIsoDate(plain.substr(11));
        }
        if (!from.isValid() || !to.isValid()) {
            const Fields fields = splitFields(line);
            if (fields.blank()) {
                writer.write("\n");
                return;
            }
            if (fields.malformed || fields.count != 2) {
                failed = true;
                writer.error(CountLineText);
                return;
            }
            from = parseIsoDate(fields.field[0]);
            to = parseIsoDate(fields.field[1]);
            if (!from.isValid() || !to.isValid()) {
                failed = true;
                writer.error(textById(InvalidDateId));
                return;
            }
        }
        char* out = writer.room(AnswerWriter::Longest);
        out = std::to_chars(out, out + 24, m_countable.between(from, to)).ptr;
        *out++ = '\t';
        out = ActualText::write(out, from, to, m_actualIndex);
        *out++ = '\n';
        writer.commit(out);
    });
    return !failed;
}

// A piece whose worker could not be started, or failed, is answered on this thread.
BatchStatus CountBatch::answer(std::string_view input, std::string& output) {
    std::size_t workers = std::min(MostWorkers, input.size() / PieceBytes);
    if (workers > 1) // asking the system costs a call: only when there is something to split
        workers = std::min<std::size_t>(workers, std::max(1u, std::thread::hardware_concurrency()));
    if (workers <= 1)
        return answerLines(input, output) ? BatchStatus::AllAnswered : BatchStatus::SomeFailed;

    const std::vector<std::string_view> pieces = splitAtLines(input, workers);
    if (m_pieceOutputs.size() < pieces.size())
        m_pieceOutputs.resize(pieces.size());
    std::vector<char> answered(pieces.size(), 0); // 1: every line answered
    std::vector<char> done(pieces.size(), 0);     // 1: the worker finished without trouble
    std::vector<std::thread> threads;
    threads.reserve(pieces.size());
    try {
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            threads.emplace_back([&, i] {
                try {
                    m_pieceOutputs[i].clear();
                    answered[i] = answerLines(pieces[i], m_pieceOutputs[i]) ? 1 : 0;
                    done[i] = 1;
                } catch (...) {
                    m_pieceOutputs[i].clear();
                }
            });
        }
    } catch (const std::system_error&) {
        // Fewer threads than pieces: the rest are answered below.
    }
    answered[0] = answerLines(pieces[0], output) ? 1 : 0;
    for (std::thread& thread : threads)
        thread.join();

    std::size_t total = output.size();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (!done[i]) {
            m_pieceOutputs[i].clear();
            answered[i] = answerLines(pieces[i], m_pieceOutputs[i]) ? 1 : 0;
        }
        total += m_pieceOutputs[i].size();
    }
    output.reserve(total);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        output += m_pieceOutputs[i];
    const bool all = std::all_of(answered.begin(), answered.end(), [](char a) { return a; });
    return all ? BatchStatus::AllAnswered : BatchStatus::SomeFailed;
}

BatchStatus CountBatch::answer(std::istream& in, std::ostream& out) {
    std::streambuf* source = in.rdbuf();
    if (!source)
        return BatchStatus::AllAnswered;
    bool all = true;
    std::string block, output;
    std::size_t carried = 0; // bytes of an unfinished last line kept from the previous block
    for (;;) {
        block.resize(carried + StreamBlock);
        const std::streamsize got =
            source->sgetn(block.data() + carried, static_cast<std::streamsize>(StreamBlock));
        const std::size_t filled = carried + static_cast<std::size_t>(got > 0 ? got : 0);
        const bool atEnd = got <= 0;
        // Whole lines only, unless this is the end (a last line needs no line break).
        const std::size_t lastBreak = std::string_view(block.data(), filled).rfind('\n');
        std::size_t usable = atEnd                                 ? filled
                             : lastBreak == std::string_view::npos ? 0
                                                                   : lastBreak + 1;
        if (usable > 0) {
            output.clear();
            if (answer(std::string_view(block.data(), usable), output) != BatchStatus::AllAnswered)
                all = false;
            out.write(output.data(), static_cast<std::streamsize>(output.size()));
        }
        if (atEnd)
            break;
        carried = filled - usable;
        std::memmove(block.data(), block.data() + usable, carried);
    }
    return all ? BatchStatus::AllAnswered : BatchStatus::SomeFailed;
}

BatchStatus countBatch(std::string_view input, const CountCriteria& criteria,
                       const HolidaySet& holidays, int actualIndex, std::string& output) {
    return CountBatch(criteria, holidays, actualIndex).answer(input, output);
}

} // namespace quorvel::cli
