// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/resources.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>

// Which frame a play shows, and which comes next: the frames first..last, the
// whole run repeated a number of times or, with a negative count, without end.
class FramePlayback {
public:
    static constexpr int repeatForEver = -1;

    FramePlayback() = default;
    FramePlayback(int first, int last, int repeat);

    int frame() const { return frame_; }
    bool running() const { return running_; }
    // Moves to the next frame; at the end of the last run the play stops on `last`.
    void advance();
    // Stops on the frame shown.
    void stop() { running_ = false; }

private:
    bool onLastFrameOfLastRun() const { return frame_ == last_ && runsLeft_ == 1; }

    int first_ = 0, last_ = 0, runsLeft_ = 0;
    int frame_ = 0;
    bool running_ = false;
};

// An animation clip on a dialog. It paints nothing but the frame, so the clip's
// transparent pixels show the dialog beneath. GUI thread only.
class AnimationControl : public QWidget {
public:
    static constexpr int lastFrame = 0xFFFF;  // as `last` of play: the clip's last frame

    explicit AnimationControl(QWidget* parent);

    // Takes the clip and its frame size and shows its first frame; false when there
    // is no such clip, which leaves the control empty.
    bool open(std::uint32_t clipId);
    // Plays the frames first..last (cut to the clip's last) at the clip's rate, the
    // run `repeat` times or, with FramePlayback::repeatForEver, until stopped. The
    // first frame shows at once. False, and nothing changes, for frames the clip lacks.
    bool play(int first, int last, int repeat);
    // Stops on the frame shown.
    void stop();

    int frame() const { return playback_.frame(); }
    bool playing() const { return playback_.running(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void nextFrame();

    AnimationClip clip_;
    FramePlayback playback_;
    QTimer timer_;
};
