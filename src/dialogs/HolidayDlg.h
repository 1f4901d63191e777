#pragma once

#include "date/TDate.h"
#include "dialogs/DialogHelp.h"
#include "holidays/rules/HolidayEntry.h"

#include <QDialog>
#include <memory>
#include <optional>

class QAbstractButton;
class QLineEdit;

namespace quorvel {

class TemplateControls;

// "Mark Holiday": the description of the holiday on one date and, when it recurs, its years and
// rule. OK accepts only what checkHolidayEntry accepts; a refusal keeps the dialog open with
// the focus on the field to correct.
class HolidayDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 258;

    // Runs the dialog modally for `date`: the accepted entry, or nothing on Cancel.
    static std::optional<HolidayEntry> run(QWidget* parent, TDate date,
                                           const DialogHelp& help = {});

    HolidayDlg(QWidget* parent, TDate date, const DialogHelp& help = {});
    ~HolidayDlg() override;

    // The entry as the controls hold it now; after OK, what was accepted.
    HolidayEntry entry() const;
    QWidget* control(int id) const;
    bool lastWeekAllowed() const { return m_setup.lastWeekAllowed; }

private:
    QAbstractButton* button(int id) const;
    QLineEdit* edit(int id) const;
    void transferIn(const HolidayEntry& entry);
    void updateEnabling();
    void shiftClicked(int clicked, int other);
    void ok();

    TDate m_date;
    HolidayEntrySetup m_setup{};
    std::unique_ptr<TemplateControls> m_controls;
};

} // namespace quorvel
