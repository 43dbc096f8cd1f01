// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks DeviceContext by drawing into small images in memory and reading the pixels back. The
// drawing calls and dc.pixel take logical coordinates, while devicePixel and boundsOfChange work
// on the device pixels behind them, so expected rectangles are written in logical pixels and
// passed through scaled before they are compared. Pen, brush, raster op and clip belong to the
// context and stay until changed, so they are set before the figure they are meant for.
constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour red{200, 20, 20};
constexpr Colour blue{20, 20, 200};

// Every figure is checked at these ratios of device pixels to logical ones.
constexpr std::int32_t ratios[] = {1, 2, 3};

// Reads the image itself, so x and y run up to the logical size times the ratio: at ratio 3 the
// logical column 9 is the device columns 27 to 29.
Colour devicePixel(const DeviceContext& dc, int x, int y)
{
    const QRgb rgb = dc.image().pixel(x, y);
    return {std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))};
}

// The smallest rectangle of device pixels holding every pixel that differs from
// the background.
Rect boundsOfChange(const DeviceContext& dc, Colour background)
{
    // Starts inside out, so that the first differing pixel sets all four sides. An unchanged image
    // keeps left greater than right, which is how a caller can tell that nothing was drawn.
    Rect r{dc.image().width(), dc.image().height(), 0, 0};
    for (int y = 0; y < dc.image().height(); ++y)
        for (int x = 0; x < dc.image().width(); ++x)
            if (!(devicePixel(dc, x, y) == background)) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                // The + 1 makes right and bottom exclusive, as in the rectangles given to
                // fillRect: a single changed pixel at (5, 5) gives {5, 5, 6, 6}.
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

// Exclusive edges scale without correction: {3, 4, 10, 12} at ratio 2 becomes {6, 8, 20, 24}, 14
// by 16 device pixels for 7 by 8 logical ones.
Rect scaled(const Rect& r, std::int32_t ratio)
{
    return {r.left * ratio, r.top * ratio, r.right * ratio, r.bottom * ratio};
}

DeviceContext whiteImage(int w = 60, int h = 60, std::int32_t ratio = 1)
{
    DeviceContext dc(w, h, ratio);
    // A new context is black, so the white has to be painted. The rectangle is logical and so
    // covers the image at any ratio.
    dc.fillRect({0, 0, w, h}, Brush{white});
    return dc;
}

bool sameBytes(const QImage& a, const QImage& b)
{
    // The sizes come first because memcmp reads the byte count of a from both images.
    return a.size() == b.size() && std::memcmp(a.constBits(), b.constBits(), a.sizeInBytes()) == 0;
}

TEST(DeviceContext, NewImageIsBlackAndHasTheRatiosDevicePixels)
{
    for (const std::int32_t ratio : ratios) {
        DeviceContext dc(4, 3, ratio);
        EXPECT_EQ(dc.pixel(3, 2), black);
        EXPECT_EQ(dc.image().size(), QSize(4 * ratio, 3 * ratio));
        // The size above counts device pixels; the image carries the ratio besides, which lets Qt
        // relate the two.
        EXPECT_EQ(dc.image().devicePixelRatio(), ratio);
    }
}

TEST(DeviceContext, FillRectExcludesRightAndBottomAndIgnoresTheRasterOp)
{
    for (const std::int32_t ratio : ratios) {
        DeviceContext dc = whiteImage(20, 20, ratio);
        // Inverting white would give black, which also differs from the background, so the bounds
        // alone could not show that the op is ignored; the red pixel below does.
        dc.setRasterOp(RasterOp::invert);
        dc.fillRect({3, 4, 10, 12}, Brush{red});
        EXPECT_EQ(boundsOfChange(dc, white), scaled({3, 4, 10, 12}, ratio)) << "ratio " << ratio;
        // (9, 11) is the last pixel inside the exclusive corner (10, 12).
        EXPECT_EQ(dc.pixel(9, 11), red);
    }
}

TEST(DeviceContext, EllipseFillsExactlyItsBoxWithOutlineAndBrush)
{
    struct Case {
        int radius;
        int side;
    };
    for (const std::int32_t ratio : ratios) {
        // The side is 2 * radius + 1, the centre pixel and a radius on either side. Radius 8 round
        // 30 gives the box from 22 to 39, 17 wide; radius 0 gives a box of one pixel.
        for (const Case c : {Case{8, 17}, Case{9, 19}, Case{0, 1}}) {
            DeviceContext dc = whiteImage(60, 60, ratio);
            dc.selectPen(Pen{black, 1});
            dc.selectBrush(Brush{red});
            const int px = 30, py = 30;
            dc.ellipse({px - c.radius, py - c.radius, px + c.radius + 1, py + c.radius + 1});
            const Rect bounds = boundsOfChange(dc, white);
            EXPECT_EQ(bounds.width(), c.side * ratio) << "radius " << c.radius << ", ratio " << ratio;
            EXPECT_EQ(bounds.height(), c.side * ratio) << "radius " << c.radius << ", ratio " << ratio;
            EXPECT_EQ(bounds.left, (px - c.radius) * ratio);
            // A figure of radius 0 is all outline and has no inside to look at.
            if (c.radius > 1) {
                EXPECT_EQ(dc.pixel(px, py), red);
                EXPECT_EQ(dc.pixel(px, py - c.radius), black);
                EXPECT_EQ(dc.pixel(px - c.radius, py), black);
                // The one-pixel outline is one logical pixel thick.
                const int middle = py * ratio + ratio / 2, left = (px - c.radius) * ratio;
                // The last device column of the outline and the first one inside it, on the row
                // where the circle touches its box. For radius 8 at ratio 3, left is 66 and middle
                // 91, so column 68 is black and column 69 red.
                EXPECT_EQ(devicePixel(dc, left + ratio - 1, middle), black) << "ratio " << ratio;
                EXPECT_EQ(devicePixel(dc, left + ratio, middle), red) << "ratio " << ratio;
            }
        }
    }
}

// A circle drawn with device pixels has a finer edge than the same circle drawn
// with logical pixels and enlarged: somewhere a block of ratio × ratio device
// pixels is not of one colour.
TEST(DeviceContext, CirclesAndSlantedLinesAreDrawnWithDevicePixels)
{
    // Compares every device pixel of a block with the block's top left one; i counts through the
    // block row by row, so with k = 3, i = 5 is column 2 of row 1.
    auto hasMixedBlock = [](const DeviceContext& dc) {
        const int k = dc.ratio();
        for (int y = 0; y + k <= dc.image().height(); y += k)
            for (int x = 0; x + k <= dc.image().width(); x += k)
                for (int i = 0; i < k * k; ++i)
                    if (!(devicePixel(dc, x + i % k, y + i / k) == devicePixel(dc, x, y))) return true;
        return false;
    };
    // Ratio 1 is left out because a block of one pixel cannot be mixed.
    for (const std::int32_t ratio : {2, 3}) {
        DeviceContext circle = whiteImage(40, 40, ratio);
        circle.selectPen(Pen{black, 1});
        circle.ellipse({10, 10, 29, 29});
        EXPECT_TRUE(hasMixedBlock(circle)) << "ratio " << ratio;
        DeviceContext line = whiteImage(40, 40, ratio);
        line.selectPen(Pen{blue, 5});
        line.moveTo(5, 5);
        line.lineTo(30, 17);
        EXPECT_TRUE(hasMixedBlock(line)) << "ratio " << ratio;
    }
}

TEST(DeviceContext, ThinLinesLeaveOutTheirEndPixel)
{
    struct Case {
        int x0, y0, x1, y1;
        Rect bounds;
    };
    // The start pixel is painted and the end pixel is not, whatever the direction. From 15 to 5
    // the columns 15 down to 6 are painted, hence left 6 and the exclusive right 16.
    const Case cases[] = {
        {5, 5, 15, 5, {5, 5, 15, 6}},    // to the right
        {15, 5, 5, 5, {6, 5, 16, 6}},    // to the left
        {5, 5, 5, 15, {5, 5, 6, 15}},    // down
        {5, 5, 15, 15, {5, 5, 15, 15}},  // diagonal
    };
    for (const std::int32_t ratio : ratios) {
        for (const Case& c : cases) {
            DeviceContext dc = whiteImage(30, 30, ratio);
            dc.selectPen(Pen{blue, 1});
            dc.moveTo(c.x0, c.y0);
            dc.lineTo(c.x1, c.y1);
            EXPECT_EQ(boundsOfChange(dc, white), scaled(c.bounds, ratio))
                << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1 << ", ratio " << ratio;
            EXPECT_EQ(dc.pixel(c.x1, c.y1), white);
        }
    }
}

TEST(DeviceContext, WideLinesHaveThePenWidthAndRoundEnds)
{
    for (const std::int32_t ratio : ratios) {
        DeviceContext dc = whiteImage(60, 60, ratio);
        dc.selectPen(Pen{blue, 5});
        dc.moveTo(10, 30);
        dc.lineTo(40, 30);
        // Five pixels centred on row 30 are the rows 28 to 32, and the round ends reach two pixels
        // past 10 and 40, to 8 and 42. Unlike a thin line, a wide one covers its end point.
        EXPECT_EQ(boundsOfChange(dc, white), scaled({8, 28, 43, 33}, ratio)) << "ratio " << ratio;
        EXPECT_EQ(dc.pixel(40, 30), blue);
        // Square ends would give the same bounds, so only a corner pixel tells them from round
        // ones.
        EXPECT_EQ(dc.pixel(8, 28), white) << "the corner lies outside the round end";
    }
}

TEST(DeviceContext, FiguresDrawnTwiceInvertedRestoreTheImageExactly)
{
    for (const std::int32_t ratio : ratios) {
        DeviceContext dc = whiteImage(80, 80, ratio);
        // Stripes of differing colours give the inversion more than plain white to restore. The
        // largest i is 77, which fits the colour's byte.
        for (int i = 0; i < 80; i += 7) dc.fillRect({i, 0, i + 3, 80}, Brush{Colour{uint8_t(i), 90, 150}});
        const QImage before = dc.image().copy();
        dc.selectBrush(Brush{red});
        dc.setRasterOp(RasterOp::invert);
        // Only the first line has a moveTo; the others go on from the end of the one before, with
        // another pen. That moveTo also makes the second run start from the same point and so meet
        // the same pixels.
        auto figures = [&dc] {
            dc.selectPen(Pen{blue, 5});
            dc.ellipse({20, 20, 39, 39});
            dc.moveTo(30, 30);
            dc.lineTo(71, 52);
            dc.selectPen(Pen{blue, 1});
            dc.lineTo(3, 77);
            dc.selectPen(Pen{blue, 4});
            dc.lineTo(50, 5);
        };
        figures();
        // Without this check, figures that draw nothing would pass the comparison after the second
        // run.
        EXPECT_FALSE(sameBytes(before, dc.image()));
        // (29, 22) lies in the stripe that begins at 28 and has the colour {28, 90, 150}, so
        // inverted it is {227, 165, 105}.
        EXPECT_EQ(dc.pixel(29, 22), (Colour{255 - 28, 255 - 90, 255 - 150})) << "pixels are inverted, not painted";
        figures();
        EXPECT_TRUE(sameBytes(before, dc.image())) << "ratio " << ratio;
    }
}

TEST(DeviceContext, SelectingReturnsWhatWasSelected)
{
    DeviceContext dc(2, 2);
    dc.selectPen(Pen{red, 3});
    EXPECT_EQ(dc.selectPen(Pen{blue, 1}), (Pen{red, 3}));
    dc.selectBrush(Brush{blue});
    EXPECT_EQ(dc.selectBrush(Brush{red}), Brush{blue});
    // No op was set on this context before, so the value returned is the one it starts with.
    EXPECT_EQ(dc.setRasterOp(RasterOp::invert), RasterOp::copyPen);
}

TEST(DeviceContext, CopyFromTakesOnlyTheRectangle)
{
    for (const std::int32_t ratio : ratios) {
        DeviceContext source = whiteImage(20, 20, ratio);
        // The source is red all over, so a pixel copied from outside the rectangle would widen the
        // bounds.
        source.fillRect({0, 0, 20, 20}, Brush{red});
        DeviceContext target = whiteImage(20, 20, ratio);
        target.copyFrom(source, {2, 3, 7, 9});
        EXPECT_EQ(boundsOfChange(target, white), scaled({2, 3, 7, 9}, ratio)) << "ratio " << ratio;
    }
}

} // namespace

namespace {

// Text comes out in the pen's colour alone, within its box and the clip, and in
// the same pixels every time, so that a picture with text can be drawn again
// byte for byte.
TEST(DeviceContext, TextIsDrawnWithoutAntialiasingInsideTheBoxAndTheClip)
{
    for (const std::int32_t ratio : ratios) {
        SCOPED_TRACE(ratio);
        DeviceContext dc = whiteImage(80, 40, ratio);
        dc.selectPen({red, 1});
        const Rect box{10, 5, 70, 30};
        dc.text(box, QStringLiteral("You 12"), 16, Qt::AlignLeft | Qt::AlignVCenter);
        const Rect changed = boundsOfChange(dc, white);
        // On a blank image left would be 80 * ratio and right 0, and the four checks below would
        // pass with nothing drawn.
        ASSERT_LT(changed.left, changed.right) << "something is drawn";
        const Rect device = scaled(box, ratio);
        EXPECT_GE(changed.left, device.left);
        EXPECT_GE(changed.top, device.top);
        EXPECT_LE(changed.right, device.right);
        EXPECT_LE(changed.bottom, device.bottom);
        for (int y = 0; y < dc.image().height(); ++y)
            for (int x = 0; x < dc.image().width(); ++x) {
                const Colour c = devicePixel(dc, x, y);
                ASSERT_TRUE(c == white || c == red) << x << "," << y << ": no blended colour";
            }
        // A fresh image, since text drawn over the first would hide pixels missing the second
        // time.
        DeviceContext again = whiteImage(80, 40, ratio);
        again.selectPen({red, 1});
        again.text(box, QStringLiteral("You 12"), 16, Qt::AlignLeft | Qt::AlignVCenter);
        EXPECT_TRUE(sameBytes(again.image(), dc.image()));

        DeviceContext clipped = whiteImage(80, 40, ratio);
        clipped.selectPen({red, 1});
        clipped.setClip(Rect{0, 0, 20, 40});
        clipped.text(box, QStringLiteral("You 12"), 16, Qt::AlignLeft | Qt::AlignVCenter);
        EXPECT_LE(boundsOfChange(clipped, white).right, 20 * ratio) << "nothing beyond the clip";
    }
}

} // namespace
