#pragma once

#include "ScriptedMessageBox.h"
#include "WindowFixture.h"
#include "dialogs/TipsDlg.h"
#include "holidays/storage/HolidayStore.h"
#include "settings/Settings.h"
#include "ui/QuorvelDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::testing {

// Closes the caution prompts as they open, pressing button 1 ("Yes"/"Close") or "No", and
// keeps their texts.
class PromptAnswerer : public QObject {
public:
    enum class Press { Yes, No, YesTicked };
    explicit PromptAnswerer(Press press = Press::Yes) : m_press(press) {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(5);
    }
    const std::vector<std::string>& texts() const { return m_texts; }

private:
    void answer() {
        auto* prompt = qobject_cast<TipsDlg*>(QApplication::activeModalWidget());
        if (!prompt)
            return;
        m_texts.push_back(prompt->windowTitle().toStdString() + ": " +
                          prompt->findChild<QLabel*>()->text().toStdString());
        if (m_press == Press::YesTicked)
            prompt->dontShowAgain()->setChecked(true);
        (m_press == Press::No ? prompt->noButton() : prompt->yesButton())->click();
    }
    Press m_press;
    QTimer m_timer;
    std::vector<std::string> m_texts;
};

// The main dialog on a temporary database and settings store, set up and loaded.
class DialogFixture : public WindowFixture {
protected:
    void addHoliday(int year, int month, int day, const std::string& description) {
        HolidayRow row;
        row.year = year;
        row.month = month;
        row.day = day;
        row.description = description;
        ASSERT_EQ(openTable()->insert(row).outcome, HolidayStore::Insert::Stored);
    }

    void open() {
        std::string failure;
        m_dlg = QuorvelDlg::create(nullptr, m_dbDir, failure);
        ASSERT_TRUE(m_dlg) << failure;
        m_dlg->setSettingsStore(&m_userSettings);
        m_dlg->setUp();
        m_dlg->initialHolidayLoad({});
        m_dlg->show();
        m_dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
        m_boxes.clear();
    }

    template <typename T> T* get(int id) { return qobject_cast<T*>(m_dlg->control(id)); }
    std::string text(int id) {
        if (auto* label = get<QLabel>(id))
            return label->text().toStdString();
        if (auto* edit = get<QLineEdit>(id))
            return edit->text().toStdString();
        if (auto* combo = get<QComboBox>(id))
            return combo->currentText().toStdString();
        return "?";
    }
    void click(int id) { QTest::mouseClick(m_dlg->control(id), Qt::LeftButton); }
    // Types as a user does, one key at a time, into an emptied field.
    void type(int id, const QString& keys) {
        auto* edit = get<QLineEdit>(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.shown())
            texts.push_back(box.text);
        return texts;
    }
    // The cell of `day` in a side's view, as a click point.
    QPoint cellOf(Side side, int day) {
        for (const auto& cell : m_dlg->view(side).cells())
            if (cell->day == day)
                return {(cell->bounds.left + cell->bounds.right) / 2,
                        (cell->bounds.top + cell->bounds.bottom) / 2};
        return {};
    }

    ScriptedMessageBox m_boxes;
    Settings m_userSettings{m_dir.path() / "config" / "settings.db"};
    std::unique_ptr<QuorvelDlg> m_dlg;
};

} // namespace quorvel::testing
