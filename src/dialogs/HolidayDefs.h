#pragma once

#include "settings/HolDefsSettings.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace quorvel {

class HolidayRows;
class Settings;

// "View Holiday Definitions": every stored definition, one row each in table order, with its
// base date, years and rule in words. The window sizes horizontally only; Close (and nothing
// else) remembers its column widths and placement under HolDefs.
class HolidayDefs : public QDialog {
    Q_OBJECT
public:
    // CmdViewHolidayDefinitions: the list, modal to `parent`.
    static void showDefinitions(QWidget* parent, HolidayRows& rows, Settings& reg);

    HolidayDefs(QWidget* parent, HolidayRows& rows, Settings& reg);

    QTreeWidget* list() const { return m_list; }
    QPushButton* closeButton() const { return m_close; }
    // The column widths and placement Close would store.
    HolDefsSettings currentLayout() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void readRows(HolidayRows& rows);
    void place(const HolDefsSettings& saved);
    void updateWidthLimits();
    void saveAndClose();

    Settings& m_userSettings;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace quorvel
