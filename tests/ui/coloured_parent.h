// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QPalette>
#include <QWidget>

// A parent filled with a colour that no picture or clip of the program uses, so
// that a test sees exactly which pixels a control leaves to what is beneath it.
struct ColouredParent : QWidget {
    static constexpr QRgb beneath = 0xFFC828A0;  // 200, 40, 160

    explicit ColouredParent(QSize size)
    {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor::fromRgb(beneath));
        setPalette(palette);
        setAutoFillBackground(true);
        setFixedSize(size);
    }
};
