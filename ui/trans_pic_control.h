// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/messages.h"

#include <QImage>
#include <QWidget>

// The messages of the picture control.
constexpr MessageId msgSetPicture = msgUser;  // lParam low word: a bitmap id; result 1 when it is shown
constexpr MessageId msgPictureWidth = msgUser + 1;
constexpr MessageId msgPictureHeight = msgUser + 2;

// A picture on a dialog in which white is transparent: the control paints no
// background of its own, so where the picture is white, and everywhere while it
// has none, the dialog beneath shows.
class TransPicControl : public QWidget {
public:
    explicit TransPicControl(QWidget* parent);

    // Setting a picture sizes the control to it and shows the control. A bitmap
    // that cannot be loaded leaves no picture, and 0 as width and height.
    MessageResult TransPicControlProc(const Message& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;  // white made transparent; null when there is none
};
