// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/field_accessibility.h"

#include "platform/window.h"
#include "ui/resources.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const frameName = "quillet-main-window";
const char* const fieldName = "quillet-field";

// The window's widgets are plain QWidgets, which Qt would tell as fillers; the
// names set here pick them out.
QAccessibleInterface* accessibleOf(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (widget->objectName() == QLatin1String(fieldName)) return new QAccessibleWidget(widget, QAccessible::Canvas);
    if (widget->objectName() == QLatin1String(frameName)) return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void makeFieldAccessible(Window& window)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    (void)installed;
    window.frameWidget()->setObjectName(frameName);
    QWidget* field = window.clientWidget();
    field->setObjectName(fieldName);
    field->setFocusPolicy(Qt::StrongFocus);
    field->setAccessibleName(loadText(textFieldName));
}

void setFieldDescription(Window& window, const QString& description)
{
    QWidget* field = window.clientWidget();
    if (field->accessibleDescription() == description) return;
    field->setAccessibleDescription(description);
}
