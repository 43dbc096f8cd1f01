// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/trans_pic_control.h"

#include "ui/resources.h"

#include <QPainter>

namespace {

// Runs a picture control through messages: setting a picture loads a bitmap, clears its white
// pixels and keeps the result in picture_, which the size messages report and paintEvent draws.
// Only exact white is cleared, so a pixel of 255, 255, 254 stays visible.
QImage withWhiteTransparent(const QImage& bitmap)
{
    QImage picture = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == qRgb(255, 255, 255)) line[x] = qRgba(0, 0, 0, 0);
    }
    return picture;
}

} // namespace

TransPicControl::TransPicControl(QWidget* parent) : QWidget(parent) {}

MessageResult TransPicControl::TransPicControlProc(const Message& message)
{
    switch (message.id) {
    case msgSetPicture: {
        const QImage bitmap = loadBitmap(lowWord(static_cast<std::uintptr_t>(message.lParam)));
        picture_ = bitmap.isNull() ? QImage() : withWhiteTransparent(bitmap);
        // Asked for before the failure check, so that a failed load also wipes the old picture;
        // the control's size and visibility then stay as they were.
        update();
        if (picture_.isNull()) return false;
        resize(picture_.size());
        show();
        return true;
    }
    case msgPictureWidth: return picture_.width();
    case msgPictureHeight: return picture_.height();
    default: return 0;
    }
}

void TransPicControl::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
