#include "print/PrintController.h"

#include "PrintTestSupport.h"
#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "WhenShown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::readPdf;

// The controller's printer made a PDF writer on a file of its own, so that no test reaches a
// real printer the machine may have.
class PrintCommands : public ::testing::Test {
protected:
    void SetUp() override { printToFile(m_pdf); }
    void printToFile(const std::string& file) {
        m_controller.printer().setOutputFormat(QPrinter::PdfFormat);
        m_controller.printer().setOutputFileName(QString::fromStdString(file));
    }

    testing::TempDir m_dir;
    std::string m_pdf = m_dir.file("report.pdf");
    testing::ScriptedMessageBox m_boxes;
    PrintController m_controller;
};

TEST_F(PrintCommands, PrintNowWritesTheOnePageReport) {
    const ReportInput input = testing::countOfJanuary();
    EXPECT_EQ(m_controller.print(nullptr, PrintMode::Now, input), PrintOutcome::Printed);

    const auto pdf = readPdf(m_pdf);
    ASSERT_TRUE(pdf.read);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_EQ(pdf.title, ReportTitle);
    // Text, order and place: 0.01-inch units from the page's corner, the whole page printable.
    EXPECT_EQ(pdf.lines, testing::expectedPdfLines(input));
    EXPECT_EQ(pdf.lines[1].text, "Earliest selected date - 1/1/2000");
    EXPECT_TRUE(m_boxes.shown().empty());

    // The record is not used up: the same report prints again.
    std::filesystem::remove(m_pdf);
    EXPECT_EQ(m_controller.print(nullptr, PrintMode::Now, input), PrintOutcome::Printed);
    EXPECT_EQ(readPdf(m_pdf).lines, testing::expectedPdfLines(input));
}

TEST_F(PrintCommands, WithoutAPrinterPrintNowSaysSo) {
    printToFile(""); // what a machine without a configured printer offers
    EXPECT_EQ(m_controller.print(nullptr, PrintMode::Now, testing::countOfJanuary()),
              PrintOutcome::Failed);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, "'Print Date Calculation' not printed. No printer is set "
                                       "up; File > Print... can print to a PDF file.");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Print Error");
    EXPECT_EQ(m_boxes.shown()[0].flags, MbIconStop);
}

TEST_F(PrintCommands, AFileThatCannotBeWrittenIsAPrintError) {
    printToFile(m_dir.file("missing/report.pdf"));
    EXPECT_EQ(m_controller.print(nullptr, PrintMode::Now, testing::countOfJanuary()),
              PrintOutcome::Failed);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text,
              "'Print Date Calculation' not printed. Error encountered during print.");
}

TEST_F(PrintCommands, PrintDialogOffersAPdfFileAndCancelPrintsNothing) {
    QStringList printers;
    testing::whenShown<QDialog>([&](QDialog& dialog) {
        if (auto* list = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < list->count(); ++i)
                printers << list->itemText(i);
        dialog.reject();
    });
    EXPECT_EQ(m_controller.print(nullptr, PrintMode::WithDialog, testing::countOfJanuary()),
              PrintOutcome::Cancelled);
    EXPECT_TRUE(printers.join('\n').contains(QStringLiteral("PDF")))
        << printers.join(", ").toStdString();
    EXPECT_FALSE(std::filesystem::exists(m_pdf));
    EXPECT_TRUE(m_boxes.shown().empty());

    testing::whenShown<QDialog>([](QDialog& dialog) { dialog.accept(); });
    EXPECT_EQ(m_controller.print(nullptr, PrintMode::WithDialog, testing::countOfJanuary()),
              PrintOutcome::Printed);
    EXPECT_EQ(readPdf(m_pdf).lines, testing::expectedPdfLines(testing::countOfJanuary()));
}

TEST_F(PrintCommands, PrintDialogOffersNeitherPageRangeNorSelection) {
    QStringList offered;
    bool optionsShown = false;
    testing::whenShown<QDialog>([&](QDialog& dialog) {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->text() == QStringLiteral("&Options >>"))
                button->click(); // the page choices live on the options pages
        for (const QRadioButton* choice : dialog.findChildren<QRadioButton*>())
            if (choice->isVisibleTo(&dialog))
                offered << choice->text();
        const auto* copies = dialog.findChild<QWidget*>(QStringLiteral("copies"));
        optionsShown = copies && copies->isVisibleTo(&dialog);
        dialog.reject();
    });
    m_controller.print(nullptr, PrintMode::WithDialog, testing::countOfJanuary());
    for (const char* range : {"Pages from", "Pages", "Selection", "Current Page", "Print all"})
        EXPECT_FALSE(offered.contains(QString::fromLatin1(range))) << range;
    EXPECT_TRUE(optionsShown);
}

TEST_F(PrintCommands, PageSetupChoosesPaperButNotMargins) {
    bool marginsLocked = false;
    testing::whenShown<QDialog>([&](QDialog& dialog) {
        const auto margins = dialog.findChildren<QDoubleSpinBox*>(QRegularExpression("Margin$"));
        marginsLocked = margins.size() == 4;
        for (const QDoubleSpinBox* field : margins)
            marginsLocked = marginsLocked && !field->isEnabled();
        if (auto* sizes = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
            sizes->setCurrentIndex(sizes->findText(QStringLiteral("Letter"), Qt::MatchStartsWith));
        dialog.accept();
    });
    m_controller.pageSetup(nullptr);
    EXPECT_TRUE(marginsLocked);

    // The choice is kept for the next print.
    ASSERT_EQ(m_controller.print(nullptr, PrintMode::Now, testing::countOfJanuary()),
              PrintOutcome::Printed);
    const auto pdf = readPdf(m_pdf);
    EXPECT_NEAR(pdf.width, 612, 1);
    EXPECT_NEAR(pdf.height, 792, 1);
    EXPECT_EQ(pdf.lines, testing::expectedPdfLines(testing::countOfJanuary()));
}

} // namespace
} // namespace quorvel
