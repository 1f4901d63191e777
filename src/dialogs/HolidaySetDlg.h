#pragma once

#include "dialogs/YearSpanFields.h"
#include "holidays/presets/HolidayPreset.h"
#include "holidays/rules/YearRange.h"

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPlainTextEdit;
class QSpinBox;

namespace quorvel {

class PresetLibrary;

// "Add Holiday Set": one of the ready-made sets and the years to add it for.
class HolidaySetDlg : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        std::string name;
        YearRange years;
    };

    // Nothing on Cancel, or when no set is installed (after saying so).
    static std::optional<Choice> run(QWidget* parent, const PresetLibrary& library);

    HolidaySetDlg(QWidget* parent, std::vector<HolidayPreset> sets);

    Choice choice() const;
    QListWidget* sets() const { return m_list; }
    QSpinBox* fromYear() const { return m_years.fromYear(); }
    QSpinBox* thruYear() const { return m_years.thruYear(); }

private:
    void showHolidays(int row);

    std::vector<HolidayPreset> m_sets;
    QListWidget* m_list = nullptr;
    QPlainTextEdit* m_holidays = nullptr;
    YearSpanFields m_years;
};

} // namespace quorvel
