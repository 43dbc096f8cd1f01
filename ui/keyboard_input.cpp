// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keyboard_input.h"

#include "game/session.h"
#include "platform/window.h"
#include "ui/field_input.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// Turns key presses into steps, step-backs, aims and kicks. An event filter on the window's frame
// sends a press on as msgKeyDown and swallows it when the answer is not 0; OnKeyDown gives that
// answer. A direction is looked up in the table below, and whether a kick is due decides if it
// means a step or an aim.
struct KeyDirection {
    int key;
    Direction direction;
};
// Laid out as the keys lie: up and left first, down and right last.
const KeyDirection keyDirections[] = {
    {Qt::Key_7, 0}, {Qt::Key_Home, 0},     {Qt::Key_Q, 0}, {Qt::Key_8, 1}, {Qt::Key_Up, 1},       {Qt::Key_W, 1},
    {Qt::Key_9, 2}, {Qt::Key_PageUp, 2},   {Qt::Key_E, 2}, {Qt::Key_4, 3}, {Qt::Key_Left, 3},     {Qt::Key_A, 3},
    {Qt::Key_6, 5}, {Qt::Key_Right, 5},    {Qt::Key_D, 5}, {Qt::Key_1, 6}, {Qt::Key_End, 6},      {Qt::Key_Z, 6},
    {Qt::Key_2, 7}, {Qt::Key_Down, 7},     {Qt::Key_X, 7}, {Qt::Key_3, 8}, {Qt::Key_PageDown, 8}, {Qt::Key_C, 8},
};

// Qt marks keys of the numeric keypad with KeypadModifier, so that one is masked out; Shift, Ctrl
// or Alt still rule a key out.
bool alone(Qt::KeyboardModifiers modifiers) { return (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier; }

const char* const filterName = "key presses";

class KeyPressForwarder : public QObject {
public:
    explicit KeyPressForwarder(Window& window) : QObject(window.frameWidget()), window_(window)
    {
        // The name is how forwardKeyPresses finds this filter again; the frame is its parent and
        // deletes it.
        setObjectName(filterName);
        window.frameWidget()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // True ends the event here, false lets the frame go on with it. The modifiers travel as an
        // integer in lParam and are unpacked by the window's procedure.
        return window_.send({msgKeyDown, static_cast<std::uintptr_t>(key.key()),
                             static_cast<std::intptr_t>(key.modifiers().toInt())}) != 0;
    }

private:
    Window& window_;
};

} // namespace

std::optional<Direction> directionOfKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!alone(modifiers)) return std::nullopt;
    const auto found = std::find_if(std::begin(keyDirections), std::end(keyDirections),
                                    [key](const KeyDirection& k) { return k.key == key; });
    if (found == std::end(keyDirections)) return std::nullopt;
    return found->direction;
}

void forwardKeyPresses(Window& window)
{
    // A filter from an earlier call goes first, or a press answered with 0 would be sent twice. On
    // the first call nothing is found, and deleting null does nothing.
    delete window.frameWidget()->findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly);
    new KeyPressForwarder(window);
}

// The result tells the forwarder whether the key was the field's: 1 when it was,
// so that no accelerator sees it as well.
MessageResult KeyboardInput::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const Field* field = session_.field();
    if (field == nullptr || !alone(modifiers)) return 0;
    // Tested before the kick, so it takes a step back while a kick is due as well.
    if (key == Qt::Key_Backspace) {
        input_.takeBackStep();
        return 1;
    }
    // With no kick due these keys fall through to the table, which lacks them, and are answered
    // with 0.
    if (session_.penaltyPending() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        input_.kickWhereAimed();
        return 1;
    }
    const std::optional<Direction> direction = directionOfKey(key, modifiers);
    if (!direction) return 0;
    if (session_.penaltyPending())
        aim(*direction);
    else
        input_.stepTo({field->x + dxOf(*direction), field->y + dyOf(*direction)});
    return 1;
}

// The farthest kick target that way; a way without one leaves the aim as it is.
void KeyboardInput::aim(Direction direction)
{
    const Field& field = *session_.field();
    // Counts down, so the first target met is the farthest: with targets at lengths 2 and 4, the
    // aim goes to 4.
    for (std::int32_t length = longestKick; length > 0; --length) {
        const FieldPoint target{field.x + length * dxOf(direction), field.y + length * dyOf(direction)};
        if (!field.isPenaltyTarget(target.x, target.y)) continue;
        input_.aimAt(target);
        return;
    }
}
