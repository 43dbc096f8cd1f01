// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/how_to_play_dialog.h"

#include "tests/support/modal_dialog.h"
#include "platform/window.h"
#include "ui/dialog.h"
#include "ui/trans_pic_control.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct HowToPlay : testing::Test {
    Window owner{defaultProcedure};
    HowToPlay()
    {
        owner.setClientSize(900, 700);
        owner.moveTo(20, 20);
        owner.show();
    }
};

// The picture is for people to look at (and for the README); what can be
// measured is checked here: the rules and the controls are all there and
// whole, the picture is shown at its size beside them, and Close closes.
TEST_F(HowToPlay, TheRulesAndTheControlsBesideThePictureOfTheField)
{
    whenDialogShown([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "How to play");
        auto* picture = dialog.findChild<TransPicControl*>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->TransPicControlProc({msgPictureWidth}), 330);
        EXPECT_EQ(picture->TransPicControlProc({msgPictureHeight}), 430);
        const QLabel* text = nullptr;
        for (auto* label : dialog.findChildren<QLabel*>())
            if (label->text().startsWith("The rules")) text = label;
        ASSERT_NE(text, nullptr);
        for (const char* topic : {"three steps", "penalty kick", "top goal", "right-click", "Backspace", "Ctrl+Z",
                                  "Ctrl+Shift+Z", "H: hint", "F1", "Ctrl+Q", "Enter or Space"})
            EXPECT_TRUE(text->text().contains(topic)) << topic;
        EXPECT_LE(text->heightForWidth(text->width()), text->height()) << "the text is cut off";
        auto* close = dialog.findChild<QPushButton*>();
        ASSERT_NE(close, nullptr);
        for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(dialog.rect().contains(control->geometry()))
                << control->metaObject()->className() << " " << control->geometry().width() << "x"
                << control->geometry().height() << " in " << dialog.width() << "x" << dialog.height();
        EXPECT_FALSE(picture->geometry().intersects(text->geometry()));
        EXPECT_FALSE(close->geometry().intersects(text->geometry()));
        EXPECT_FALSE(close->geometry().intersects(picture->geometry()));
        EXPECT_TRUE(dialog.grab().save(QUILLET_PICTURE_DIR "/how-to-play.png"));
        close->click();
    });
    EXPECT_EQ(RunHowToPlayDialog(owner), commandOk);
}

} // namespace
