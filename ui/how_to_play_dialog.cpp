// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/how_to_play_dialog.h"

#include "platform/window.h"
#include "ui/about_dialog.h"
#include "ui/dialog.h"
#include "ui/trans_pic_control.h"

// Puts the rules picture into its control when the dialog is initialised, then hands every
// message, that one included, to the About dialog's procedure, whose result is the answer for both
// dialogs.
bool HowToPlayDialogProc(Dialog& dialog, const Message& message)
{
    if (message.id == msgInitDialog)
        if (auto* picture = dialog.item<TransPicControl>(itemRulesPicture))
            picture->TransPicControlProc({msgSetPicture, 0, bitmapFieldRules});
    return AboutDialogProc(dialog, message);
}

int RunHowToPlayDialog(Window& owner) { return DialogBox(dialogHowToPlay, owner.frameWidget(), HowToPlayDialogProc); }
