#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour red{200, 20, 20};
constexpr Colour blue{20, 20, 200};

// The smallest rectangle holding every pixel that differs from the background.
Rect boundsOfChange(const DeviceContext& dc, Colour background)
{
    Rect r{dc.image().width(), dc.image().height(), 0, 0};
    for (int y = 0; y < dc.image().height(); ++y)
        for (int x = 0; x < dc.image().width(); ++x)
            if (!(dc.pixel(x, y) == background)) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

DeviceContext whiteImage(int w = 60, int h = 60)
{
    DeviceContext dc(w, h);
    dc.fillRect({0, 0, w, h}, Brush{white});
    return dc;
}

bool sameBytes(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && std::memcmp(a.constBits(), b.constBits(), a.sizeInBytes()) == 0;
}

TEST(DeviceContext, NewImageIsBlack)
{
    DeviceContext dc(4, 3);
    EXPECT_EQ(dc.pixel(3, 2), black);
}

TEST(DeviceContext, FillRectExcludesRightAndBottomAndIgnoresTheRasterOp)
{
    DeviceContext dc = whiteImage(20, 20);
    dc.setRasterOp(RasterOp::invert);
    dc.fillRect({3, 4, 10, 12}, Brush{red});
    EXPECT_EQ(boundsOfChange(dc, white), (Rect{3, 4, 10, 12}));
    EXPECT_EQ(dc.pixel(9, 11), red);
}

TEST(DeviceContext, EllipseFillsExactlyItsBoxWithOutlineAndBrush)
{
    struct Case {
        int radius;
        int side;
    };
    for (const Case c : {Case{8, 17}, Case{9, 19}, Case{0, 1}}) {
        DeviceContext dc = whiteImage();
        dc.selectPen(Pen{black, 1});
        dc.selectBrush(Brush{red});
        const int px = 30, py = 30;
        dc.ellipse({px - c.radius, py - c.radius, px + c.radius + 1, py + c.radius + 1});
        const Rect bounds = boundsOfChange(dc, white);
        EXPECT_EQ(bounds.width(), c.side) << "radius " << c.radius;
        EXPECT_EQ(bounds.height(), c.side) << "radius " << c.radius;
        EXPECT_EQ(bounds.left, px - c.radius);
        if (c.radius > 1) {
            EXPECT_EQ(dc.pixel(px, py), red);
            EXPECT_EQ(dc.pixel(px, py - c.radius), black);
            EXPECT_EQ(dc.pixel(px - c.radius, py), black);
        }
    }
}

TEST(DeviceContext, ThinLinesLeaveOutTheirEndPixel)
{
    struct Case {
        int x0, y0, x1, y1;
        Rect bounds;
    };
    const Case cases[] = {
        {5, 5, 15, 5, {5, 5, 15, 6}},    // to the right
        {15, 5, 5, 5, {6, 5, 16, 6}},    // to the left
        {5, 5, 5, 15, {5, 5, 6, 15}},    // down
        {5, 5, 15, 15, {5, 5, 15, 15}},  // diagonal
    };
    for (const Case& c : cases) {
        DeviceContext dc = whiteImage(30, 30);
        dc.selectPen(Pen{blue, 1});
        dc.moveTo(c.x0, c.y0);
        dc.lineTo(c.x1, c.y1);
        EXPECT_EQ(boundsOfChange(dc, white), c.bounds) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        EXPECT_EQ(dc.pixel(c.x1, c.y1), white);
    }
}

TEST(DeviceContext, WideLinesHaveThePenWidthAndRoundEnds)
{
    DeviceContext dc = whiteImage();
    dc.selectPen(Pen{blue, 5});
    dc.moveTo(10, 30);
    dc.lineTo(40, 30);
    EXPECT_EQ(boundsOfChange(dc, white), (Rect{8, 28, 43, 33}));
    EXPECT_EQ(dc.pixel(40, 30), blue);
    EXPECT_EQ(dc.pixel(8, 28), white) << "the corner lies outside the round end";
}

TEST(DeviceContext, FiguresDrawnTwiceInvertedRestoreTheImageExactly)
{
    DeviceContext dc = whiteImage(80, 80);
    for (int i = 0; i < 80; i += 7) dc.fillRect({i, 0, i + 3, 80}, Brush{Colour{uint8_t(i), 90, 150}});
    const QImage before = dc.image().copy();
    dc.selectPen(Pen{blue, 5});
    dc.selectBrush(Brush{red});
    dc.setRasterOp(RasterOp::invert);
    auto figures = [&dc] {
        dc.ellipse({20, 20, 39, 39});
        dc.moveTo(30, 30);
        dc.lineTo(71, 52);
    };
    figures();
    EXPECT_FALSE(sameBytes(before, dc.image()));
    EXPECT_EQ(dc.pixel(29, 22), (Colour{255 - 28, 255 - 90, 255 - 150})) << "pixels are inverted, not painted";
    figures();
    EXPECT_TRUE(sameBytes(before, dc.image()));
}

TEST(DeviceContext, SelectingReturnsWhatWasSelected)
{
    DeviceContext dc(2, 2);
    dc.selectPen(Pen{red, 3});
    EXPECT_EQ(dc.selectPen(Pen{blue, 1}), (Pen{red, 3}));
    dc.selectBrush(Brush{blue});
    EXPECT_EQ(dc.selectBrush(Brush{red}), Brush{blue});
    EXPECT_EQ(dc.setRasterOp(RasterOp::invert), RasterOp::copyPen);
}

TEST(DeviceContext, CopyFromTakesOnlyTheRectangle)
{
    DeviceContext source = whiteImage(20, 20);
    source.fillRect({0, 0, 20, 20}, Brush{red});
    DeviceContext target = whiteImage(20, 20);
    target.copyFrom(source, {2, 3, 7, 9});
    EXPECT_EQ(boundsOfChange(target, white), (Rect{2, 3, 7, 9}));
}

} // namespace
