// Calculate: the checks in their order, the cautions, the busy state and the result.
#include "platform/MessageBox.h"
#include "res/StringTable.h"
#include "ui/CalculateFlow.h"
#include "ui/EscapeEdit.h"
#include "ui/QuorvelDlg.h"
#include "ui/RepeatButton.h"
#include "ui/StatusSink.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace quorvel {

void QuorvelDlg::calculate() {
    m_hover.KillHint();
    const std::string amountText = m_amount->text().toStdString();
    CalcRequest request;
    request.startWith = m_startLeft->isChecked()    ? StartWith::Left
                        : m_startRight->isChecked() ? StartWith::Right
                                                    : StartWith::None;
    request.plusMinus = m_plus->isChecked()    ? PlusMinus::Plus
                        : m_minus->isChecked() ? PlusMinus::Minus
                                               : PlusMinus::None;
    request.unit = m_unit->currentIndex();
    request.amountText = amountText;
    const Side start = request.startWith == StartWith::Right ? Side::Right : Side::Left;
    request.startHasSelectedDay = side(start).hasSelectedDay();

    m_cautions.clearPending();
    CalculateFlow(*this).run(request, side(start).selectedDate(), m_criteria,
                             m_holidays.holidaySet(), m_windowRoll);
    m_cautions.clearPending();
}

void QuorvelDlg::showRefusal(const CalcCheck& check) {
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
        m_amount->setFocus();
        m_amount->selectAll();
        break;
    case CalcFocus::None:
        break;
    }
}

bool QuorvelDlg::cautionWanted(int tip) {
    return m_cautions.isDue(tip);
}

void QuorvelDlg::showCaution(int tip) {
    m_cautions.setPending(tip);
    m_cautions.run(IdsCaution, TipsDlg::Buttons::Close);
}

void QuorvelDlg::setCalculating(bool on) {
    if (on)
        m_busy.enter(BusyGate::StatusWorking);
    else
        m_busy.leave();
}

void QuorvelDlg::showResult(Side target, TDate date) {
    recordCalculation();
    showCalcResult(target, date);
}

void QuorvelDlg::showFailure(const CalcResult& result) {
    m_busy.stopBlinking();
    if (result.messageId != 0)
        messageBoxById(result.messageId, IdsErrorCaption, result.messageFlags());
    else
        showMessage(result.programControlText(), ProgramControlCaption, MbOk);
}

void QuorvelDlg::focusAmount() {
    m_amount->setFocus();
    m_amount->selectAll();
}

void QuorvelDlg::recordCalculation() {
    m_lastAction.roll = m_windowRoll;
    m_lastAction.startLeft = m_startLeft->isChecked() ? 1 : 0;
    m_lastAction.startRight = m_startRight->isChecked() ? 1 : 0;
    m_lastAction.plus = m_plus->isChecked() ? 1 : 0;
    m_lastAction.minus = m_minus->isChecked() ? 1 : 0;
    m_lastAction.unitText = m_unit->currentText().left(6).toStdString();
    m_lastAction.unitIndex = m_unit->currentIndex();
    m_lastAction.amountText = m_amount->text().left(6).toStdString();
}

void QuorvelDlg::showCalcResult(Side target, TDate result) {
    panel(target).showDate(result);
    m_lastAction.kind = LastAction::Kind::Calculation; // the refresh said Selected Dates
    if (m_toggleStartWith) {
        // 'Start With' follows the result to the calendar that shows it.
        if (target == Side::Right)
            m_startRight->setChecked(true);
        else
            m_startLeft->setChecked(true);
    }
}

void QuorvelDlg::setInputsEnabled(bool enabled) {
    for (const auto& side : m_sides)
        for (QWidget* w : side->inputs())
            w->setEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{m_unit, m_amount, m_startLeft, m_startRight,
                                                      m_plus, m_minus})
        w->setEnabled(enabled);
    if (enabled)
        amountChanged(m_amount->text());
    else
        m_calculate->setEnabled(false);
}

void QuorvelDlg::amountChanged(const QString& text) {
    // Enter presses Calculate only while there is an amount.
    m_calculate->setEnabled(!text.isEmpty() && !m_busy.isBusy());
    m_calculate->setDefault(!text.isEmpty());
}

} // namespace quorvel
