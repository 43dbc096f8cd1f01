// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

// Every message a window procedure receives, in one list. The numbers are the
// program's own and stay within one process: none goes on the wire. A type of its
// own, so that a command number, or any other number, is no message id; the
// command numbers are in platform/commands.h.
enum class MessageId : std::uint32_t {};

constexpr MessageId msgDestroy{0x0002};
// The client area has a new size: width and height packed as a position in lParam.
constexpr MessageId msgSize{0x0005};
constexpr MessageId msgClose{0x0010};
constexpr MessageId msgPaint{0x000F};
// A key press on the main window, for its procedure: wParam the Qt::Key, lParam
// the keyboard modifiers.
constexpr MessageId msgKeyDown{0x0100};
// Sent to a dialog's procedure once, when its controls are made and before the
// dialog is seen.
constexpr MessageId msgInitDialog{0x0110};
// A menu item, an accelerator or a dialog's button: the command number in the
// low word of wParam.
constexpr MessageId msgCommand{0x0111};
// Sent to the window before one of its menus opens, so that it can enable the
// items that can be chosen now.
constexpr MessageId msgInitMenu{0x0116};
constexpr MessageId msgMouseMove{0x0200};
constexpr MessageId msgLeftButtonDown{0x0201};
constexpr MessageId msgLeftButtonDoubleClick{0x0203};
constexpr MessageId msgRightButtonDown{0x0204};
constexpr MessageId msgRightButtonDoubleClick{0x0206};

// From msgUser on, each message means what the one procedure that receives it
// says: the same number is one message to the main window and another to a
// picture control.
constexpr MessageId msgUser{0x0400};

// The main window's.
// Wakes the main window for the next task posted to the game's loop.
constexpr MessageId msgTask{0x0400};
// The hint asked for can be shown.
constexpr MessageId msgHintReady{0x0410};

// A picture control's (TransPicControl).
// lParam low word: a bitmap id; result 1 when it is shown.
constexpr MessageId msgSetPicture{0x0400};
constexpr MessageId msgPictureWidth{0x0401};
constexpr MessageId msgPictureHeight{0x0402};

using MessageResult = std::intptr_t;

struct Message {
    MessageId id;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    friend bool operator==(const Message&, const Message&) = default;
};

// A pointer position travels as two 16-bit halves of lParam: x low, y high.
constexpr std::intptr_t packPosition(std::int32_t x, std::int32_t y)
{
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16 |
                                      (static_cast<std::uint32_t>(x) & 0xFFFFu));
}
constexpr std::int32_t positionX(std::intptr_t lParam) { return static_cast<std::int16_t>(lParam & 0xFFFF); }
constexpr std::int32_t positionY(std::intptr_t lParam) { return static_cast<std::int16_t>((lParam >> 16) & 0xFFFF); }

constexpr std::uint32_t lowWord(std::uintptr_t value) { return static_cast<std::uint32_t>(value & 0xFFFF); }
constexpr std::uint32_t highWord(std::uintptr_t value) { return static_cast<std::uint32_t>((value >> 16) & 0xFFFF); }
