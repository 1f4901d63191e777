#include "platform/qt/QtMessageBox.h"

#include "platform/qt/DialogUnits.h"
#include "platform/qt/ScreenMetrics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

// How the test ends a real box once it is on screen.
enum class Ending { Click, Escape, CloseRequest };

struct Case {
    unsigned flags;
    Ending ending;
    QMessageBox::StandardButton button; // clicked, when the ending is a click
    MessageBoxAnswer expected;
};

// Shows a real box through the service and ends it as `c` says, from inside its modal loop;
// `look` sees the box first.
MessageBoxAnswer answerOf(const Case& c, QString* shownButtons = nullptr,
                          const std::function<void(const QMessageBox&)>& look = {}) {
    QtMessageBox service;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (look)
            look(*box);
        if (shownButtons) {
            for (QAbstractButton* b : box->buttons())
                *shownButtons += b->text().remove('&') + ' ';
        }
        switch (c.ending) {
        case Ending::Click: {
            QAbstractButton* b = box->button(c.button);
            if (!b) {
                ADD_FAILURE() << "no such button on the box";
                box->reject();
                return;
            }
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
        case Ending::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Ending::CloseRequest:
            box->close();
            break;
        }
        // A box that refused to end would hang the test: end it so the failure shows.
        if (box->isVisible()) {
            ADD_FAILURE() << "the box stayed open";
            box->done(0);
        }
    });
    return service.show("Text", "Caption", c.flags);
}

TEST(QtMessageBoxTest, EveryButtonOfEveryKindAnswersAsItself) {
    using B = QMessageBox;
    using A = MessageBoxAnswer;
    // clang-format off
    const Case cases[] = {
        {MbOk,                            Ending::Click, B::Ok,     A::Ok},
        {MbOk | MbIconExclamation,        Ending::Click, B::Ok,     A::Ok},
        {MbOkCancel | MbIconQuestion,     Ending::Click, B::Ok,     A::Ok},
        {MbOkCancel | MbIconQuestion,     Ending::Click, B::Cancel, A::Cancel},
        {MbYesNo,                         Ending::Click, B::Yes,    A::Yes},
        {MbYesNo | MbIconQuestion,        Ending::Click, B::No,     A::No},
        {MbRetryCancel,                   Ending::Click, B::Retry,  A::Retry},
        {MbRetryCancel,                   Ending::Click, B::Cancel, A::Cancel},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(answerOf(c), c.expected) << "flags " << c.flags << " button " << c.button;
}

TEST(QtMessageBoxTest, EscapeAndCloseRequestTakeTheDecliningButton) {
    using B = QMessageBox;
    using A = MessageBoxAnswer;
    // clang-format off
    const Case cases[] = {
        {MbOk,          Ending::Escape,       B::NoButton, A::Ok},
        {MbOk,          Ending::CloseRequest, B::NoButton, A::Ok},
        {MbOkCancel,    Ending::Escape,       B::NoButton, A::Cancel},
        {MbOkCancel,    Ending::CloseRequest, B::NoButton, A::Cancel},
        {MbYesNo,       Ending::Escape,       B::NoButton, A::No},
        {MbYesNo,       Ending::CloseRequest, B::NoButton, A::No},
        {MbRetryCancel, Ending::Escape,       B::NoButton, A::Cancel},
        {MbRetryCancel, Ending::CloseRequest, B::NoButton, A::Cancel},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(answerOf(c), c.expected)
            << "flags " << c.flags << " ending " << static_cast<int>(c.ending);
}

TEST(QtMessageBoxTest, ShowsOnlyTheButtonsOfItsKind) {
    const auto buttons = [](unsigned flags) {
        QString shown;
        answerOf({flags, Ending::Escape, QMessageBox::NoButton, MessageBoxAnswer::Ok}, &shown);
        QStringList names = shown.split(' ', Qt::SkipEmptyParts);
        names.sort();
        return names.join(' ');
    };
    EXPECT_EQ(buttons(MbOk | MbIconStop), "OK");
    EXPECT_EQ(buttons(MbOkCancel), "Cancel OK");
    EXPECT_EQ(buttons(MbYesNo), "No Yes");
    EXPECT_EQ(buttons(MbRetryCancel), "Cancel Retry");
}

// What a shown box looks like.
struct Look {
    QFont font;
    QPixmap icon;
};

Look lookOf(unsigned flags) {
    Look seen;
    answerOf({flags, Ending::Escape, QMessageBox::NoButton, MessageBoxAnswer::Ok}, nullptr,
             [&](const QMessageBox& box) {
                 seen.font = box.font();
                 seen.icon = box.iconPixmap();
             });
    return seen;
}

// The share of pixels of `a` off by more than a rounding step from `b` of the same size.
double differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int step =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            count += step > 8 ? 1 : 0;
        }
    return static_cast<double>(count) / (a.width() * a.height());
}

TEST(QtMessageBoxTest, AZoomedBoxGrowsItsTextAndDrawsItsIconAtTheLargerSize) {
    const QFont desktop = QMessageBox().font();
    for (const unsigned icon : {MbIconStop, MbIconExclamation, MbIconQuestion}) {
        SCOPED_TRACE(icon);
        const Look plain = lookOf(MbOk | icon);
        setZoomFactor(2.0);
        const double zoomedPoints = DialogUnits::templateFont().pointSizeF();
        const Look zoomed = lookOf(MbOk | icon);
        setZoomFactor(1.0);

        EXPECT_EQ(plain.font, desktop); // 100 % is the desktop's box
        EXPECT_GE(zoomed.font.pointSizeF(), zoomedPoints);
        const QSize own = plain.icon.size();
        const QImage large = zoomed.icon.toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_GE(large.width(), own.width() * 3 / 2);
        EXPECT_EQ(large.size(), zoomed.icon.deviceIndependentSize().toSize()); // its own pixels
        const QImage small = plain.icon.toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(differing(large, small.scaled(large.size())), 0.05);
        EXPECT_GT(differing(large, small.scaled(large.size(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation)),
                  0.05);
    }
}

} // namespace
} // namespace quorvel
