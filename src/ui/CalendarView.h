#pragma once

#include "ui/CalendarSide.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QMenu;

namespace quorvel {

// The keyboard's and the screen reader's view of one month. The dialog paints the month and
// takes every mouse event (this child lets them through); the view takes the focus after its
// side's Today button, turns keys into CalendarKey steps for the dialog, frames itself while it
// has the focus and tells assistive tools the selected day.
class CalendarView : public QWidget {
    Q_OBJECT
public:
    // Pixels of the focus frame, drawn just outside the month's cells.
    static constexpr int FocusFrameWidth = 2;

    CalendarView(const QString& name, QWidget* parent);

    // Lies over the month's cells at `cells` (the dialog's pixels), with room for the frame.
    void placeOver(const QRect& cells);

    // The selected day in words (the accessible value) and the view's description; a change
    // of either is announced.
    void setSpoken(const QString& value, const QString& description);
    const QString& spokenValue() const { return m_value; }

    // The context menu opened for this view: assistive tools find it as the view's child while
    // it shows.
    void setContextMenu(QMenu* menu);
    QMenu* contextMenu() const;

signals:
    void keyStep(quorvel::CalendarKey key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_value;
    QPointer<QMenu> m_contextMenu;
};

} // namespace quorvel
