// `holidays defs --json` in the command line's words, and `holidays add --from-json` storing it.
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// The tests name the table directory on each call, because a round trip needs two tables, while
// all runs of one test share the same home directory.
class DefinitionsJsonCli : public ::testing::Test {
protected:
    // Puts "holidays" in front of the action and the table directory behind the options, so a test
    // spells out just the part it is about. The list is taken by value because it is changed here.
    // `input` is what the program reads when a test passes `--from-json -`.
    ProcessOutcome holidays(const TempDir& db, std::vector<std::string> args,
                            const std::string& input = "") {
        args.insert(args.begin(), "holidays");
        args.push_back("--db-dir");
        args.push_back(db.path().string());
        return runQuorvel(m_home.path(), std::move(args), input);
    }

    // Also holds defs.json, so writing that file puts nothing into the table directories under
    // test.
    TempDir m_home;
};

// Drops blanks and line ends inside strings too, so a description in RuleCases has to be one word
// to be found again: "Good Friday" would come out as "GoodFriday". Tabs are kept.
std::string withoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// One definition of every rule and every option a rule takes, as `holidays add` is told it,
// and the object `holidays defs --json` writes for it (blanks left out).
struct RuleCase {
    // The places of the words matter: the one at index 3 is the description a failure message
    // shows, and more than four words mean a recurring rule, to which the test adds the years.
    std::vector<std::string> add;
    // A stretch of the compact output, searched for as plain text, so the order of the fields
    // counts too. The stored form can differ from the words given: Midsummer is added on Friday
    // 2024-06-21, but its base date is the anchor 2024-06-19 and the weekday is written out.
    // Ascension becomes easter-days with 39, since Easter 2024 is 31 March and 39 days later is 9
    // May.
    const char* json;
};
// clang-format off
const RuleCase RuleCases[] = {
    {{"--date", "2024-03-03", "--desc", "Single"},
     R"({"description":"Single","recurring":false,"base_date":"2024-03-03","from_year":null,"thru_year":null,"recur":null})"},
    {{"--date", "2024-01-01", "--desc", "SameDate", "--recur", "same-date"},
     R"({"description":"SameDate","recurring":true,"base_date":"2024-01-01","from_year":2024,"thru_year":2030,"recur":"same-date"})"},
    {{"--date", "2024-07-04", "--desc", "Shift1", "--recur", "same-date", "--shift", "1"},
     R"("base_date":"2024-07-04","from_year":2024,"thru_year":2030,"recur":"same-date","shift":"1"})"},
    {{"--date", "2024-07-05", "--desc", "Shift2", "--recur", "same-date", "--shift", "2"},
     R"("base_date":"2024-07-05","from_year":2024,"thru_year":2030,"recur":"same-date","shift":"2"})"},
    {{"--date", "2024-12-25", "--desc", "DateSub", "--recur", "same-date", "--substitute"},
     R"("recur":"same-date","substitute":true})"},
    {{"--date", "2024-11-28", "--desc", "WeekDay", "--recur", "same-week-day"},
     R"("base_date":"2024-11-28","from_year":2024,"thru_year":2030,"recur":"same-week-day"})"},
    {{"--date", "2024-05-27", "--desc", "LastWeek", "--recur", "same-week-day", "--last-week"},
     R"("recur":"same-week-day","last_week":true})"},
    {{"--date", "2024-09-02", "--desc", "WeekSub", "--recur", "same-week-day", "--substitute"},
     R"("base_date":"2024-09-02","from_year":2024,"thru_year":2030,"recur":"same-week-day","substitute":true})"},
    {{"--date", "2024-10-28", "--desc", "LastSub", "--recur", "same-week-day", "--last-week", "--substitute"},
     R"("recur":"same-week-day","last_week":true,"substitute":true})"},
    {{"--date", "2024-03-29", "--desc", "GoodFri", "--recur", "good-friday"},
     R"("base_date":"2024-03-29","from_year":2024,"thru_year":2030,"recur":"good-friday"})"},
    {{"--date", "2024-03-31", "--desc", "Easter", "--recur", "easter", "--substitute"},
     R"("recur":"easter","substitute":true})"},
    {{"--date", "2024-05-20", "--desc", "Victoria", "--recur", "victoria-day"},
     R"("base_date":"2024-05-20","from_year":2024,"thru_year":2030,"recur":"victoria-day"})"},
    {{"--date", "2024-05-09", "--desc", "Ascension", "--recur", "ascension"},
     R"("base_date":"2024-05-09","from_year":2024,"thru_year":2030,"recur":"easter-days","days":39})"},
    {{"--date", "2024-02-13", "--desc", "Shrove", "--recur", "easter-days", "--days", "-47", "--substitute"},
     R"("base_date":"2024-02-13","from_year":2024,"thru_year":2030,"recur":"easter-days","days":-47,"substitute":true})"},
    {{"--date", "2024-06-21", "--desc", "Midsummer", "--recur", "weekday-on-or-after", "--anchor", "06-19"},
     R"("base_date":"2024-06-19","from_year":2024,"thru_year":2030,"recur":"weekday-on-or-after","anchor":"06-19","weekday":"friday"})"},
    {{"--date", "2024-10-26", "--desc", "SatBefore", "--recur", "weekday-on-or-before", "--anchor", "11-01", "--substitute"},
     R"("base_date":"2024-11-01","from_year":2024,"thru_year":2030,"recur":"weekday-on-or-before","anchor":"11-01","weekday":"saturday","substitute":true})"},
    {{"--date", "2024-06-23", "--desc", "SunAfter", "--recur", "weekday-on-or-after", "--anchor", "06-20", "--substitute"},
     R"("recur":"weekday-on-or-after","anchor":"06-20","weekday":"sunday","substitute":true})"},
};
// clang-format on

TEST_F(DefinitionsJsonCli, EveryRuleIsWrittenInAddsWordsAndStoredBackByteForByte) {
    TempDir original;
    for (const RuleCase& c : RuleCases) {
        std::vector<std::string> add{"add"};
        add.insert(add.end(), c.add.begin(), c.add.end());
        // Just the first case, the single date, has no more than four words. The recurring ones
        // get 2024 to 2030, the years their JSON shows.
        if (c.add.size() > 4)
            add.insert(add.end(), {"--from", "2024", "--thru", "2030"});
        const ProcessOutcome added = holidays(original, add);
        // Ends the test at the first definition refused, since without it the comparisons below
        // would fail with less to go on.
        ASSERT_EQ(added.status, 0) << c.add[3] << ": " << added.err;
    }
    // One call writes the whole table, so the cases share it and their base dates must differ from
    // each other.
    const ProcessOutcome written = holidays(original, {"defs", "--json"});
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string compact = withoutBlanks(written.out);
    for (const RuleCase& c : RuleCases)
        EXPECT_NE(compact.find(c.json), std::string::npos) << c.json << "\n" << compact;

    // A second, empty table: whatever it lists afterwards can only have come from the document.
    TempDir copy;
    const std::string file = m_home.file("defs.json");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the program opens it.
    std::ofstream(file) << written.out;
    const ProcessOutcome stored = holidays(copy, {"add", "--from-json", file});
    ASSERT_EQ(stored.status, 0) << stored.err;
    // Compared with the blanks still in, so the layout and the order of the definitions must come
    // back as well.
    EXPECT_EQ(holidays(copy, {"defs", "--json"}).out, written.out);
    // The same rules, not only the same words: every year's dates and their substitutes.
    const std::vector<std::string> marked{"marked", "--from", "2024-01-01", "--to", "2031-01-31"};
    // The range ends a month after the last `--thru` year, so a date that one table marks beyond
    // 2030 would show up here too.
    EXPECT_EQ(holidays(copy, marked).out, holidays(original, marked).out);
}

// Definitions read from standard input join what is stored instead of replacing it, so Kept must
// still be listed.
TEST_F(DefinitionsJsonCli, StandardInputAddsToAStoredTable) {
    TempDir db;
    ASSERT_EQ(holidays(db, {"add", "--date", "2025-01-01", "--desc", "Kept"}).status, 0);
    // Gives no "recurring" field, although `defs --json` writes one: naming a rule in "recur" is
    // enough.
    const std::string document = R"({"definitions": [
        {"description": "Xmas", "base_date": "2025-12-25", "recur": "same-date",
         "from_year": 2025, "thru_year": 2027, "substitute": true}]})";
    const ProcessOutcome stored = holidays(db, {"add", "--from-json", "-"}, document);
    ASSERT_EQ(stored.status, 0) << stored.err;
    // 25 December is a Thursday in 2025 and a Friday in 2026 and stays put. In 2027 it is a
    // Saturday, so "substitute" marks Monday the 27th.
    EXPECT_EQ(holidays(db, {"marked", "--from", "2025-01-01", "--to", "2027-12-31"}).out,
              "2025-01-01\tKept\n2025-12-25\tXmas\n2026-12-25\tXmas\n2027-12-27\tXmas\n");
}

TEST_F(DefinitionsJsonCli, BadInputNamesTheDefinitionAndFieldAndStoresNothing) {
    TempDir db;
    ASSERT_EQ(holidays(db, {"add", "--date", "2025-01-01", "--desc", "Kept"}).status, 0);
    // Taken after Kept is stored, as the state every refusal below has to preserve.
    const std::string before = holidays(db, {"defs", "--json"}).out;

    struct Case {
        const char* second; // follows a definition that alone would be stored
        // The text that follows "quorvel: standard input: ". Definitions are counted from 1, and
        // the field is named where one is to blame. The last case breaks the JSON itself, so its
        // message has no definition to name.
        const char* says;
    };
    // clang-format off
    const Case cases[] = {
        {R"({"base_date": "2025-07-04", "recur": "same-dat", "from_year": 2025, "thru_year": 2026})",
         R"(definition 2, "recur": unknown "recur" rule 'same-dat')"},
        {R"({"base_date": "2025-07-04", "recur": "same-date", "from_year": 2025})",
         R"(definition 2, "thru_year": Recurring holidays require entry of 'thru' year)"},
        {R"({"description": "No date"})", R"(definition 2, "base_date": "base_date" is missing)"},
        {R"({"base_date": "2025-02-30"})", R"(definition 2, "base_date": Invalid Date: 2025-02-30)"},
        {R"({"base_date": "2025-03-01"})",
         R"(definition 2, "base_date": 2025-03-01 is the base date of definition 1 already)"},
        {R"({"base_date": "2025-01-01"})",
         R"(definition 2, "base_date": A holiday definition with that base date is already stored)"},
        {R"({"base_date": "2025-04-19", "recur": "good-friday", "from_year": 2025, "thru_year": 2026})",
         R"(definition 2, "base_date": 2025-04-19 is not the base date good-friday keeps in its year (2025-04-18))"},
        {R"({"base_date": "2025-05-01", "recur": "easter", "shift": "1", "from_year": 2025, "thru_year": 2026})",
         R"(definition 2, "shift": "shift" takes 1 or 2, with "recur" same-date)"},
        {R"({"base_date": "2025-06-19", "recur": "weekday-on-or-after", "anchor": "06-19", "weekday": "fri", "from_year": 2025, "thru_year": 2026})",
         R"(definition 2, "weekday": unknown weekday 'fri')"},
        {R"({"base_date": "2025-07-04", "recurring": true})",
         R"(definition 2, "recur": is missing ("recurring" is true))"},
        {R"({"base_date": "2025-07-04", "from_year": "2025"})",
         R"(definition 2, "from_year": wants a year)"},
        {R"({"base_date": "2025-07-04", "recur_type": "Same Date"})",
         R"(definition 2: unknown field "recur_type")"},
        {R"({"base_date": "2025-07-04",})", "not JSON: Missing a name for object member"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The first definition is good in each document, so a program that stored them one by one
        // would leave 2025-03-01 behind when the second is refused. It is also the date that one
        // case repeats within the document, while 2025-01-01 clashes with the stored Kept.
        const std::string document =
            std::string(R"({"definitions": [{"base_date": "2025-03-01"}, )") + c.second + "]}";
        const ProcessOutcome refused = holidays(db, {"add", "--from-json", "-"}, document);
        EXPECT_EQ(refused.status, 2) << c.says;
        EXPECT_NE(refused.err.find(std::string("quorvel: standard input: ") + c.says),
                  std::string::npos)
            << refused.err;
        // Exactly one line end: a refusal is a single line, with no usage text or second message
        // after it.
        EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    }
    // One check after the loop is enough, because a definition stored by an earlier document would
    // still be in the table.
    EXPECT_EQ(holidays(db, {"defs", "--json"}).out, before);

    // Definitions come either from a document or from options such as `--date`. Giving both is
    // refused, and the message must name `--from-json`.
    const ProcessOutcome mixed =
        holidays(db, {"add", "--from-json", "-", "--date", "2025-03-01"}, R"({"definitions":[]})");
    EXPECT_EQ(mixed.status, 2);
    EXPECT_NE(mixed.err.find("--from-json"), std::string::npos) << mixed.err;
    // A file that cannot be read ends with 1, while bad content and a bad mix of options end with
    // 2.
    EXPECT_EQ(holidays(db, {"add", "--from-json", m_home.file("missing.json")}).status, 1);
}

} // namespace
} // namespace quorvel::testing
