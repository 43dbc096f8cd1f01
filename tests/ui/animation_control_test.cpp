// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/animation_control.h"

#include "coloured_parent.h"
#include "ui/resources.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Animation is tested in three layers: FramePlayback as pure frame counting without a clock, the
// loaded clip's measurements, and AnimationControl as a widget that paints and keeps time. The
// widget tests compare a grab of the control with the same frame cut from a separately loaded clip
// and drawn over the parent's colour, so wrong frames and wrong transparency both show. Frames
// move on only while events are processed, which the QTest waits see to.
TEST(FramePlayback, ShowsTheRunsFramesAsOftenAsAskedAndStopsOnTheLast)
{
    struct Case {
        const char* what;
        int first, last, repeat;
        std::vector<int> frames;  // from the first, while it runs, and the one it stops on
        bool endless;
    };
    const Case cases[] = {
        {"once", 0, 3, 1, {0, 1, 2, 3}, false},
        {"twice", 2, 4, 2, {2, 3, 4, 2, 3, 4}, false},
        {"one frame once: shown and stopped", 0, 0, 1, {0}, false},
        {"one frame twice", 5, 5, 2, {5, 5}, false},
        {"no run: the first frame only", 1, 3, 0, {1}, false},
        {"for ever", 0, 2, FramePlayback::repeatForEver, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0}, true},
    };
    for (const Case& c : cases) {
        FramePlayback playback(c.first, c.last, c.repeat);
        // The first frame is current from construction, so it is recorded before any advance. For
        // 2 to 4 twice, five advances then complete 2, 3, 4, 2, 3, 4.
        std::vector<int> shown{playback.frame()};
        // The size limit ends the endless case after its ten frames. It also stops a finite run
        // that goes on too long, which the running() check below then reports.
        while (playback.running() && shown.size() < c.frames.size()) {
            playback.advance();
            shown.push_back(playback.frame());
        }
        EXPECT_EQ(shown, c.frames) << c.what;
        EXPECT_EQ(playback.running(), c.endless) << c.what;
        // One advance past the end must leave a finished run on its last frame.
        playback.advance();
        if (!c.endless) {
            EXPECT_EQ(playback.frame(), c.frames.back()) << c.what << ": it stays";
        }
    }
}

TEST(FramePlayback, StopHoldsTheFrame)
{
    FramePlayback playback(0, 9, FramePlayback::repeatForEver);
    playback.advance();
    playback.advance();
    playback.stop();
    playback.advance();
    EXPECT_FALSE(playback.running());
    // Two advances from 0 reach 2; the third comes after the stop and must not count.
    EXPECT_EQ(playback.frame(), 2);
}

TEST(AnimationClip, TheSearchClipHas31FramesOf200By15At12ASecond)
{
    const AnimationClip clip = loadAnimation(animationSearching);
    EXPECT_EQ(clip.frameCount, 31);
    EXPECT_EQ(clip.frameSize, QSize(200, 15));
    // The frames are stacked in a single column, 465 pixels high.
    EXPECT_EQ(clip.frames.size(), QSize(200, 15 * 31));
    // A twelfth of a second is 83333.3 microseconds, cut to whole ones.
    EXPECT_EQ(clip.frameTime, std::chrono::microseconds(83333));
    EXPECT_TRUE(clip.frames.hasAlphaChannel());
    EXPECT_EQ(loadAnimation(999).frameCount, 0);
}

struct AnimationFixture : testing::Test {
    static constexpr QRgb beneath = ColouredParent::beneath;
    ColouredParent parent{{240, 40}};
    // Owned by the parent widget, which deletes it.
    AnimationControl* control = new AnimationControl(&parent);
    const AnimationClip clip = loadAnimation(animationSearching);

    AnimationFixture()
    {
        // Unlike the clip's 200 by 15, so the size check after opening passes only if open()
        // resizes the control.
        control->setGeometry(7, 9, 115, 25);
        parent.show();
    }
    // QImage comparison also looks at the format, so both sides are brought to RGB32.
    QImage shown() { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The frame as it looks over the parent's colour.
    QImage expectedFrame(int frame)
    {
        QImage expected(clip.frameSize, QImage::Format_RGB32);
        expected.fill(beneath);
        QPainter painter(&expected);
        // Frame n starts at row n * 15 of the column, so frame 5 is cut from row 75.
        painter.drawImage(0, 0, clip.frames.copy(QRect(QPoint(0, frame * clip.frameSize.height()), clip.frameSize)));
        return expected;
    }
    // A full round of 31 frames takes about 2.6 seconds, well inside the ten allowed.
    bool waitForFrame(int frame) { return QTest::qWaitFor([&] { return control->frame() == frame; }, 10000); }
};

TEST_F(AnimationFixture, OpeningTakesTheClipsSizeAndShowsItsFirstFrameOverTheParent)
{
    ASSERT_TRUE(control->open(animationSearching));
    EXPECT_EQ(control->size(), QSize(200, 15));
    EXPECT_FALSE(control->playing());
    const QImage first = shown();
    EXPECT_EQ(first, expectedFrame(0));
    int transparent = 0;
    // Each pixel of the top row that still has the parent's colour adds one.
    for (int x = 0; x < 200; ++x) transparent += first.pixel(x, 0) == beneath;
    EXPECT_GT(transparent, 100) << "the parent shows through";

    EXPECT_FALSE(control->open(999));
    // After a failed open the earlier clip must be gone too: every pixel is the parent's. ASSERT
    // stops at the first wrong one instead of reporting thousands.
    const QImage empty = shown();
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x) ASSERT_EQ(empty.pixel(x, y), beneath) << x << "," << y;
}

TEST_F(AnimationFixture, PlayingLoopsUntilStoppedAndStopHoldsTheFrame)
{
    ASSERT_TRUE(control->open(animationSearching));
    ASSERT_TRUE(control->play(0, AnimationControl::lastFrame, FramePlayback::repeatForEver));
    EXPECT_TRUE(control->playing());
    ASSERT_TRUE(waitForFrame(30)) << "the last frame of the clip";
    ASSERT_TRUE(waitForFrame(0)) << "and round again";
    ASSERT_TRUE(waitForFrame(5));
    // Nothing processes timer events between the wait and this grab, so the frame cannot move on
    // in between.
    EXPECT_EQ(shown(), expectedFrame(5));
    control->stop();
    const int stoppedOn = control->frame();
    EXPECT_FALSE(control->playing());
    // More than three frame times, so a timer still running would have changed the frame.
    QTest::qWait(300);
    EXPECT_EQ(control->frame(), stoppedOn);

    // A single frame shown once is finished as soon as it starts, so playing() is false without
    // any wait.
    ASSERT_TRUE(control->play(0, 0, 1)) << "the first frame, once";
    EXPECT_FALSE(control->playing());
    EXPECT_EQ(shown(), expectedFrame(0));
}

TEST_F(AnimationFixture, FramesTheClipLacksAreRefused)
{
    ASSERT_TRUE(control->open(animationSearching));
    // The clip's frames are 0 to 30, so 31 is one too far. The next two are a range that runs
    // backwards and a start below zero; none of the three may start playback or move the frame.
    EXPECT_FALSE(control->play(31, AnimationControl::lastFrame, 1));
    EXPECT_FALSE(control->play(4, 3, 1));
    EXPECT_FALSE(control->play(-1, 3, 1));
    EXPECT_FALSE(control->playing());
    EXPECT_EQ(control->frame(), 0);
}

} // namespace
