#include "PrintTestSupport.h"
#include "QuorvelProcess.h"
#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "print/PrintController.h"

#include <QPrinter>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using testing::readPdf;

// `quorvel report` with a private home and an empty database directory, and no display.
class ReportCli : public ::testing::Test {
protected:
    testing::ProcessOutcome run(std::vector<std::string> args) {
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return testing::runQuorvel(
            m_home.path(), std::move(args), "",
            {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    }

    // What printing `input` from the window puts on the page.
    std::vector<testing::PdfLine> printedFromWindow(const ReportInput& input) {
        testing::ScriptedMessageBox boxes;
        PrintController controller;
        const std::string file = m_home.file("window.pdf");
        controller.printer().setOutputFormat(QPrinter::PdfFormat);
        controller.printer().setOutputFileName(QString::fromStdString(file));
        EXPECT_EQ(controller.print(nullptr, PrintMode::Now, input), PrintOutcome::Printed);
        return readPdf(file).lines;
    }

    testing::TempDir m_home;
    testing::TempDir m_db;
    std::string m_pdf = m_home.file("out.pdf");
};

TEST_F(ReportCli, CalcReportIsTheWindowsReportOfThatCalculation) {
    const auto outcome = run({"report", "--pdf", m_pdf, "calc", "--start", "2000-01-07", "--plus",
                              "5", "--unit", "days", "--days", "1111100", "--skip", "1"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");

    // The same calculation in the window: '<--', ' + ', 5 Days, the result in the right view.
    ReportInput window;
    window.left = TDate(7, 1, 2000);
    window.right = TDate(14, 1, 2000);
    window.criteria.setDaysText("1111100");
    window.criteria.setSkipCode(1);
    window.criteria.refresh();
    window.lastAction = {LastAction::Kind::Calculation, 1, 0, 1, 0, "Days", 0, "5"};

    const auto pdf = readPdf(m_pdf);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_EQ(pdf.lines, printedFromWindow(window));
    ASSERT_EQ(pdf.lines.size(), 11u);
    EXPECT_EQ(pdf.lines[3].text, "Calculated date - 1/14/2000");
    EXPECT_EQ(pdf.lines[10].text, "Skip Over Saturday, Sunday and Holidays");
}

TEST_F(ReportCli, CountReportIsTheWindowsReportOfTheSelectedDates) {
    const auto outcome = run({"report", "--pdf", m_pdf, "count", "--from", "2000-01-11", "--to",
                              "2000-01-01", "--actual", "weeks", "--days", "1111100"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(readPdf(m_pdf).lines, printedFromWindow(testing::countOfJanuary()));
}

TEST_F(ReportCli, AnExplainedReportAddsTheDaysLeftOutOnContinuedPages) {
    const std::vector<std::string> count{"count",      "--from", "2000-01-01", "--to",
                                         "2000-12-31", "--days", "1111100"};
    std::vector<std::string> args{"report", "--pdf", m_home.file("plain.pdf")};
    args.insert(args.end(), count.begin(), count.end());
    ASSERT_EQ(run(args).status, 0);
    const auto plain = readPdf(m_home.file("plain.pdf"));

    args = {"report", "--pdf", m_pdf};
    args.insert(args.end(), count.begin(), count.end());
    args.push_back("--explain");
    const auto outcome = run(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto pdf = readPdf(m_pdf);
    // The report's own lines as they are, then the block: the totals and the first 50 days.
    ASSERT_GT(pdf.lines.size(), plain.lines.size() + 50);
    EXPECT_TRUE(std::equal(plain.lines.begin(), plain.lines.end(), pdf.lines.begin()));
    std::vector<std::string> after;
    for (std::size_t i = plain.lines.size(); i < pdf.lines.size(); ++i)
        after.push_back(pdf.lines[i].text);
    EXPECT_EQ(after[0], "Days left out:");
    EXPECT_EQ(after[1], "Span 2000-01-01 to 2000-12-31: 366 days, 260 counted, 106 left out");
    EXPECT_EQ(after[2], "106 weekday not counted");
    EXPECT_GE(pdf.pages, 2);
    EXPECT_NE(std::find(after.begin(), after.end(), "Days left out, continued:"), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "2000-01-01 Saturday weekday not counted"),
              after.end());
    // The 25th weekend is the 50th day listed.
    EXPECT_EQ(after.back(), "2000-06-18 Sunday weekday not counted");
}

TEST_F(ReportCli, RefusedOrMalformedQueriesWriteNoFile) {
    struct Row {
        std::vector<std::string> args;
        int status;
        const char* errStart;
    };
    const std::string pdf = m_pdf;
    // clang-format off
    const Row rows[] = {
        {{"report", "--pdf", pdf, "calc", "--start", "3999-12-30", "--plus", "5", "--unit", "days"}, 1, "quorvel: Calculation invalid!\n\nAnswer exceeds maximum date of:"},
        {{"report", "--pdf", pdf, "count", "--from", "2000-02-30", "--to", "2000-03-01"}, 1, "quorvel: Invalid Date"},
        {{"report", "calc", "--start", "2000-01-07", "--plus", "5", "--unit", "days"}, 2, "quorvel: --pdf FILE is required"},
        {{"report", "--pdf", pdf, "holidays"}, 2, "quorvel: unknown command 'report holidays'"},
        {{"report", "--pdf", pdf, "count", "--batch"}, 2, "quorvel: a report shows one"},
    };
    // clang-format on
    for (const Row& row : rows) {
        const auto outcome = run(row.args);
        SCOPED_TRACE(outcome.err);
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_EQ(outcome.err.rfind(row.errStart, 0), 0u);
        EXPECT_FALSE(std::filesystem::exists(m_pdf));
    }
}

TEST_F(ReportCli, UnwritableFileIsAPrintError) {
    const auto outcome = run({"report", "--pdf", m_home.file("missing/out.pdf"), "count", "--from",
                              "2000-01-01", "--to", "2000-01-02"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              "quorvel: 'Print Date Calculation' not printed. Error encountered during print.\n");
}

} // namespace
} // namespace quorvel
