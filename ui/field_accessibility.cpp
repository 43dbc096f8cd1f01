// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/field_accessibility.h"

#include "platform/window.h"
#include "ui/accessible_role.h"
#include "ui/resources.h"

#include <QWidget>

// Gives the window's frame and its client widget their accessible roles, makes the client widget
// focusable and named, and keeps its description up to date.
void makeFieldAccessible(Window& window)
{
    setAccessibleRole(window.frameWidget(), QAccessible::Window);
    QWidget* field = window.clientWidget();
    setAccessibleRole(field, QAccessible::Canvas);
    field->setFocusPolicy(Qt::StrongFocus);
    field->setAccessibleName(loadText(textFieldName));
}

void setFieldDescription(Window& window, const QString& description)
{
    QWidget* field = window.clientWidget();
    // Setting the same text again stops here, so that a screen reader is not told of a change.
    if (field->accessibleDescription() == description) return;
    // Qt tells assistive technology of the change (DescriptionChanged).
    field->setAccessibleDescription(description);
}
