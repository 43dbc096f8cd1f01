// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_dialog.h"

#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/dialog.h"

// Runs the About box: RunAboutDialog opens the template with this procedure, which turns either
// closing command into the dialog's result.
bool AboutDialogProc(Dialog& dialog, const Message& message)
{
    switch (message.id) {
    case msgInitDialog:
        CenterOnOwner(&dialog, dialog.parentWidget());
        return true;
    case msgCommand: {
        const std::uint32_t command = lowWord(message.wParam);
        // Other commands count as unhandled and leave the dialog open.
        if (command != commandOk && command != commandCancel) return false;
        dialog.end(static_cast<int>(command));
        return true;
    }
    default:
        return false;
    }
}

int RunAboutDialog(Window& owner) { return DialogBox(dialogAbout, owner.frameWidget(), AboutDialogProc); }
