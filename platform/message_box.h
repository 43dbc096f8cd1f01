// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;
class Window;

// Buttons and icons of a message box; the values are the program's own and
// combine by or-ing one button set with one icon.
constexpr std::uint32_t boxOk = 0x00;
constexpr std::uint32_t boxYesNo = 0x04;
constexpr std::uint32_t boxIconError = 0x10;
constexpr std::uint32_t boxIconQuestion = 0x20;
constexpr std::uint32_t boxIconExclamation = 0x30;
constexpr std::uint32_t boxIconInformation = 0x40;

// What a box returns: the button pressed, or boxClosed when it was closed
// without one.
constexpr int boxClosed = 0;
constexpr int boxAnsweredOk = 1;
constexpr int boxAnsweredYes = 6;
constexpr int boxAnsweredNo = 7;

// GUI thread: a modal box centred over its owner window, with a loop of its own
// until it is answered. An absent caption shows the program's name (the
// application name); an empty one shows an empty title.
int CenteredMessageBox(Window* owner, const QString& text, const std::optional<QString>& caption,
                       std::uint32_t flags);
// GUI thread: the same box, as modal, but opened without a loop of its own:
// answered gets the answer once it is given, never once the owner is gone.
void OpenCenteredMessageBox(Window* owner, const QString& text, const std::optional<QString>& caption,
                            std::uint32_t flags, std::function<void(int answer)> answered);
// The same over a dialog, on the GUI thread.
int CenteredMessageBox(QWidget& owner, const QString& text, const std::optional<QString>& caption,
                       std::uint32_t flags);

// Moves a window so that its centre lies over the centre of the owner.
void CenterOnOwner(QWidget* window, QWidget* owner);

