/*
 * Decides whether a caution is still wanted and shows the pending one in a modal dialog,
 * forgetting it afterwards.
 */
#include "ui/CautionPrompts.h"

#include "settings/TipsSettings.h"

namespace quorvel {

bool CautionPrompts::isDue(int tip) {
    // A tip outside the table counts as due, and so does every tip while no settings store is set.
    const bool known = tip >= 0 && tip < static_cast<int>(TipSettings.size());
    if (known && m_userSettings &&
        isTipSwitchedOff(*m_userSettings, TipSettings[static_cast<std::size_t>(tip)]))
        return false;
    m_pending = tip;
    return true;
}

bool CautionPrompts::run(int captionId, TipsDlg::Buttons buttons) {
    TipsDlg dialog(m_parent, m_pending, m_userSettings, captionId, buttons);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_pending = -1;
    return accepted;
}

} // namespace quorvel
