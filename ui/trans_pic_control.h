// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/messages.h"

#include <QImage>
#include <QWidget>

// Its messages are msgSetPicture, msgPictureWidth and msgPictureHeight.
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
