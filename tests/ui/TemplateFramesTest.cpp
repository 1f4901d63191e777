// The main dialog's frames hold what they frame, read back from the real widgets at 96 and
// at 192 DPI: where the group line is drawn, what a closed list has room for, how big a
// radio mark is.
#include "DialogDriver.h"
#include "platform/qt/ScreenMetrics.h"
#include "ui/QuorvelTemplate.h"

#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace quorvel::testing {
namespace {

class TemplateFramesTest : public DialogFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        setScreenDpi(GetParam());
        open();
    }
    void TearDown() override { setScreenDpi(96); }

    QGroupBox* group(const char* title) {
        for (auto* box : m_dlg->findChildren<QGroupBox*>())
            if (box->title() == QString::fromLatin1(title))
                return box;
        return nullptr;
    }
    // The top of the frame line as painted: the first row whose left edge is not background.
    static int drawnLineTop(QGroupBox& box) {
        const QImage image = box.grab().toImage();
        const QRgb background = box.palette().window().color().rgb();
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(0, y) != background)
                return box.y() + y;
        return box.geometry().bottom();
    }
    // Where a control's text is drawn, in the dialog.
    static QRect textBox(QWidget& control) {
        const QFontMetrics metrics(control.font());
        QRect box(QPoint(), metrics.size(Qt::TextSingleLine, control.property("text").toString()));
        if (auto* label = qobject_cast<QLabel*>(&control))
            box = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), box.size(),
                                      label->contentsRect());
        return box.translated(control.pos());
    }
};

TEST_P(TemplateFramesTest, AGroupLineRunsThroughItsTitleAndEveryControlLiesBelowIt) {
    struct Case {
        const char* title;
        std::vector<int> framed;
    };
    // clang-format off
    const Case cases[] = {
        {"Start With",             {IdStartLeft, IdStartRight}},
        {"Plus/Minus",             {IdPlus, IdMinus}},
        {"",                       {IdStartWithGroup, IdPlusMinusGroup, IdUnit, IdAmount, IdCalculate}},
        {"Countable Days Between", {IdCountable}},
        {"Actual",                 {IdActual}}, // its list sits on the line, as laid out
    };
    // clang-format on
    for (const Case& c : cases) {
        QGroupBox* box = group(c.title);
        ASSERT_NE(box, nullptr) << c.title;
        const int line = drawnLineTop(*box);
        const int titleHeight = QFontMetrics(box->font()).height();
        EXPECT_GT(line, box->y()) << c.title;
        EXPECT_LT(line, box->y() + titleHeight) << c.title << ": the line must cross the title";
        for (int id : c.framed) {
            QWidget* control = m_dlg->control(id);
            const QRect inner = box->geometry().adjusted(1, line - box->y() + 1, -1, -1);
            const bool hasText = qobject_cast<QLabel*>(control) != nullptr;
            const QRect held = hasText ? textBox(*control) : control->geometry();
            EXPECT_TRUE(inner.contains(held)) << c.title << " / " << id;
            if (!box->title().isEmpty()) {
                EXPECT_GE(held.top(), box->y() + titleHeight) << c.title << " / " << id;
            }
        }
    }
}

TEST_P(TemplateFramesTest, AClosedListHasRoomForItsLongestItem) {
    for (int id : {IdUnit, IdActualUnit, IdLeftMonth, IdLeftDay, IdRightMonth, IdRightDay}) {
        auto* list = qobject_cast<QComboBox*>(m_dlg->control(id));
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), 0) << id;
        int longest = 0;
        for (int i = 0; i < list->count(); ++i)
            longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.frame = true;
        option.subControls = QStyle::SC_All;
        const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, list);
        // The label leaves a pixel either side inside the field.
        EXPECT_LE(longest + 2, text.width()) << id << " longest " << longest;
    }
}

TEST_P(TemplateFramesTest, RadioMarksGrowWithTheDpiAndLeaveRoomForTheirText) {
    for (int id : {IdStartLeft, IdStartRight, IdPlus, IdMinus}) {
        auto* radio = qobject_cast<QRadioButton*>(m_dlg->control(id));
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio),
                  scaledRounded(10));
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect label =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        EXPECT_LE(radio->fontMetrics().horizontalAdvance(radio->text()), label.width())
            << radio->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, TemplateFramesTest, ::testing::Values(96, 192));

} // namespace
} // namespace quorvel::testing
