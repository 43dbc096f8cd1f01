// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/window.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace {

// Runs the GUI loop until the condition holds or two seconds have passed.
template <class Condition>
bool processUntil(Condition condition)
{
    // The passes do not wait for an event, so a condition that changes without one is noticed too.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more because the loop also ends when the time is up; the result is then false
    // unless the condition has just come true.
    return condition();
}

// Paint messages are kept apart, as the areas they cover, so that tests can count the other
// messages without them. The two lists are declared before the window because its procedure writes
// to them: they exist before it and are destroyed after it.
struct RecordingWindow {
    std::vector<Message> received;
    std::vector<Rect> painted;
    Window window{[this](Window& w, const Message& m) -> MessageResult {
        if (m.id == msgPaint) painted.push_back(w.paintArea());
        else received.push_back(m);
        // The 42 lets a test see the procedure's own result come back. All other messages get the
        // default treatment, so that closing, for one, works as in a plain window.
        return m.id == msgUser ? 42 : defaultProcedure(w, m);
    }};
};

TEST(Window, SendRunsTheProcedureAtOnce)
{
    RecordingWindow w;
    // No event loop runs between this call and the checks, so the message can only have been
    // handled inside send.
    EXPECT_EQ(w.window.send({msgUser, 1, 2}), 42);
    ASSERT_EQ(w.received.size(), 1u);
    EXPECT_EQ(w.received[0], (Message{msgUser, 1, 2}));
}

TEST(Window, PostedMessagesFromManyThreadsArriveAllAndInEachThreadsOrder)
{
    RecordingWindow w;
    constexpr int threads = 4, perThread = 200;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([handle = w.window.handle(), t] {
            // wParam carries the thread's number and lParam its count, which is what the order is
            // checked by below.
            for (int i = 0; i < perThread; ++i) handle.post({msgUser, std::uintptr_t(t), i});
        });
    for (auto& p : posters) p.join();
    // The posters are joined and no event has been processed yet, so anything in the list would
    // have come from a poster's thread.
    EXPECT_TRUE(w.received.empty()) << "posting never runs the procedure on the poster's thread";
    ASSERT_TRUE(processUntil([&] { return w.received.size() == threads * perThread; }));
    std::vector<std::intptr_t> next(threads, 0);
    // next[t] is the count expected from thread t. The threads may interleave in any way, but each
    // count must follow the one before; with 800 messages in all, this also rules out lost and
    // doubled ones.
    for (const Message& m : w.received) EXPECT_EQ(m.lParam, next[m.wParam]++);
}

TEST(Window, PostedMessagesArriveInsideANestedLoop)
{
    std::vector<int> order;
    bool nestedLoopRunning = false;
    Window window([&](Window&, const Message& m) -> MessageResult {
        if (m.id != msgUser) return 0;
        order.push_back(int(m.lParam));
        if (m.lParam == 0) {
            nestedLoopRunning = true;
            // Message 0 stays inside the procedure until 1 and 2 have come in through this inner
            // loop; order then holds 0, 1, 2.
            processUntil([&] { return order.size() == 3; });
            nestedLoopRunning = false;
            // Marks the return from the inner loop. Had the others arrived only afterwards, -1
            // would stand second and not last.
            order.push_back(-1);
        } else {
            EXPECT_TRUE(nestedLoopRunning);
        }
        return 0;
    });
    // All three are posted before any loop runs, so 1 and 2 are already waiting when message 0
    // starts its own loop.
    for (int i = 0; i < 3; ++i) window.handle().post({msgUser, 0, i});
    ASSERT_TRUE(processUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, -1}));
}

TEST(MessagePort, ADialogTakesAWorkersPostWhileItsModalLoopRuns)
{
    QDialog dialog;
    MessagePort port([&dialog](const Message& m) {
        // The low word picks the command and the high word is the dialog's result: 6 | 2u << 16
        // has 6 in the low word and 2 in the high one, so exec returns 2.
        if (m.id == msgCommand && lowWord(m.wParam) == 6) dialog.done(int(highWord(m.wParam)));
    });
    std::thread worker;
    // The timer can fire only once exec runs its loop, so the worker posts while the dialog is
    // modal.
    QTimer::singleShot(0, [&worker, handle = port.handle()] {
        worker = std::thread([handle] { handle.post({msgCommand, 6 | 2u << 16, 0}); });
    });
    // Ends the dialog with -1 if the post never arrives, so that the test fails and does not hang.
    // With the dialog as context the timer does nothing once the dialog is gone.
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
    EXPECT_EQ(dialog.exec(), 2);
    worker.join();
}

TEST(Window, DestroySendsDestroyOnceAndDropsLaterPosts)
{
    RecordingWindow w;
    const WindowHandle handle = w.window.handle();
    // Accepted but not yet delivered when the window is destroyed. It is dropped as well, which is
    // why msgDestroy is the only message found below.
    ASSERT_TRUE(handle.post({msgUser, 0, 1}));
    w.window.destroy();
    w.window.destroy();
    // The handle may be used after the window's end; the result tells the poster that the message
    // went nowhere.
    EXPECT_FALSE(handle.post({msgUser, 0, 2}));
    // Gives anything still queued a chance to arrive before the list is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(w.received.size(), 1u);
    EXPECT_EQ(w.received[0].id, msgDestroy);
}

TEST(Window, CloseRequestDestroysThroughTheDefaultProcedure)
{
    RecordingWindow w;
    w.window.setClientSize(50, 50);
    w.window.show();
    w.received.clear();  // the sizes of the show
    // Closes the frame's widget as Qt would for the user. The window turns that into msgClose, and
    // the default procedure answers it by destroying the window, hence the two messages in this
    // order.
    w.window.frameWidget()->close();
    ASSERT_EQ(w.received.size(), 2u);
    EXPECT_EQ(w.received[0].id, msgClose);
    EXPECT_EQ(w.received[1].id, msgDestroy);
    EXPECT_TRUE(w.window.destroyed());
    EXPECT_FALSE(w.window.frameWidget()->isVisible());
}

TEST(Window, DiscardedMessagesAreNotDelivered)
{
    constexpr MessageId kept{0x0401};
    RecordingWindow w;
    w.window.handle().post({msgUser, 0, 1});
    w.window.handle().post({kept, 0, 2});
    // Takes out only the messages with this id; the other one, posted later, must still come.
    w.window.discardPosted(msgUser);
    ASSERT_TRUE(processUntil([&] { return !w.received.empty(); }));
    // One more pass, in case a discarded message were merely late.
    QCoreApplication::processEvents();
    ASSERT_EQ(w.received.size(), 1u);
    EXPECT_EQ(w.received[0].id, kept);
}

// Held, the posted messages wait (the one whose wake-up is already on its way
// too) while the loop goes on; let go, they arrive in the order they were posted,
// from other threads too.
TEST(Window, HeldMessagesWaitAndArriveInOrderOnceLetGo)
{
    RecordingWindow w;
    w.window.handle().post({msgUser, 0, 1});
    w.window.holdPosted(true);
    // Joined at once, so 2 and 3 are surely posted after 1 and the order to expect is settled.
    std::thread([handle = w.window.handle()] {
        handle.post({msgUser, 0, 2});
        handle.post({msgUser, 0, 3});
    }).join();
    bool timerRan = false;
    // Shows that the loop really ran while the messages were held; an empty list alone would not
    // prove it.
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    ASSERT_TRUE(processUntil([&] { return timerRan; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.received.empty());
    w.window.holdPosted(false);
    ASSERT_TRUE(processUntil([&] { return w.received.size() == 3; }));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(w.received[i].lParam, std::intptr_t(i + 1)) << i;
}

TEST(Window, MouseInputArrivesWithItsPositionAndDoubleClicksApart)
{
    RecordingWindow w;
    w.window.setClientSize(100, 100);
    QWidget* client = w.window.clientWidget();
    // The events go straight to the client widget, so whether something is a double click depends
    // on the type given here and not on timing.
    auto mouse = [client](QEvent::Type type, Qt::MouseButton button, QPointF at) {
        QMouseEvent event(type, at, client->mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(client, &event);
    };
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, {12, 34});
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, {12, 34});
    mouse(QEvent::MouseButtonPress, Qt::RightButton, {5, 6});
    mouse(QEvent::MouseButtonDblClick, Qt::RightButton, {5, 6});
    mouse(QEvent::MouseMove, Qt::NoButton, {70, 80});
    const std::vector<Message> expected = {
        {msgLeftButtonDown, 0, packPosition(12, 34)},  {msgLeftButtonDoubleClick, 0, packPosition(12, 34)},
        {msgRightButtonDown, 0, packPosition(5, 6)},   {msgRightButtonDoubleClick, 0, packPosition(5, 6)},
        {msgMouseMove, 0, packPosition(70, 80)},
    };
    // The whole list is compared, so an extra message fails the test as much as a wrong one.
    EXPECT_EQ(w.received, expected);
}

TEST(Window, PositionsAreSignExtendedFromSixteenBits)
{
    // In sixteen bits -3 is 0xFFFD; read back without its sign it would be 65533.
    const std::intptr_t packed = packPosition(-3, 700);
    EXPECT_EQ(positionX(packed), -3);
    EXPECT_EQ(positionY(packed), 700);
}

TEST(Window, PaintingCoversOnlyTheInvalidatedAreaAndHappensBeforeSendReturns)
{
    RecordingWindow w;
    w.window.setClientSize(200, 100);
    w.window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.painted.empty()) << "a shown window waits for the program's first picture";

    w.window.invalidate({10, 20, 30, 45});
    // Sent, not posted: the area must be recorded by the time the call returns, with no event
    // processed in between.
    w.window.send({msgPaint});
    ASSERT_EQ(w.painted.size(), 1u);
    EXPECT_EQ(w.painted[0], (Rect{10, 20, 30, 45}));

    w.window.invalidate({50, 50, 60, 60});
    // Takes back the invalidation, so that updateNow finds nothing to paint.
    w.window.validateAll();
    w.window.updateNow();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.painted.size(), 1u) << "a validated area is not painted";
}

// Run on screens of ratio 1, 1.5 and 2: a picture drawn at the window's drawing
// ratio reaches a screen of a whole ratio pixel for pixel, and one of a
// fractional ratio scaled down, its colours kept away from the edges.
TEST(Window, APictureAtTheDrawingRatioReachesTheScreen)
{
    constexpr Colour green{40, 160, 60}, yellow{230, 210, 20};
    // Empty at first, since the drawing ratio is known only once the window exists. The procedure
    // holds a reference and so paints the picture assigned later.
    DeviceContext picture(0, 0);
    Window window([&picture](Window& w, const Message& m) -> MessageResult {
        if (m.id == msgPaint) w.paintFrom(picture);
        return defaultProcedure(w, m);
    });
    window.setClientSize(60, 40);
    const double screenRatio = window.clientWidget()->devicePixelRatioF();
    const std::int32_t ratio = window.drawingRatio();
    // Rounded up, so that the picture never has fewer pixels than the screen: at 1.5 the ratio is
    // 2, and a picture of 120 by 80 is shown on 90 by 60.
    EXPECT_EQ(ratio, static_cast<std::int32_t>(std::ceil(screenRatio)));
    picture = DeviceContext(60, 40, ratio);
    picture.fillRect({0, 0, 60, 40}, Brush{green});
    picture.selectPen(Pen{yellow, 4});
    picture.moveTo(5, 5);
    picture.lineTo(50, 30);
    picture.fillRect({40, 4, 56, 16}, Brush{yellow});

    // Converted to RGB32 so that pixel values can be compared as opaque colours.
    const QImage shown = window.clientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(60, 40) * screenRatio);
    if (ratio == screenRatio) {
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ASSERT_EQ(shown.pixel(x, y), picture.image().pixel(x, y)) << x << "," << y;
        return;
    }
    // Turns a logical point into the nearest device pixel: at 1.5, (48, 10) is read at (72, 15).
    auto shownAt = [&](int x, int y) { return shown.pixel(QPointF(QPointF(x, y) * screenRatio).toPoint()); };
    // The middle of the yellow rectangle, where scaling has no edge to blend; the next point lies
    // as clear of the line, in the green.
    EXPECT_EQ(shownAt(48, 10), qRgb(230, 210, 20));
    EXPECT_EQ(shownAt(5, 35), qRgb(40, 160, 60));
}

TEST(Window, AnExposeCopiesOnlyTheInvalidatedPiecesNotTheBoxAroundThem)
{
    DeviceContext picture(0, 0);
    Window window{[&picture](Window& w, const Message& m) -> MessageResult {
        if (m.id == msgPaint) w.paintFrom(picture);
        return defaultProcedure(w, m);
    }};
    window.setClientSize(200, 100);
    window.show();
    picture = DeviceContext(200, 100, window.drawingRatio());
    picture.fillRect({0, 0, 200, 100}, Brush{{255, 0, 0}});
    window.invalidateAll();
    window.updateNow();
    // Leaves nothing invalid, so that only the two pieces below count in the next paint.
    window.validateAll();

    // Changes the picture alone. The screen still shows red, which makes visible what the next
    // paint copies.
    picture.fillRect({0, 0, 200, 100}, Brush{{0, 255, 0}});
    // All within the top left quarter, which the offscreen screen grabs at ratio 2 too.
    window.invalidate({10, 10, 20, 20});
    window.invalidate({70, 30, 80, 40});
    window.clientWidget()->repaint();  // as the window system asks for the whole window
    // Reads what is on the screen. A grab of the widget would draw it afresh and lose the red that
    // was there before.
    const QImage screen = window.clientWidget()
                              ->screen()
                              ->grabWindow(window.frameWidget()->winId())
                              .toImage();
    const double screenRatio = window.clientWidget()->devicePixelRatioF();
    auto shownAt = [&](int x, int y) { return screen.pixel(QPointF(QPointF(x, y) * screenRatio).toPoint()); };
    EXPECT_EQ(shownAt(15, 15), qRgb(0, 255, 0));
    EXPECT_EQ(shownAt(75, 35), qRgb(0, 255, 0));
    // The box round both pieces is {10, 10, 80, 40}; (40, 25) lies within it but in neither piece.
    EXPECT_EQ(shownAt(40, 25), qRgb(255, 0, 0)) << "between the pieces the screen keeps what it had";
}

TEST(Window, ClientAreaHasTheAskedSizeAndTheStatusLineIsPartOfTheFrame)
{
    RecordingWindow w;
    w.window.setClientSize(748, 1020);
    w.window.setStatus("Your turn", "Level");
    w.window.show();
    EXPECT_EQ(w.window.clientSize(), QSize(748, 1020));
    const QWidget* frame = w.window.frameWidget();
    EXPECT_GE(w.window.nonClientSize().height(), frame->height() - 1020) << "the status line is taken off";
    EXPECT_GT(frame->height() - 1020, 10);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.window.statusMessage(), "Your turn");
    EXPECT_EQ(w.window.statusDetail(), "Level");
}

// The picture is centred in a larger client area, on the margin colour; the
// procedure sees every new size, and mouse positions in the picture's pixels.
struct CentredPicture : testing::Test {
    // Declared before the window, whose procedure paints from it.
    DeviceContext picture{100, 60};
    std::vector<Message> sizes, clicks;
    Window window{[this](Window& w, const Message& m) -> MessageResult {
        if (m.id == msgPaint) w.paintFrom(picture);
        if (m.id == msgSize) sizes.push_back(m);
        if (m.id == msgLeftButtonDown) clicks.push_back(m);
        return defaultProcedure(w, m);
    }};
    CentredPicture()
    {
        window.setClientSize(100, 60);
        window.setMinimumClientSize(50, 30);
        window.setPictureSize(100, 60);
        window.setMarginColour(QColor(0, 0, 255));
        // Made anew at the window's drawing ratio, which could not be known when the member was
        // initialised.
        picture = DeviceContext(100, 60, window.drawingRatio());
        picture.fillRect({0, 0, 100, 60}, Brush{{255, 0, 0}});
        window.show();
    }
    QRgb shownAt(const QImage& shot, int x, int y)
    {
        return shot.pixel(QPointF(QPointF(x, y) * window.clientWidget()->devicePixelRatioF()).toPoint());
    }
};

TEST_F(CentredPicture, ALargerClientShowsThePictureInTheMiddleOnTheMargin)
{
    // Drops the sizes from the fixture's own set-up, so that the wait below sees only the new one.
    sizes.clear();
    window.setClientSize(300, 100);
    ASSERT_TRUE(processUntil([&] { return !sizes.empty() && positionX(sizes.back().lParam) == 300; }));
    EXPECT_EQ(positionY(sizes.back().lParam), 100);
    // Half of what is left over on each axis: (300 - 100) / 2 = 100 and (100 - 60) / 2 = 20.
    EXPECT_EQ(window.pictureOrigin(), QPoint(100, 20));
    const QImage shot = window.clientWidget()->grab().toImage();
    // The picture covers 100 to 200 across and 20 to 80 down, so the four points lie left of it,
    // above it, on it and right of it.
    EXPECT_EQ(shownAt(shot, 50, 50), qRgb(0, 0, 255));
    EXPECT_EQ(shownAt(shot, 150, 10), qRgb(0, 0, 255));
    EXPECT_EQ(shownAt(shot, 150, 50), qRgb(255, 0, 0));
    EXPECT_EQ(shownAt(shot, 250, 50), qRgb(0, 0, 255));

    const QPoint at(110, 25);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.clientWidget()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.clientWidget(), &press);
    ASSERT_EQ(clicks.size(), 1u);
    // The origin is taken off the position: (110, 25) less (100, 20) is (10, 5).
    EXPECT_EQ(positionX(clicks[0].lParam), 10);
    EXPECT_EQ(positionY(clicks[0].lParam), 5);
}

TEST_F(CentredPicture, TheClientAreaGetsNoSmallerThanItsMinimum)
{
    // Asks for less than the minimum of 50 by 30 that the fixture set, which is also smaller than
    // the picture.
    window.frameWidget()->resize(10, 10);
    EXPECT_EQ(window.clientSize(), QSize(50, 30));
}

TEST_F(CentredPicture, MaximizedAndFullScreenTheClientFillsTheScreen)
{
    const QSize screen = window.clientWidget()->screen()->size();
    window.frameWidget()->showMaximized();
    // A change of window state may need events to take effect, so each one is waited for before
    // the next is asked for.
    ASSERT_TRUE(processUntil([&] { return window.outerRect().size() == screen; }));
    EXPECT_GT(window.clientSize().width(), screen.width() - 10);
    window.setFullScreen(true);
    // The 60 pixels leave room for what the frame keeps beside the client area, such as the status
    // line.
    ASSERT_TRUE(processUntil([&] { return window.clientSize().height() > screen.height() - 60; }));
    EXPECT_TRUE(window.isFullScreen());
    window.setFullScreen(false);
    ASSERT_TRUE(processUntil([&] { return !window.isFullScreen(); }));
    EXPECT_TRUE(window.frameWidget()->isMaximized()) << "full screen left a maximized window normal";
    ASSERT_TRUE(processUntil([&] { return window.outerRect().size() == screen; }));
    // The same round trip from a normal window: leaving full screen must return to the state
    // before it, not to a fixed one.
    window.frameWidget()->showNormal();
    window.setFullScreen(true);
    ASSERT_TRUE(processUntil([&] { return window.isFullScreen(); }));
    window.setFullScreen(false);
    ASSERT_TRUE(processUntil([&] { return !window.isFullScreen(); }));
    EXPECT_FALSE(window.frameWidget()->isMaximized()) << "full screen left a normal window maximized";
}

} // namespace
