// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/field_renderer.h"

#include "game/direction.h"
#include "platform/window.h"
#include "tests/ui/screen_tiles.h"
#include "ui/field_reveal.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using namespace std::chrono_literals;

// Draws moves, take-backs, aim figures and the reveal through a real window and reads the pixels
// back. The fixture's helpers look at the back buffer in logical pixels, where field point (x, y)
// has its centre at (x * c, y * c), while painted collects the areas of the window's paint
// messages. The colours expected of the field come from the renderer's own drawing objects. Where
// a drawing has to vanish without trace, whole pictures are compared byte by byte.
Colour colourOf(const Brush& b) { return b.colour; }

struct Renderer : testing::Test {
    const FieldGeometry g = computeGeometry(1080, 60);  // c = 34
    const std::int32_t c = g.cellSize;
    // Both painted and renderer are declared before window because its procedure uses them: they
    // exist before its first message and outlive it.
    std::vector<Rect> painted;
    std::unique_ptr<FieldRenderer> renderer;
    Window window{[this](Window& w, const Message& m) -> MessageResult {
        // The pointer is null until the constructor has sized the window, so an earlier paint
        // message goes to the default procedure alone.
        if (m.id == msgPaint && renderer) {
            painted.push_back(w.paintArea());
            renderer->paint();
        }
        return defaultProcedure(w, m);
    }};

    Renderer()
    {
        window.setClientSize(g.fieldWidth, g.fieldHeight);
        renderer = std::make_unique<FieldRenderer>(g, window);
    }
    DeviceContext& dc() { return renderer->backBuffer(); }
    const DrawingObjects& o() { return renderer->objects(); }
    Colour at(std::int32_t x, std::int32_t y) { return dc().pixel(x, y); }
    // Width of the run of outline pixels along the row through a dot's centre.
    std::int32_t outlineSpan(std::int32_t px, std::int32_t py)
    {
        // The scan reaches 17 pixels to either side and so stops short of the next dot, whose
        // outline begins 34 - 8 = 26 pixels away. If no outline pixel is found the result is 1.
        std::int32_t left = px, right = px;
        for (std::int32_t x = px - c / 2; x <= px + c / 2; ++x)
            if (at(x, py) == o().outlinePen.colour) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        return right - left + 1;
    }
    QImage emptyField()
    {
        // A new renderer's back buffer already holds the empty field. The copy is needed because
        // that buffer goes away with the local renderer.
        FieldRenderer fresh(g, window);
        return fresh.backBuffer().image().copy();
    }
    static bool sameBytes(const QImage& a, const QImage& b)
    {
        return a.size() == b.size() && std::memcmp(a.constBits(), b.constBits(), a.sizeInBytes()) == 0;
    }
};

TEST_F(Renderer, TheEmptyFieldHasItsDotsGoalsAndBall)
{
    int dots = 0;
    // Points on the right and bottom edges fall one pixel outside, as 22 * 34 = 748, and are
    // pulled back to the last pixel. Only the 21 * 29 = 609 inner points have dots.
    for (std::int32_t y = 0; y <= 30; ++y)
        for (std::int32_t x = 0; x <= 22; ++x)
            if (at(std::min(x * c, g.fieldWidth - 1), std::min(y * c, g.fieldHeight - 1)) == colourOf(o().pointBrush))
                ++dots;
    EXPECT_EQ(dots, 609 - 1) << "every inner point but the ball's";
    EXPECT_EQ(at(11 * c, 15 * c), colourOf(o().ballBrush));
    EXPECT_EQ(outlineSpan(5 * c, 5 * c), 17);
    EXPECT_EQ(outlineSpan(11 * c, 15 * c), 19);
    EXPECT_EQ(at(c / 2, c / 2), colourOf(o().backgroundBrush));
    EXPECT_EQ(at(c / 2, c), o().gridPen.colour);
    EXPECT_EQ(at(0, c / 2), colourOf(o().backgroundBrush)) << "no border line";

    for (const Rect& goal : {g.topGoalRect, g.bottomGoalRect}) {
        EXPECT_EQ(at(goal.left, goal.top), colourOf(o().goalBrush));
        // The bottom goal's rectangle ends at 1021, past the field's 1020 rows, so its last
        // visible row is 1019.
        const std::int32_t lastRow = std::min(goal.bottom, g.fieldHeight) - 1;
        EXPECT_EQ(at(goal.right - 1, lastRow), colourOf(o().goalBrush));
        EXPECT_NE(at(goal.left - 1, goal.top), colourOf(o().goalBrush));
        EXPECT_NE(at(goal.right, lastRow), colourOf(o().goalBrush));
    }
    EXPECT_NE(at(g.topGoalRect.left, g.topGoalRect.bottom), colourOf(o().goalBrush));
}

// The tests run on screens of ratio 1, 1.5 and 2: the field keeps its logical
// sizes and is drawn with the device pixels of the window's drawing ratio.
TEST_F(Renderer, TheBackBufferHasTheDevicePixelsOfTheWindowsDrawingRatio)
{
    const std::int32_t k = window.drawingRatio();
    EXPECT_EQ(dc().ratio(), k);
    EXPECT_EQ(dc().image().size(), QSize(g.fieldWidth, g.fieldHeight) * k);
    const QImage& image = dc().image();
    // The image is read in device pixels, unlike at: with k = 2 the row is 1021 and the ball
    // starts at 2 * 365 = 730 and is 38 pixels wide.
    const std::int32_t row = 15 * c * k + k / 2;
    std::int32_t first = image.width(), last = -1;
    for (std::int32_t x = (11 * c - c / 2) * k; x < (11 * c + c / 2) * k; ++x) {
        const QRgb rgb = image.pixel(x, row);
        const Colour colour{std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))};
        if (colour == colourOf(o().ballBrush) || colour == o().outlinePen.colour) {
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    EXPECT_EQ(last - first + 1, 19 * k) << "the ball along its middle row";
    EXPECT_EQ(first, (11 * c - g.ballRadius) * k);
}

TEST_F(Renderer, AStepLeavesAVisitedDotALineAndTheBallAndRestoresTheOldLines)
{
    window.show();
    // A direction's number is its bit in the LineSet: up and left make 2 + 8 = 10. The set holds
    // the lines at the point being left, the new one included.
    constexpr Direction up = 1, left = 3;
    // The ball came from the left earlier and now steps up.
    renderer->DrawMove({11, 15}, {11, 14}, LineSet(1u << left | 1u << up), Mover::own);
    const std::int32_t fx = 11 * c, fy = 15 * c;
    EXPECT_EQ(at(fx, fy), colourOf(o().visitedBrush));
    EXPECT_EQ(at(fx, 14 * c), colourOf(o().ballBrush));
    EXPECT_EQ(at(fx, fy - c / 2), o().pathPen.colour);
    EXPECT_EQ(at(fx - g.ballRadius, fy), o().pathPen.colour) << "the line from the left is whole again";
    EXPECT_EQ(at(fx + g.ballRadius, fy), o().gridPen.colour) << "the grid cross is restored";
    ASSERT_EQ(painted.size(), 1u) << "painted before DrawMove returns";
    // Right and bottom are exclusive: {365, 467, 384, 520} just holds the ball of radius 9 at its
    // old and its new point.
    EXPECT_EQ(painted[0], (Rect{fx - 9, 14 * c - 9, fx + 10, fy + 10}));
}

TEST_F(Renderer, ASixPointKickMarksEveryPointItPassesOver)
{
    constexpr Direction up = 1;
    renderer->DrawMove({11, 15}, {11, 9}, LineSet(1u << up), Mover::own);
    for (std::int32_t y = 10; y <= 15; ++y) EXPECT_EQ(at(11 * c, y * c), colourOf(o().visitedBrush)) << y;
    EXPECT_EQ(at(11 * c, 9 * c), colourOf(o().ballBrush));
    EXPECT_EQ(at(11 * c, 9 * c + c / 2), o().pathPen.colour);
    EXPECT_EQ(at(11 * c + 2, 12 * c + c / 2), o().pathPen.colour) << "the line is " << g.lineWidth << " wide";
    EXPECT_EQ(at(11 * c + 3, 12 * c + c / 2), colourOf(o().backgroundBrush));
}

TEST_F(Renderer, TakingBackTheOnlyStepGivesTheEmptyFieldAgain)
{
    const std::vector<FieldPoint> targets = {{11, 14}, {12, 14}, {10, 15}};
    for (const FieldPoint to : targets) {
        renderer->DrawEmptyField();
        const Direction d = directionOf(to.x - 11, to.y - 15);
        renderer->DrawMove({11, 15}, to, LineSet(1u << d), Mover::own);
        // The call names only the point to return to, so the renderer must know from the DrawMove
        // before it where the ball stood and which line to remove.
        renderer->DrawTakeBack({11, 15});
        EXPECT_TRUE(sameBytes(dc().image(), emptyField())) << to.x << "," << to.y;
    }
}

TEST_F(Renderer, TakingBackAStepRedrawsTheLineTheBallCameBy)
{
    constexpr Direction up = 1, down = 7;
    renderer->DrawMove({11, 15}, {11, 14}, LineSet(1u << up), Mover::own);
    renderer->DrawMove({11, 14}, {11, 13}, LineSet(1u << up | 1u << down), Mover::own);
    renderer->DrawTakeBack({11, 14});
    EXPECT_EQ(at(11 * c, 14 * c), colourOf(o().ballBrush));
    EXPECT_EQ(at(11 * c, 14 * c + g.ballRadius + 1), o().pathPen.colour);
    EXPECT_EQ(at(11 * c, 13 * c), colourOf(o().pointBrush));
    EXPECT_EQ(at(11 * c, 13 * c + c / 2), o().gridPen.colour);
}

TEST_F(Renderer, TheAimFiguresDrawnTwiceInvertedLeaveNoTrace)
{
    renderer->DrawMove({11, 15}, {11, 14}, LineSet(1u << 1), Mover::own);
    const QImage before = dc().image().copy();
    // Inverting a pixel twice gives it back, so the picture must differ after round 0 and match
    // after round 1.
    dc().setRasterOp(RasterOp::invert);
    dc().selectPen(o().pathPen);
    dc().selectBrush(o().ballBrush);
    for (int round = 0; round < 2; ++round) {
        renderer->ToggleAimMark(17 * c, 8 * c);
        renderer->DrawAimLine(11 * c, 14 * c, 17 * c + 5, 8 * c - 3);
        EXPECT_EQ(sameBytes(before, dc().image()), round == 1);
    }
}

TEST_F(Renderer, TheRevealShowsTheTilesUpToEachPauseInOneUpdate)
{
    window.show();
    // The screen starts black, so that no tile matches the field before the reveal shows it.
    dc().fillRect({0, 0, g.fieldWidth, g.fieldHeight}, Brush{{0, 0, 0}});
    window.invalidateAll();
    window.updateNow();
    renderer->DrawEmptyField();
    ASSERT_EQ(tilesOnScreen(window).shown, 0);
    painted.clear();
    std::vector<std::chrono::milliseconds> pauses;
    std::vector<int> shownAtPause;
    std::vector<std::size_t> paintsAtPause;
    // Calling then at once instead of waiting runs the whole reveal inside start, which is why
    // followed can be checked straight after it.
    FieldReveal reveal(window, [&](std::chrono::milliseconds pause, std::function<void()> then) {
        pauses.push_back(pause);
        shownAtPause.push_back(tilesOnScreen(window).shown);
        paintsAtPause.push_back(painted.size());
        then();
    });
    bool followed = false;
    reveal.start([&followed] { followed = true; });
    EXPECT_TRUE(followed);

    EXPECT_EQ(pauses, std::vector(66, 10ms)) << "a pause after tile 0, 100, ..., 6500 of 6510";
    ASSERT_EQ(shownAtPause.size(), 66u);
    EXPECT_LE(paintsAtPause[0], 1u);
    EXPECT_LE(shownAtPause[0], 1) << "the first pause follows the first tile";
    // A group of 100 tiles may add fewer to the screen, since tiles outside the client are counted
    // in the group but never seen.
    for (std::size_t k = 1; k < shownAtPause.size(); ++k) {
        EXPECT_EQ(paintsAtPause[k] - paintsAtPause[k - 1], 1u) << "one update between pauses " << k - 1 << " and " << k;
        EXPECT_GT(shownAtPause[k], shownAtPause[k - 1]) << k;
        EXPECT_LE(shownAtPause[k] - shownAtPause[k - 1], 100) << k;
    }
    const TilesSeen atTheEnd = tilesOnScreen(window);
    EXPECT_EQ(atTheEnd.shown, atTheEnd.covered);
    // 70 columns of 11-pixel tiles reach past the 748 pixels of the client: the
    // last two columns lie wholly outside.
    EXPECT_LE(atTheEnd.covered, 68 * 93);
    // At most one update before each of the 66 pauses, and one for tiles 6501 to 6509 after the
    // last.
    EXPECT_LE(painted.size(), 67u);
}

TEST_F(Renderer, AScoredGoalTurnsRed)
{
    // False picks the bottom goal, and row 30 * c - 1 = 1019 is the field's last; the top goal
    // must keep its colour.
    renderer->markScoredGoal(false);
    EXPECT_EQ(at(11 * c, 30 * c - 1), colourOf(o().scoredGoalBrush));
    EXPECT_EQ(at(11 * c, 0), colourOf(o().goalBrush));
}

} // namespace
