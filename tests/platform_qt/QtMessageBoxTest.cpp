#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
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

// Shows a real box through the service and ends it as `c` says, from inside its modal loop.
MessageBoxAnswer answerOf(const Case& c, QString* shownButtons = nullptr) {
    QtMessageBox service;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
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

} // namespace
} // namespace quorvel
