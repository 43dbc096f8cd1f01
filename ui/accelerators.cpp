// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accelerators.h"

#include "platform/window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <vector>

namespace {

const char* const filterName = "accelerators";

bool matches(const Accelerator& accelerator, const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (accelerator.kind) {
    case Accelerator::Kind::character:
        // Shift is only how a layout reaches the character, so it does not count.
        return (modifiers & ~Qt::ShiftModifier) == accelerator.modifiers &&
               event.text() == QString::fromUcs4(&accelerator.key, 1);
    case Accelerator::Kind::virtualKey:
        return modifiers == accelerator.modifiers && event.key() == static_cast<int>(accelerator.key);
    }
    return false;
}

// Watches the key presses that reach the window's frame: those sent to it and
// those its children leave unhandled.
class AcceleratorFilter : public QObject {
public:
    AcceleratorFilter(Window& window, std::span<const Accelerator> table)
        : QObject(window.frameWidget()), window_(window), table_(table.begin(), table.end())
    {
        setObjectName(filterName);
        window.frameWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        for (const Accelerator& accelerator : table_) {
            if (!matches(accelerator, key)) continue;
            window_.send({msgCommand, accelerator.command});
            return true;
        }
        return false;
    }

private:
    Window& window_;
    std::vector<Accelerator> table_;
};

} // namespace

void installAccelerators(Window& window, std::span<const Accelerator> table)
{
    delete window.frameWidget()->findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly);
    new AcceleratorFilter(window, table);
}
