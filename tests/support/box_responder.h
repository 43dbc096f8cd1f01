// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tests answer the program's message boxes instead of a person: each box, once it
// is on the screen, is put to the responder from within the box's own loop, and
// the responder's answer presses that button. Nothing of it is in the program:
// the boxes are found as they are shown, through Qt.
#include "platform/message_box.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

// A box as it is shown.
struct BoxRequest {
    QString text;
    QString title;           // as shown in the title bar
    std::uint32_t flags;     // the button set and icon it shows, as CenteredMessageBox takes them
    QRect boxRect;           // outer rectangles in screen pixels
    QRect ownerRect;
};
// boxClosed leaves the box open, as a person who has not answered yet.
using BoxResponder = std::function<int(const BoxRequest&)>;
// An empty responder leaves boxes to the user. GUI thread, with a QApplication.
void setBoxResponder(BoxResponder responder);
