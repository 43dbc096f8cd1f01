// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/how_to_play_dialog.h"

#include "platform/window.h"
#include "ui/about_dialog.h"
#include "ui/dialog.h"
#include "ui/trans_pic_control.h"

#include <QLabel>

namespace {

// The field between its captions, each caption as tall as its words need in the
// user's language, the field centred under the first.
void layOutRulesPicture(Dialog& dialog)
{
    auto* picture = dialog.item<TransPicControl>(itemRulesPicture);
    auto* turns = dialog.item<QLabel>(itemRulesTurnsCaption);
    auto* kick = dialog.item<QLabel>(itemRulesKickCaption);
    if (!picture || !turns || !kick) return;
    picture->TransPicControlProc({msgSetPicture, 0, bitmapFieldRules});
    const int left = turns->x(), width = turns->width();
    turns->setGeometry(left, turns->y(), width, turns->heightForWidth(width));
    picture->move(left + (width - picture->width()) / 2, turns->y() + turns->height());
    kick->setGeometry(left, picture->y() + picture->height(), width, kick->heightForWidth(width));
}

} // namespace

bool HowToPlayDialogProc(Dialog& dialog, const Message& message)
{
    if (message.id == msgInitDialog) layOutRulesPicture(dialog);
    return AboutDialogProc(dialog, message);
}

int RunHowToPlayDialog(Window& owner) { return DialogBox(dialogHowToPlay, owner.frameWidget(), HowToPlayDialogProc); }
