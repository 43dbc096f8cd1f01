// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/window.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// Of the reveal's 11-pixel tiles of a window's picture that a grab of the screen
// covers, how many it shows and how many it covers. Before the reveal the screen
// is black all over, and every tile of the field has other colours inside. (The
// offscreen screen grabs as many device pixels as the window has logical ones, so
// at a ratio above 1 only the top left part of the field is looked at.)
struct TilesSeen {
    int shown = 0, covered = 0;
    bool whole() const { return shown == covered; }
};

inline TilesSeen tilesOnScreen(const Window& window)
{
    QWidget* client = window.clientWidget();
    const QImage screen = client->screen()->grabWindow(window.frameWidget()->winId()).toImage();
    const double ratio = client->devicePixelRatioF();
    const QPoint corner = client->mapTo(window.frameWidget(), window.pictureOrigin());
    const QSize picture = window.pictureSize();
    constexpr int tile = 11;
    TilesSeen seen;
    for (int top = 0; top < picture.height(); top += tile)
        for (int left = 0; left < picture.width(); left += tile) {
            const QRectF logical(corner.x() + left, corner.y() + top, std::min(tile, picture.width() - left),
                                 std::min(tile, picture.height() - top));
            const QRect inside =
                QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect().adjusted(2, 2, -2, -2);
            if (!screen.rect().contains(inside)) continue;
            ++seen.covered;
            bool coloured = false;
            for (int y = inside.top(); y <= inside.bottom() && !coloured; ++y)
                for (int x = inside.left(); x <= inside.right() && !coloured; ++x)
                    coloured = qGray(screen.pixel(x, y)) != 0;
            seen.shown += coloured;
        }
    return seen;
}
