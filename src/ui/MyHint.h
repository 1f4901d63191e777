#pragma once

#include "res/Side.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>

namespace quorvel {

// The popup beside a holiday cell showing its description. It never takes the focus or the
// mouse and stays above other windows.
class MyHint : public QWidget {
    Q_OBJECT
public:
    MyHint();

    // Shows `description` (or the text for a missing one) beside the cell whose edge is at
    // `anchor` (screen pixels): the right edge for the left side, the left edge for the right.
    void ShowAt(QPoint anchor, const std::optional<QString>& description, Side side);

    const QString& text() const { return m_text; }

    // The text shown for a description: "Unnamed Holiday" for an empty one, "Couldn't find
    // holiday description!" for none.
    static QString textFor(const std::optional<QString>& description);
    // Where a popup of `size` goes for `anchor` and `side` on a screen `screenWidth` wide.
    static QRect placement(QPoint anchor, QSize size, Side side, int screenWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    QString m_text;
};

} // namespace quorvel
