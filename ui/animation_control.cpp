// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/animation_control.h"

#include <QPainter>

#include <algorithm>

// Plays a clip by stepping a frame number on a timer and painting that frame out of one image.
// FramePlayback does the counting alone, while AnimationControl loads the clip and keeps the timer
// running as long as the playback does. A clip has to be opened before play, which refuses any
// range while there are no frames.
FramePlayback::FramePlayback(int first, int last, int repeat)
    : first_(first), last_(last), runsLeft_(repeat), frame_(first), running_(repeat != 0 && !onLastFrameOfLastRun())
{
}

void FramePlayback::advance()
{
    if (!running_) return;
    if (frame_ < last_) {
        ++frame_;
    } else {
        // A negative count is left as it is, so it never reaches the last run. Frames 0 to 2 with
        // a count of 2 show 0 1 2 0 1 2 and stop.
        if (runsLeft_ > 0) --runsLeft_;
        frame_ = first_;
    }
    running_ = !onLastFrameOfLastRun();
}

AnimationControl::AnimationControl(QWidget* parent) : QWidget(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { nextFrame(); });
}

bool AnimationControl::open(std::uint32_t clipId)
{
    stop();
    clip_ = loadAnimation(clipId);
    playback_ = FramePlayback();
    update();
    if (clip_.frameCount == 0) return false;
    resize(clip_.frameSize);
    timer_.setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(clip_.frameTime));
    return true;
}

bool AnimationControl::play(int first, int last, int repeat)
{
    last = std::min(last, clip_.frameCount - 1);
    if (first < 0 || first > last) return false;
    playback_ = FramePlayback(first, last, repeat);
    update();
    if (playback_.running()) {
        timer_.start();
    } else {
        timer_.stop();
    }
    return true;
}

void AnimationControl::stop()
{
    timer_.stop();
    playback_.stop();
}

void AnimationControl::nextFrame()
{
    playback_.advance();
    if (!playback_.running()) timer_.stop();
    update();
}

void AnimationControl::paintEvent(QPaintEvent*)
{
    if (clip_.frameCount == 0) return;
    QPainter painter(this);
    const QSize size = clip_.frameSize;
    // The frames lie one below the other: with a height of 32, frame 3 begins at y 96.
    painter.drawImage(QPoint(0, 0), clip_.frames, QRect(QPoint(0, frame() * size.height()), size));
}
