// The main dialog laid out again at 200 %: twice the size, every frame still holding what it
// frames, no text cut, and nothing the user chose lost on the way.
#include "DialogDriver.h"
#include "platform/qt/ScreenMetrics.h"
#include "ui/CalendarView.h"
#include "ui/QuorvelTemplate.h"

#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace quorvel::testing {
namespace {

class ZoomedTemplateTest : public DialogFixture {
protected:
    // Runs after a failed test too, so a later test in the same process does not start out zoomed.
    void TearDown() override { setZoomFactor(1.0); }

    // The factor has to be set before the rebuild, which lays the controls out by it; settle()
    // comes last so that callers read the geometry after it.
    void zoomTo(double factor) {
        setZoomFactor(factor);
        m_dlg->rebuildTemplate();
        settle();
    }
    // Lists the dialog's direct children as "accessible name|text", for comparison before and
    // after a zoom. Sorting makes the order in which a rebuild creates the controls irrelevant,
    // while duplicates still count. A control without a text property, such as a group box, has
    // nothing after the bar.
    std::vector<std::string> shownControls() {
        std::vector<std::string> names;
        for (auto* control : m_dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisibleTo(m_dlg.get()))
                names.push_back(control->accessibleName().toStdString() + "|" +
                                control->property("text").toString().toStdString());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Matches the whole title, so "" finds a frame without one; the result is null when no title
    // matches.
    QGroupBox* group(const char* title) {
        for (auto* box : m_dlg->findChildren<QGroupBox*>())
            if (box->title() == QString::fromLatin1(title))
                return box;
        return nullptr;
    }
};

TEST_F(ZoomedTemplateTest, At200PercentFramesHoldTheirControlsAndNoTextIsCut) {
    open();
    const QSize ownSize = m_dlg->templateSize();
    const std::vector<std::string> shown = shownControls();
    zoomTo(2.0);
    EXPECT_EQ(shownControls(), shown);
    const QSize zoomed = m_dlg->templateSize();
    // The tolerance is a tenth of the unzoomed size, room for rounding and font widths: an own
    // width of 400 accepts 760 to 840.
    EXPECT_NEAR(zoomed.width(), 2.0 * ownSize.width(), 0.1 * ownSize.width());
    EXPECT_NEAR(zoomed.height(), 2.0 * ownSize.height(), 0.1 * ownSize.height());
    EXPECT_EQ(m_dlg->size(), zoomed);

    // clang-format off
    const std::pair<const char*, std::vector<int>> frames[] = {
        {"Start With",             {IdStartLeft, IdStartRight}},
        {"Plus/Minus",             {IdPlus, IdMinus}},
        {"",                       {IdStartWithGroup, IdPlusMinusGroup, IdUnit, IdAmount, IdCalculate}},
        {"Countable Days Between", {IdCountable}},
        {"Actual",                 {IdActual}},
    };
    // clang-format on
    for (const auto& [title, framed] : frames) {
        QGroupBox* box = group(title);
        ASSERT_NE(box, nullptr) << title;
        // A titled frame loses one line of text at its top, which the framed controls must stay
        // below; an untitled one loses nothing.
        const int titleHeight = box->title().isEmpty() ? 0 : box->fontMetrics().height();
        for (int id : framed) {
            // The frame and the controls it holds are compared by geometry(), which is relative to
            // the parent, so this works only while both have the same parent.
            const QRect held = m_dlg->control(id)->geometry();
            // Shrinking the frame by one pixel on each side keeps the controls off its border
            // line.
            EXPECT_TRUE(box->geometry().adjusted(1, 1, -1, -1).contains(held))
                << title << " / " << id;
            EXPECT_GE(held.top(), box->y() + titleHeight) << title << " / " << id;
        }
    }

    for (auto* control : m_dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(m_dlg.get()))
            continue;
        EXPECT_TRUE(m_dlg->rect().contains(control->geometry()))
            << control->accessibleName().toStdString();
        const QFontMetrics metrics = control->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_LE(metrics.horizontalAdvance(button->text()) + 4, button->width())
                << button->text().toStdString();
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            // The style tells how much width remains beside the round indicator. initFrom() copies
            // only general widget state, so the text is set separately.
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            const QRect text =
                radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            EXPECT_LE(metrics.horizontalAdvance(radio->text()), text.width())
                << radio->text().toStdString();
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            // The edit field is what the frame and the arrow leave over. Each entry is measured,
            // not just the current one, because the user may pick any of them.
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.frame = true;
            option.subControls = QStyle::SC_All;
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                EXPECT_LE(metrics.horizontalAdvance(list->itemText(i)) + 2, field.width())
                    << list->itemText(i).toStdString();
        }
        // A combo box has no "text" property, so it is recognised by its type instead.
        const bool holdsText = !control->property("text").toString().isEmpty() ||
                               qobject_cast<QComboBox*>(control) != nullptr;
        if (holdsText) {
            // Two pixels of slack are allowed: a 30 pixel font passes in a control 28 pixels high.
            EXPECT_LE(metrics.height(), control->height() + 2)
                << control->property("text").toString().toStdString();
        }
    }
}

// Sets values that differ from one another in kind (radio buttons, an edit field, a list, a date),
// zooms, and reads them back through the ids.
TEST_F(ZoomedTemplateTest, ChoicesAndSelectionsSurviveTheRelayout) {
    open();
    click(IdStartRight);
    click(IdMinus);
    type(IdAmount, QStringLiteral("15"));
    get<QComboBox>(IdActualUnit)->setCurrentIndex(1);
    // Day 60 of the leap year 2024 is 31 + 29, hence 29 February in the checks below.
    type(IdLeftDayOfYear, QStringLiteral("60"));
    // Taken after the date change and before the zoom, so that the relayout alone could make it
    // differ.
    const std::string actual = text(IdActual);
    zoomTo(1.5);
    // The controls are looked up again by id rather than kept from before, so the checks hold
    // whether the rebuild reuses or replaces the widgets.
    EXPECT_TRUE(get<QRadioButton>(IdStartRight)->isChecked());
    EXPECT_TRUE(get<QRadioButton>(IdMinus)->isChecked());
    EXPECT_EQ(text(IdAmount), "15");
    EXPECT_EQ(text(IdActualUnit), "Weeks Between");
    EXPECT_EQ(text(IdLeftTitle), "February, 2024");
    EXPECT_EQ(text(IdLeftDay), "29");
    EXPECT_EQ(text(IdActual), actual);
    EXPECT_FALSE(text(IdCountable).empty());
    EXPECT_EQ(m_dlg->viewDescription(Side::Left),
              "February 2024, selected Thursday 29 February 2024, 2024-02-29");
    // The views follow the new size: a click on a day's cell selects it.
    QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, cellOf(Side::Left, 10));
    EXPECT_EQ(text(IdLeftDay), "10");
    // and the keys still step through the days of the view laid out anew.
    QTest::keyClick(m_dlg->calendarView(Side::Left), Qt::Key_Right);
    EXPECT_EQ(text(IdLeftDay), "11");
}

} // namespace
} // namespace quorvel::testing
