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

// "Add Holiday Set": a country, one of its subdivisions where their holidays differ (or the
// whole country), and the years to add that set for.
class HolidaySetDlg : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        std::string name;
        YearRange years;
    };
    // What a set without a subdivision is called in the subdivision list.
    static constexpr const char* WholeCountry = "Whole country";

    // Nothing on Cancel, or when no set is installed (after saying so).
    static std::optional<Choice> run(QWidget* parent, const PresetLibrary& library);

    HolidaySetDlg(QWidget* parent, std::vector<HolidayPreset> sets);

    Choice choice() const;
    QListWidget* countries() const { return m_countries; }
    QListWidget* subdivisions() const { return m_subdivisions; }
    QSpinBox* fromYear() const { return m_years.fromYear(); }
    QSpinBox* thruYear() const { return m_years.thruYear(); }

private:
    void showSubdivisions(int row);
    void showHolidays(int row);
    const HolidayPreset* current() const;

    std::vector<HolidayPreset> m_sets;
    // The sets of each country in the list's order: the whole country first, then by name.
    std::vector<std::vector<std::size_t>> m_byCountry;
    QListWidget* m_countries = nullptr;
    QListWidget* m_subdivisions = nullptr;
    QPlainTextEdit* m_holidays = nullptr;
    YearSpanFields m_years;
};

} // namespace quorvel
