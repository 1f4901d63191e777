#pragma once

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
    // `anchor` (screen pixels): the right edge for side 1, the left edge for side 2.
    void ShowAt(QPoint anchor, const std::optional<QString>& description, int side);

    const QString& text() const { return m_text; }

    // The text shown for a description: "Unnamed Holiday" for an empty one, "Couldn't find
    // holiday description!" for none.
    static QString textFor(const std::optional<QString>& description);
    // Where a popup of `size` goes for `anchor` and `side` on a screen `screenWidth` wide.
    static QRect placement(QPoint anchor, QSize size, int side, int screenWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    QString m_text;
};

} // namespace quorvel
