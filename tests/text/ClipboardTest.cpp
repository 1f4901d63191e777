#include "text/Clipboard.h"

#include "ScriptedMessageBox.h"
#include "text/CopySession.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

// The clipboard of the offscreen platform, as another program would fill it.
void putText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

class ClipboardTest : public ::testing::Test {
protected:
    // The messages shown, as "text|caption|flags".
    std::vector<std::string> shown() const {
        std::vector<std::string> lines;
        for (const auto& box : m_boxes.shown())
            lines.push_back(box.text + "|" + box.caption + "|" + std::to_string(box.flags));
        return lines;
    }

    ScriptedMessageBox m_boxes;
};

TEST_F(ClipboardTest, ACopyPutsThePlainTextAndPastesBackOnlyWhileItIsTheLastCopy) {
    const TDate date(29, 9, 2000);
    copyDateToClipboard(date, 4);
    EXPECT_EQ(QApplication::clipboard()->text(), "Sep-29-2000"); // no line end, no padding
    EXPECT_EQ(copySession().lastCopiedText(), "Sep-29-2000");
    EXPECT_EQ(copySession().lastCopiedDate(), date);
    EXPECT_EQ(pasteDateFromClipboard(ShowMessages::Yes), date);

    copyDateToClipboard(TDate(1, 3, 2001), 5);
    EXPECT_EQ(pasteDateFromClipboard(ShowMessages::Yes), TDate(1, 3, 2001));
    putText("Sep-29-2000");
    EXPECT_EQ(pasteDateFromClipboard(ShowMessages::Yes), std::nullopt);
    EXPECT_EQ(shown(), std::vector<std::string>{"Unrecognizable Date Format|Paste|0"});
    EXPECT_EQ(copySession().lastCopiedText(), "1-Mar-2001"); // pasting never changes it
}

TEST_F(ClipboardTest, EachRefusalHasItsMessageAndTheMenusAskSilently) {
    struct Case {
        QString text;
        const char* message;
    };
    const Case cases[] = {
        {QString(), "Nothing in Clipboard"},
        {QStringLiteral("friday, September 29, 2000"), "Unrecognizable Date Format"},
        {QStringLiteral("Friday, February 30, 2000"), "Invalid Date"},
    };
    for (const Case& c : cases) {
        m_boxes.clear();
        putText(c.text);
        EXPECT_EQ(pasteDateFromClipboard(ShowMessages::No), std::nullopt);
        EXPECT_TRUE(m_boxes.shown().empty());
        EXPECT_EQ(pasteDateFromClipboard(ShowMessages::Yes), std::nullopt);
        EXPECT_EQ(shown(), std::vector<std::string>{std::string(c.message) + "|Paste|0"});
    }
}

TEST_F(ClipboardTest, APictureAloneIsNothingToPaste) {
    auto* data = new QMimeData;
    data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(recogniseClipboard().refusal, PasteRefusal::NothingInClipboard);
}

TEST_F(ClipboardTest, ThirtyCharactersAreReadCountingEachCharacterOnce) {
    putText(QStringLiteral("Friday, September 29, 2000 and so on"));
    EXPECT_EQ(pasteDateFromClipboard(ShowMessages::No), TDate(29, 9, 2000));
    // 29 characters, ten of them non-ASCII (39 bytes in UTF-8): the year is still inside.
    putText(QString::fromUtf8("Friday, May 1\u00e9\u20ac\u00e9\u20ac\u00e9\u20ac\u00e9\u20ac"
                              "\u00e9\u20ac, 2000"));
    EXPECT_EQ(pasteDateFromClipboard(ShowMessages::No), TDate(1, 5, 2000));
    putText(QStringLiteral("Wednesday, September 27,  20001"));
    EXPECT_EQ(pasteDateFromClipboard(ShowMessages::No), TDate(27, 9, 2000));
}

} // namespace
} // namespace quorvel::testing
