// The dialogs' pictures at a zoom and on a high-density screen: drawn anew at the pixels shown.
#include "dialogs/AboutDialog.h"
#include "dialogs/CountDlg.h"
#include "dialogs/OthOptsDlg.h"
#include "dialogs/TipsDlg.h"
#include "platform/qt/ScreenMetrics.h"

#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace quorvel {
namespace {

// A dialog with its picture's rectangle in its own coordinates.
struct Shown {
    std::unique_ptr<QDialog> dialog;
    QRect picture;
};

template <typename Dialog, typename... Args> Shown make(Args... args) {
    auto dialog = std::make_unique<Dialog>(args...);
    const QRect picture = dialog->pictureRect();
    return {std::move(dialog), picture};
}

// The picture as the dialog paints it, `ratio` device pixels to each of its own.
QImage painted(const Shown& shown, double ratio) {
    QImage whole(shown.dialog->size() * ratio, QImage::Format_RGB32);
    whole.setDevicePixelRatio(ratio);
    shown.dialog->render(&whole);
    const QRect device(shown.picture.topLeft() * ratio, shown.picture.size() * ratio);
    return whole.copy(device).convertToFormat(QImage::Format_RGB32);
}

struct Difference {
    double differing = 0; // share of pixels off by more than a rounding step
    double meanStep = 0;  // mean largest channel difference
};

Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    long sum = 0;
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int step = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            sum += step;
            differing += step > 8 ? 1 : 0;
        }
    const double pixels = static_cast<double>(a.width()) * a.height();
    d.differing = static_cast<double>(differing) / pixels;
    d.meanStep = static_cast<double>(sum) / pixels;
    return d;
}

class DialogPictureTest : public ::testing::Test {
protected:
    void TearDown() override { setZoomFactor(1.0); }
};

TEST_F(DialogPictureTest, AtTwiceTheSizeEachPictureIsDrawnAnewNotStretched) {
    struct Row {
        const char* name;
        std::function<Shown()> open;
    };
    CountCriteria criteria;
    const Row rows[] = {
        {"Count", [&] { return make<CountDlg>(nullptr, std::ref(criteria)); }},
        {"Other Options", [] { return make<OthOptsDlg>(nullptr, OtherOptionsOwners{}, nullptr); }},
        {"About", [] { return make<AboutDialog>(nullptr); }},
        {"caution",
         [] { return make<TipsDlg>(nullptr, 0, nullptr, 475, TipsDlg::Buttons::Close); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Shown normal = row.open();
        const QImage own = painted(normal, 1);
        const QImage dense = painted(normal, 2);
        setZoomFactor(2.0);
        const Shown zoomed = row.open();
        setZoomFactor(1.0);
        const QImage large = painted(zoomed, 1);

        ASSERT_EQ(large.size(), own.size() * 2);
        const QImage blocky =
            own.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage blurred =
            own.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const Difference fromBlocky = compare(large, blocky);
        const Difference fromBlurred = compare(large, blurred);
        // Still the same picture, yet its edges are not those of either stretch.
        EXPECT_LT(fromBlurred.meanStep, 32);
        EXPECT_GT(fromBlocky.differing, 0.05);
        EXPECT_GT(fromBlurred.differing, 0.05);
        // A screen of twice the density shows the same pixels as a zoom of 200 %.
        EXPECT_EQ(dense, large);
    }
}

// Where a check box draws its box, in the box's own coordinates.
QRect indicatorOf(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    return box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
}

TEST_F(DialogPictureTest, CheckBoxesGrowWithTheZoomAndStayWithinTheirControl) {
    CountCriteria criteria;
    constexpr int Boxes[] = {141, 147, 150};
    std::vector<QRect> own;
    {
        const CountDlg normal(nullptr, criteria);
        for (const int id : Boxes)
            own.push_back(indicatorOf(*normal.box(id)));
    }
    setZoomFactor(2.0);
    const CountDlg zoomed(nullptr, criteria);
    for (std::size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(Boxes[i]);
        const QRect large = indicatorOf(*zoomed.box(Boxes[i]));
        EXPECT_EQ(large.size(), own[i].size() * 2);
        EXPECT_TRUE(zoomed.box(Boxes[i])->rect().contains(large));
    }
}

} // namespace
} // namespace quorvel
