// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program on a virtual X display, waits for the reveal to end and
// checks the screen: the field's background, both goal strips and the ball on
// the centre point (or the start-up game's first notice over it). QUILLET_PROGRAM and QUILLET_SCREENSHOT in the environment
// name another program (the installed one of the package test) and picture.
#include "tests/support/child_process.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quillet::testing::Child;

const QRgb background = qRgb(245, 255, 235), goal = qRgb(180, 180, 0), ball = qRgb(242, 53, 115);

// Xvfb on the first free display; it writes the display's number to the pipe.
struct VirtualDisplay {
    int pipeFds[2] = {-1, -1};
    std::unique_ptr<Child> server;
    std::string name;

    VirtualDisplay()
    {
        if (pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addclose(&files, pipeFds[0]);
        server = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", "-nolisten", "unix"},
            std::vector<std::string>{}, &files);
        posix_spawn_file_actions_destroy(&files);
        close(pipeFds[1]);
        // The number and its line end come in two writes; the pipe stays open
        // until the server has ended, since a write to a closed pipe kills it.
        std::string digits;
        pollfd ready{pipeFds[0], POLLIN, 0};
        char c = 0;
        while (digits.find('\n') == std::string::npos && poll(&ready, 1, 10000) == 1 && read(pipeFds[0], &c, 1) == 1)
            digits += c;
        if (digits.find('\n') != std::string::npos) name = ':' + digits.substr(0, digits.find('\n'));
    }
    ~VirtualDisplay()
    {
        server.reset();
        close(pipeFds[0]);
    }
};

std::string fromEnvironment(const char* name, const char* otherwise)
{
    const char* given = std::getenv(name);
    return given && *given ? given : otherwise;
}

QImage screenshot(const std::string& display, const std::string& file)
{
    const std::string command = "xwd -root -silent -display " + display + " | convert xwd:- png:" + file;
    if (std::system(command.c_str()) != 0) return {};
    return QImage(QString::fromStdString(file));
}

// The field's client area: the bounding box of the background colour.
QRect fieldArea(const QImage& shot)
{
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == background) box |= QRect(x, y, 1, 1);
    return box;
}

bool showsTheField(const QImage& shot, QString& why)
{
    if (shot.isNull()) return why = "no screenshot", false;
    const QRect area = fieldArea(shot);
    const int c = area.width() / 22;
    if (c < 4 || area.height() / 30 != c) return why = "no field of 22 by 30 cells", false;
    auto is = [&](int x, int y, QRgb colour) { return shot.pixel(area.left() + x, area.top() + y) == colour; };
    if (!is(c / 2, c / 2, background)) return why = "no background", false;
    if (!is(11 * c, 1, goal) || !is(11 * c, 30 * c - 2, goal)) return why = "no goal strips", false;
    // Start-up lays out a game: the ball is on the centre point, unless the box
    // that says who begins lies over it.
    const QRgb centre = shot.pixel(area.left() + 11 * c, area.top() + 15 * c);
    const bool fieldColour = centre == background || centre == goal || qGray(centre) == 0;
    if (centre != ball && fieldColour) return why = "no ball on the centre point", false;
    // Before the reveal has shown it, a tile of the window is black all over.
    const int tile = (area.width() + 69) / 70;
    for (int top = 0; top < area.height(); top += tile)
        for (int left = 0; left < area.width(); left += tile) {
            bool shown = false;
            for (int y = top; y < std::min(top + tile, area.height()) && !shown; ++y)
                for (int x = left; x < std::min(left + tile, area.width()) && !shown; ++x)
                    shown = !is(x, y, qRgb(0, 0, 0));
            if (!shown) return why = "the reveal has not ended", false;
        }
    return true;
}

TEST(Smoke, TheProgramShowsTheFieldOnARealDisplay)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
    // On a real display Qt and the X libraries run code of their own that a
    // sanitizer build would blame: threads (D-Bus) whose memory traffic it cannot
    // follow, and a keymap read of the X keyboard library. Only our code is watched.
    auto options = [](const char* name, const std::string& more) {
        const char* given = std::getenv(name);
        return std::string(name) + "=" + (given ? given : "") + ":" + more;
    };
    Child game({fromEnvironment("QUILLET_PROGRAM", QUILLET_PROGRAM)},
               {"DISPLAY=" + display.name, "QT_QPA_PLATFORM=xcb",
                options("TSAN_OPTIONS", "ignore_noninstrumented_modules=1"),
                options("ASAN_OPTIONS", "suppressions=" ASAN_SUPPRESSIONS)},
               nullptr);
    ASSERT_TRUE(game.started());

    const std::string file = fromEnvironment("QUILLET_SCREENSHOT", SCREENSHOT_FILE);
    QString why = "not looked at yet";
    QImage shot;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline && game.running()) {
        shot = screenshot(display.name, file);
        if (showsTheField(shot, why)) break;
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(game.running()) << "the program ended by itself";
    EXPECT_TRUE(showsTheField(shot, why)) << why.toStdString();
}

} // namespace
