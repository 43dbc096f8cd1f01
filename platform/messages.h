// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

// The messages a window procedure receives. The numbers are the program's own and
// stay within one process: none goes on the wire.
using MessageId = std::uint32_t;

constexpr MessageId msgDestroy = 0x0002;
// The client area has a new size: width and height packed as a position in lParam.
constexpr MessageId msgSize = 0x0005;
constexpr MessageId msgClose = 0x0010;
constexpr MessageId msgPaint = 0x000F;
constexpr MessageId msgCommand = 0x0111;
constexpr MessageId msgMouseMove = 0x0200;
constexpr MessageId msgLeftButtonDown = 0x0201;
constexpr MessageId msgLeftButtonDoubleClick = 0x0203;
constexpr MessageId msgRightButtonDown = 0x0204;
constexpr MessageId msgRightButtonDoubleClick = 0x0206;
constexpr MessageId msgUser = 0x0400;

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
