// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/trans_pic_control.h"

#include "coloured_parent.h"
#include "ui/resources.h"

#include <gtest/gtest.h>

namespace {

struct PictureFixture : testing::Test {
    static constexpr QRgb beneath = ColouredParent::beneath;
    ColouredParent parent{{100, 60}};
    // Owned by its Qt parent, which deletes it, so the fixture must not.
    TransPicControl* control = new TransPicControl(&parent);
    static constexpr QPoint at{10, 5};

    PictureFixture()
    {
        control->move(at);
        parent.show();
    }
    MessageResult setPicture(std::intptr_t lParam) { return control->TransPicControlProc({msgSetPicture, 0, lParam}); }
    QSize reportedSize()
    {
        return {int(control->TransPicControlProc({msgPictureWidth})), int(control->TransPicControlProc({msgPictureHeight}))};
    }
    // The parent is painted together with its child. RGB32 makes each pixel read as opaque, so it
    // can be compared directly with a qRgb value.
    QImage shown() { return parent.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(PictureFixture, SetPictureTakesTheBitmapsSizeOrLeavesNone)
{
    struct Case {
        const char* what;
        std::intptr_t lParam;
        MessageResult result;
        QSize size;
    };
    // In the second case the high word 3 is to be dropped: 0x30000 + 117 is 196725, and its low
    // word is 117 again.
    const Case cases[] = {
        {"bitmap 117", bitmapPartners, 1, {58, 39}},
        {"only the low word counts", 0x30000 | bitmapPartners, 1, {58, 39}},
        {"an unknown bitmap", 999, 0, {0, 0}},
        {"an icon is not a bitmap", iconProgram, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        setPicture(bitmapPartners);  // a picture before, which a failure must not leave behind
        EXPECT_EQ(setPicture(c.lParam), c.result) << c.what;
        EXPECT_EQ(reportedSize(), c.size) << c.what;
        // Only a loaded bitmap sets a size the control must have. After a failure just the
        // reported picture size is checked.
        if (c.result) {
            EXPECT_EQ(control->size(), c.size) << c.what;
        }
    }
}

TEST_F(PictureFixture, WhitePixelsShowWhatIsBeneath)
{
    ASSERT_TRUE(setPicture(bitmapPartners));
    EXPECT_TRUE(control->isVisible());
    const QImage bitmap = loadBitmap(bitmapPartners), screen = shown();
    const QRgb white = qRgb(255, 255, 255);
    int whites = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb own = bitmap.pixel(x, y);
            whites += own == white;
            const QRgb expected = own == white ? beneath : own;
            // An assertion, so that a wrong picture stops at its first bad pixel instead of
            // reporting up to 58 * 39 = 2262 of them.
            ASSERT_EQ(screen.pixel(at + QPoint(x, y)), expected) << x << "," << y;
        }
    // The bitmap must have both white and other pixels, or one half of the rule above would pass
    // without being tried.
    EXPECT_GT(whites, 0);
    EXPECT_LT(whites, bitmap.width() * bitmap.height());
}

TEST_F(PictureFixture, WithoutAPictureNothingOfItsOwnIsPainted)
{
    // Sized and shown by hand, since no picture gives the control an area here. Anything it
    // painted itself would then be seen.
    control->resize(30, 20);
    control->show();
    setPicture(999);
    const QImage screen = shown();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(screen.pixel(at + QPoint(x, y)), beneath) << x << "," << y;
}

} // namespace
