#include "DialogDriver.h"
#include "QuorvelProcess.h"
#include "WhenShown.h"
#include "dialogs/ExportYearsDlg.h"
#include "res/CommandIds.h"

#include <QFileDialog>
#include <QSpinBox>
#include <fstream>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

class ExportYearsTest : public DialogFixture {};

// A holiday marked in 2024 is offered for export (the years of what is marked, not this year
// and the ten after it), and the years chosen are the years written.
TEST_F(ExportYearsTest, ExportAsksForTheYearsFirstOfferingThoseMarked) {
    const std::string ics = m_dir.file("picnic.ics");
    std::ofstream(ics) << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                          "BEGIN:VEVENT\r\nUID:picnic@test\r\nDTSTAMP:20240101T000000Z\r\n"
                          "DTSTART;VALUE=DATE:20240710\r\nSUMMARY:Picnic\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nUID:fair@test\r\nDTSTAMP:20240101T000000Z\r\n"
                          "DTSTART;VALUE=DATE:20260812\r\nSUMMARY:Fair\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n";
    open();
    whenShown<QFileDialog>([&ics](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(ics));
        static_cast<QDialog&>(dialog).accept();
    });
    m_dlg->command(CmdImportHolidays); // Import Holidays...
    ASSERT_TRUE(m_dlg->holidays().IsHoliday(TDate(10, 7, 2024)));

    const std::string exported = m_dir.file("out.ics");
    YearRange offered;
    whenShown<ExportYearsDlg>([&](ExportYearsDlg& dialog) {
        offered = dialog.years();
        dialog.fields().fromYear()->setValue(2024);
        dialog.fields().thruYear()->setValue(2025);
        // The file dialog comes once the years are taken.
        whenShown<QFileDialog>([&exported](QFileDialog& files) {
            files.selectFile(QString::fromStdString(exported));
            static_cast<QDialog&>(files).accept();
        });
        dialog.accept();
    });
    m_dlg->command(CmdExportHolidays); // Export Holidays...
    EXPECT_EQ(offered, (YearRange{2024, 2026}));
    const std::string text = slurp(exported);
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20240710"), std::string::npos) << text;
    EXPECT_EQ(text.find("20260812"), std::string::npos) << text; // 2026 was not asked for
    ASSERT_FALSE(m_boxes.shown().empty());
    EXPECT_EQ(m_boxes.shown().back().caption, "Export Holidays");

    // Cancel asks no file and writes nothing.
    std::filesystem::remove(exported);
    whenShown<ExportYearsDlg>([](ExportYearsDlg& dialog) { dialog.reject(); });
    m_dlg->command(CmdExportHolidays);
    EXPECT_FALSE(std::filesystem::exists(exported));
}

} // namespace
} // namespace quorvel::testing
