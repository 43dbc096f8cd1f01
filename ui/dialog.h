// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/message_port.h"
#include "platform/messages.h"
#include "ui/resources.h"

#include <QDialog>
#include <QRect>

#include <functional>
#include <map>
#include <vector>

class QFont;

class Dialog;
// Returns whether it handled the message.
using DialogProcedure = std::function<bool(Dialog&, const Message&)>;

// Pixels for four horizontal and for eight vertical dialog units: the font's
// average character width and its height.
struct DialogBaseUnits {
    std::int32_t x, y;
};
DialogBaseUnits baseUnitsOf(const QFont& font);
// Each value is scaled and rounded on its own, half away from zero.
QRect toPixels(const DialogUnits& rect, DialogBaseUnits base);

// The font that dialog templates are laid out in: the desktop's sans-serif.
QFont dialogFont(int pointSize);

// A dialog built from a template. Its procedure gets msgInitDialog, then
// msgCommand with the id of each button pressed, and the messages posted to the
// dialog's handle; Enter presses the default button, and Escape and the close
// box give commandCancel. The dialog stays open until the procedure ends it,
// which it may do in msgInitDialog already: the dialog is then never seen.
class Dialog : public QDialog {
public:
    Dialog(const DialogTemplate& layout, QWidget* owner, DialogProcedure procedure);
    // Shows the dialog modally and returns what the procedure ended it with.
    int run();
    // Closes the dialog and drops what is posted to it from now on.
    void end(int result);
    void reject() override;

    // Posts to the dialog from any thread while it is open.
    WindowHandle handle() const { return port_.handle(); }
    // The control with this id in the template, or null.
    QWidget* item(std::int32_t id) const;
    template <class Control>
    Control* item(std::int32_t id) const
    {
        return dynamic_cast<Control*>(item(id));
    }
    // The text of an edit field (setting it shows its beginning) or of a text.
    void setItemText(std::int32_t id, const QString& text);
    QString itemText(std::int32_t id) const;

private:
    QWidget* addControl(const DialogControl& control);
    void giveMnemonicsTheirControls(const DialogTemplate& layout);
    void layOut(const DialogTemplate& layout);
    void place(const DialogTemplate& layout, DialogBaseUnits base);
    bool textsFit() const;
    void command(int id);

    DialogProcedure procedure_;
    bool ended_ = false;
    std::map<std::int32_t, QWidget*> items_;
    std::vector<QWidget*> controls_;  // in template order
    MessagePort port_;
};

// Runs the dialog with this template modally over the owner and returns what its
// procedure ended it with, or -1 when there is no such template.
int DialogBox(std::uint32_t templateId, QWidget* owner, DialogProcedure procedure);
