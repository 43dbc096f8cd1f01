// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quillet-minimal-window [WIDTHxHEIGHT]
//
// The least a Qt Widgets program does to show a window: one top-level widget of
// the given size (default 640x480), filled with one colour. bench/startup.sh times
// it next to the game, so that the game's start is seen against what Qt itself
// costs on the same machine and display.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

class Filled : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), QColor(245, 255, 235)); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int width = 640, height = 480;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT]\n", argv[0]);
        return 1;
    }
    Filled window;
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}
