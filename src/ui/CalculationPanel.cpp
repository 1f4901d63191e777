/*
 * Reads the main dialog's calculation inputs into a request, hands it to CalculateFlow and answers
 * the flow's callbacks with widgets, message boxes and the busy gate. A click or Enter ends in
 * calculate(), and the flow calls back for the refusal, the cautions, the busy state and the
 * result or failure before that returns. The widgets themselves hold the inputs, so bind() has to
 * run before anything reads or restores them. Whether Calculate is enabled and default is worked
 * out from the amount text in amountChanged(), which restoring and enabling go through as well.
 */
#include "ui/CalculationPanel.h"

#include "date/UnitNames.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "platform/MessageBox.h"
#include "platform/qt/DialogTemplate.h"
#include "print/LastAction.h"
#include "res/StringTable.h"
#include "settings/WindowSelsSettings.h"
#include "ui/BusyGate.h"
#include "ui/CautionPrompts.h"
#include "ui/EscapeEdit.h"
#include "ui/HoverHint.h"
#include "ui/QuorvelTemplate.h"
#include "ui/StoredIndex.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel {

void CalculationPanel::bind(const TemplateControls& c) {
    m_startLeft = c.get<QRadioButton>(IdStartLeft);
    m_startRight = c.get<QRadioButton>(IdStartRight);
    m_plus = c.get<QRadioButton>(IdPlus);
    m_minus = c.get<QRadioButton>(IdMinus);
    m_unit = c.get<QComboBox>(IdUnit);
    m_amount = c.get<EscapeEdit>(IdAmount);
    m_calculate = c.get<QPushButton>(IdCalculate);
    m_unit->setAccessibleName(QStringLiteral("Unit"));
    m_amount->setAccessibleName(QStringLiteral("Amount"));
    // The widget is also the connection's context object, so Qt drops the lambda when the widget
    // is destroyed. The lambda holds a bare this, so the panel must stay at its address while the
    // widgets live.
    QObject::connect(m_amount, &QLineEdit::textChanged, m_amount,
                     [this](const QString& text) { amountChanged(text); });
    QObject::connect(m_calculate, &QPushButton::clicked, m_calculate, [this] { calculate(); });
}

void CalculationPanel::fillUnitList(int storedIndex) {
    m_unit->clear();
    for (const char* name : CalcUnitNames)
        m_unit->addItem(QString::fromLatin1(name));
    // Selected last: an index means nothing until the cleared list has its names back.
    selectStoredIndex(m_unit, storedIndex);
}

CalculationPanel::Inputs CalculationPanel::inputs() const {
    Inputs in;
    in.startWith = m_startLeft->isChecked()    ? StartWith::Left
                   : m_startRight->isChecked() ? StartWith::Right
                                               : StartWith::None;
    in.plusMinus = m_plus->isChecked()    ? PlusMinus::Plus
                   : m_minus->isChecked() ? PlusMinus::Minus
                                          : PlusMinus::None;
    in.unitIndex = m_unit->currentIndex();
    in.amount = m_amount->text();
    return in;
}

// Qt ignores setChecked(false) on the checked button of an auto-exclusive group, the default for
// radio buttons. None therefore holds only where neither button was checked before.
void CalculationPanel::restore(const Inputs& in) {
    m_startLeft->setChecked(in.startWith == StartWith::Left);
    m_startRight->setChecked(in.startWith == StartWith::Right);
    m_plus->setChecked(in.plusMinus == PlusMinus::Plus);
    m_minus->setChecked(in.plusMinus == PlusMinus::Minus);
    selectStoredIndex(m_unit, in.unitIndex);
    m_amount->setText(in.amount);
    // setText() emits textChanged only when the text differs, so an empty amount restored into an
    // empty field would leave Calculate as it was.
    amountChanged(in.amount);
}

void CalculationPanel::restore(const WindowSelsSettings& sels) {
    // Starting from the current inputs keeps the unit already selected, and the amount too when
    // the stored one is 0 or less.
    Inputs in = inputs();
    in.startWith = sels.startWith == 1   ? StartWith::Left
                   : sels.startWith == 2 ? StartWith::Right
                                         : StartWith::None;
    in.plusMinus = sels.plusMinus == 1   ? PlusMinus::Plus
                   : sels.plusMinus == 2 ? PlusMinus::Minus
                                         : PlusMinus::None;
    if (sels.calcAmt > 0)
        in.amount = QString::number(sels.calcAmt);
    restore(in);
}

// The codes mirror restore(): 1 for Left or Plus, 2 for Right or Minus, 0 for neither. The unit
// index is not written here.
void CalculationPanel::store(WindowSelsSettings& sels) const {
    const Inputs in = inputs();
    sels.startWith = in.startWith == StartWith::Left ? 1 : in.startWith == StartWith::Right ? 2 : 0;
    sels.plusMinus = in.plusMinus == PlusMinus::Plus ? 1 : in.plusMinus == PlusMinus::Minus ? 2 : 0;
    sels.calcAmt = calcAmtFromText(in.amount.toStdString());
}

void CalculationPanel::setEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_unit, m_amount, m_startLeft, m_startRight,
                                                      m_plus, m_minus})
        w->setEnabled(enabled);
    // Calculate does not simply follow the other inputs: an empty amount, or a gate that is still
    // busy, keeps it off.
    if (enabled)
        amountChanged(m_amount->text());
    else
        m_calculate->setEnabled(false);
}

bool CalculationPanel::pressDefault() {
    if (!m_calculate->isDefault() || !m_calculate->isEnabled())
        return false;
    // click() runs calculate() before it returns, so the calculation is over when the caller gets
    // true.
    m_calculate->click();
    return true;
}

void CalculationPanel::amountChanged(const QString& text) {
    // Enter presses Calculate only while there is an amount.
    m_calculate->setEnabled(!text.isEmpty() && !m_window.busy->isBusy());
    // The default mark follows the text alone, so during a run Calculate can be default yet
    // disabled. That is why pressDefault() tests both.
    m_calculate->setDefault(!text.isEmpty());
}

void CalculationPanel::calculate() {
    m_window.hover->KillHint();
    const Inputs in = inputs();
    const std::string amountText = in.amount.toStdString();
    CalcRequest request;
    request.startWith = in.startWith;
    request.plusMinus = in.plusMinus;
    request.unit = in.unitIndex;
    request.amountText = amountText;
    // With no 'Start With' chosen this falls to Left, as CalculateFlow::run() does, so the
    // selected-day flag and the start date come from the same side.
    const Side start = request.startWith == StartWith::Right ? Side::Right : Side::Left;
    const CalendarSide& startSide = m_window.side(start);
    request.startHasSelectedDay = startSide.hasSelectedDay();

    // Cleared before and after the run, so that a caution marked by showCaution() does not outlast
    // this calculation.
    m_window.cautions->clearPending();
    CalculateFlow(*this).run(request, startSide.selectedDate(), *m_window.criteria,
                             m_window.holidays->holidaySet(), *m_window.roll);
    m_window.cautions->clearPending();
}

void CalculationPanel::showRefusal(const CalcCheck& check) {
    // Id 0 refuses without a box but still moves the focus. The focus is set after the box, which
    // would otherwise take it away.
    if (check.messageId != 0)
        messageBoxById(check.messageId, IdsErrorCaption, static_cast<unsigned>(check.icon));
    switch (check.focus) {
    case CalcFocus::StartWithLeft:
        m_startLeft->setFocus();
        break;
    case CalcFocus::Plus:
        m_plus->setFocus();
        break;
    case CalcFocus::Amount:
        m_amount->setFocus();
        break;
    case CalcFocus::AmountSelectAll:
        focusAmount();
        break;
    case CalcFocus::None:
        break;
    }
}

bool CalculationPanel::cautionWanted(int tip) {
    return m_window.cautions->isDue(tip);
}

void CalculationPanel::showCaution(int tip) {
    m_window.cautions->setPending(tip);
    m_window.cautions->run(IdsCaution, TipsDlg::Buttons::Close);
}

// enter() and leave() stay paired because the flow switches this on only after its checks pass,
// and off once for success and failure alike.
void CalculationPanel::setCalculating(bool on) {
    if (on)
        m_window.busy->enter(BusyGate::StatusWorking);
    else
        m_window.busy->leave();
}

void CalculationPanel::showResult(Side target, TDate date) {
    // Recorded before 'Start With' can move below. A run from the left side must be recorded with
    // startLeft = 1, although the right button may be checked a few lines later.
    recordCalculation();
    m_window.showDate(target, date);
    m_window.lastAction->kind = LastAction::Kind::Calculation; // the refresh said Selected Dates
    // With this on, pressing Calculate again goes on from the result: a start on the left puts the
    // result on the right, and the next run starts there and answers on the left.
    if (*m_window.startWithToggles) {
        // 'Start With' follows the result to the calendar that shows it.
        if (target == Side::Right)
            m_startRight->setChecked(true);
        else
            m_startLeft->setChecked(true);
    }
}

void CalculationPanel::showFailure(const CalcResult& result) {
    // The flow leaves the busy state only after this returns, so the blinking has to be stopped
    // here, before a box waits for the user.
    m_window.busy->stopBlinking();
    if (result.messageId != 0)
        messageBoxById(result.messageId, IdsErrorCaption, result.messageFlags());
    else
        showMessage(result.programControlText(), ProgramControlCaption, MbOk);
}

void CalculationPanel::focusAmount() {
    // A disabled widget cannot take the focus, so after a run the flow calls this once the inputs
    // are enabled again.
    m_amount->setFocus();
    m_amount->selectAll();
}

void CalculationPanel::recordCalculation() {
    LastAction& action = *m_window.lastAction;
    action.roll = *m_window.roll;
    action.startLeft = m_startLeft->isChecked() ? 1 : 0;
    action.startRight = m_startRight->isChecked() ? 1 : 0;
    action.plus = m_plus->isChecked() ? 1 : 0;
    action.minus = m_minus->isChecked() ? 1 : 0;
    // The unit name and the amount are cut to six characters, so "1234567" is recorded as
    // "123456"; unitIndex still identifies the unit in full.
    action.unitText = m_unit->currentText().left(6).toStdString();
    action.unitIndex = m_unit->currentIndex();
    action.amountText = m_amount->text().left(6).toStdString();
}

} // namespace quorvel
