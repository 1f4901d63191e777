#pragma once

#include "app/IndicatorBitmaps.h"
#include "date/WorkingDayRoll.h"

#include <QWidget>
#include <array>
#include <optional>

class QLabel;

namespace quorvel {

struct CountCriteria;

// The frame's bar: the date field (today or a busy text), then "Incl:" with the seven weekday
// letters and E L H, then "Calc:" with the skip S.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    StatusBar(int dpi, QWidget* parent = nullptr);

    void setDateText(const QString& text);
    QString dateText() const;
    // With a roll, the Calc indicator shows it (an R on green) in place of the skip rule.
    void showCriteria(const CountCriteria& criteria,
                      std::optional<RollConvention> roll = std::nullopt);
    // The image cell each indicator shows now.
    const std::array<int, IndicatorBitmaps::Count>& shownCells() const { return m_shown; }
    QLabel* indicator(int i) const { return m_indicators[static_cast<std::size_t>(i)]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* separator(int width);

    IndicatorBitmaps m_bitmaps;
    QWidget* m_strip = nullptr; // the fields in a row at their natural widths
    QLabel* m_date = nullptr;
    std::array<QLabel*, IndicatorBitmaps::Count> m_indicators{};
    std::array<int, IndicatorBitmaps::Count> m_shown{};
};

} // namespace quorvel
