#pragma once

#include "date/CalcValidation.h"
#include "date/WorkingDayRoll.h"
#include "ui/CalculateFlow.h"
#include "ui/CalendarSide.h"

#include <QString>
#include <functional>
#include <optional>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace quorvel {

class BusyGate;
class CautionPrompts;
class EscapeEdit;
class HolidayCalendar;
class HoverHint;
class TemplateControls;
struct LastAction;
struct WindowSelsSettings;

// The calculation inputs of the main dialog ('Start With', Plus/Minus, the unit, the amount and
// Calculate) bound to CalculateFlow, which decides; this shows its refusals, cautions and result.
class CalculationPanel : public CalculateHost {
public:
    // What a calculation needs of the dialog around it.
    struct Window {
        BusyGate* busy = nullptr;
        HoverHint* hover = nullptr;
        CautionPrompts* cautions = nullptr;
        LastAction* lastAction = nullptr; // what Print reproduces
        const CountCriteria* criteria = nullptr;
        const HolidayCalendar* holidays = nullptr;
        const std::optional<RollConvention>* roll = nullptr; // none: the skip rule holds
        const bool* startWithToggles = nullptr;              // 'Start With' follows the result
        std::function<const CalendarSide&(Side)> side;
        std::function<void(Side, TDate)> showDate;
        std::function<void()> updateCounts;
    };

    // The inputs as the user left them: kept across a new layout, stored at close.
    struct Inputs {
        StartWith startWith = StartWith::None;
        PlusMinus plusMinus = PlusMinus::None;
        int unitIndex = CalcUnitNone;
        QString amount;
    };

    explicit CalculationPanel(Window window) : m_window(std::move(window)) {}

    // Takes the inputs from the template and connects them.
    void bind(const TemplateControls& controls);
    // The unit list with its stored index selected.
    void fillUnitList(int storedIndex);
    Inputs inputs() const;
    // On freshly bound controls.
    void restore(const Inputs& inputs);
    // The stored 'Start With', Plus/Minus and amount, on freshly bound controls.
    void restore(const WindowSelsSettings& sels);
    void store(WindowSelsSettings& sels) const;
    void setEnabled(bool enabled);
    // Enter presses Calculate while there is an amount; true when it was pressed.
    bool pressDefault();
    void calculate();

    // CalculateHost.
    void showRefusal(const CalcCheck& check) override;
    bool cautionWanted(int tip) override;
    void showCaution(int tip) override;
    void setCalculating(bool on) override;
    void showResult(Side target, TDate date) override;
    void showFailure(const CalcResult& result) override;
    void updateCounts() override { m_window.updateCounts(); }
    void focusAmount() override;

private:
    void amountChanged(const QString& text);
    void recordCalculation();

    Window m_window;
    QRadioButton* m_startLeft = nullptr;
    QRadioButton* m_startRight = nullptr;
    QRadioButton* m_plus = nullptr;
    QRadioButton* m_minus = nullptr;
    QComboBox* m_unit = nullptr;
    EscapeEdit* m_amount = nullptr;
    QPushButton* m_calculate = nullptr;
};

} // namespace quorvel
