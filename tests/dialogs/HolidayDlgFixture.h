#pragma once

#include "ScriptedMessageBox.h"
#include "dialogs/HolidayDlg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace quorvel::testing {

// The Mark Holiday dialog opened on a date and active, its controls by id, and the boxes it
// shows caught instead of shown.
class HolidayDlgFixture : public ::testing::Test {
protected:
    void open(TDate date) {
        m_dialog = std::make_unique<HolidayDlg>(nullptr, date);
        m_dialog->show();
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    QAbstractButton* button(int id) const {
        return qobject_cast<QAbstractButton*>(m_dialog->control(id));
    }
    QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(m_dialog->control(id)); }
    void click(int id) { QTest::mouseClick(button(id), Qt::LeftButton); }
    bool enabled(int id) const { return m_dialog->control(id)->isEnabled(); }

    ScriptedMessageBox m_boxes;
    std::unique_ptr<HolidayDlg> m_dialog;
};

} // namespace quorvel::testing
