// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/how_to_play_dialog.h"

#include "tests/support/modal_dialog.h"
#include "platform/window.h"
#include "ui/dialog.h"
#include "ui/trans_pic_control.h"
#include "ui/translations.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A plain window with the default procedure stands in as owner, so the dialog is tested without a
// game or a main window. It is shown before each test body runs.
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
// whole, the picture is shown at its size beside them between its two
// captions, and Close closes.
TEST_F(HowToPlay, TheRulesAndTheControlsBesideThePictureOfTheField)
{
    // Set up before the dialog is run: the run at the end of the test blocks until the dialog
    // closes, so every check has to happen in this callback.
    whenDialogShown([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "How to play");
        auto* picture = dialog.findChild<TransPicControl*>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->TransPicControlProc({msgPictureWidth}), 330);
        EXPECT_EQ(picture->TransPicControlProc({msgPictureHeight}), 350);
        const QLabel *text = nullptr, *turns = nullptr, *kick = nullptr;
        // The labels are told apart by their opening English words; rewording one of these texts
        // means changing its prefix here too.
        for (auto* label : dialog.findChildren<QLabel*>()) {
            if (label->text().startsWith("The rules")) text = label;
            if (label->text().startsWith("Two turns of three steps")) turns = label;
            if (label->text().startsWith("A penalty kick being aimed")) kick = label;
        }
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(turns && kick) << "the captions of the picture";
        for (const QLabel* caption : {turns, kick}) {
            // heightForWidth gives the height the wrapped words need at the label's present width;
            // more than the label has means lines are lost.
            EXPECT_LE(caption->heightForWidth(caption->width()), caption->height()) << "a caption is cut off";
            EXPECT_FALSE(caption->geometry().intersects(picture->geometry()));
            EXPECT_FALSE(caption->geometry().intersects(text->geometry()));
            // QRect::center rounds to whole pixels: from x = 10, a width of 330 has its centre at
            // 174 and one of 331 at 175, hence the tolerance of 1.
            EXPECT_LE(std::abs(caption->geometry().center().x() - picture->geometry().center().x()), 1);
        }
        EXPECT_LE(turns->geometry().bottom(), picture->y()) << "the turns' caption above the picture";
        EXPECT_GE(kick->y(), picture->geometry().bottom()) << "the kick's caption below it";
        // QRect::bottom is the last row inside, y + height - 1, so a difference of 1 means
        // touching: a picture at y = 40, 350 high, ends at row 389 and its lower caption starts at
        // 390. A difference of 0 would share a row, which the intersection check above refuses.
        EXPECT_LE(picture->y() - turns->geometry().bottom(), 1) << "the caption close to what it tells of";
        EXPECT_LE(kick->y() - picture->geometry().bottom(), 1);
        for (const char* topic : {"three steps", "penalty kick", "top goal", "right-click", "Backspace", "Ctrl+Z",
                                  "Ctrl+Shift+Z", "H: hint", "F1", "Ctrl+Q", "Enter or Space"})
            EXPECT_TRUE(text->text().contains(topic)) << topic;
        EXPECT_LE(text->heightForWidth(text->width()), text->height()) << "the text is cut off";
        auto* close = dialog.findChild<QPushButton*>();
        ASSERT_NE(close, nullptr);
        // Direct children only, because geometry() is relative to the parent and just theirs is in
        // the coordinates of dialog.rect().
        for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(dialog.rect().contains(control->geometry()))
                << control->metaObject()->className() << " " << control->geometry().width() << "x"
                << control->geometry().height() << " in " << dialog.width() << "x" << dialog.height();
        EXPECT_FALSE(picture->geometry().intersects(text->geometry()));
        EXPECT_FALSE(close->geometry().intersects(text->geometry()));
        EXPECT_FALSE(close->geometry().intersects(picture->geometry()));
        // save returns false when the file can't be written, so the picture directory must exist
        // for the test to pass.
        EXPECT_TRUE(dialog.grab().save(QUILLET_PICTURE_DIR "/how-to-play.png"));
        // Last, since the click ends the run that the test is waiting in.
        close->click();
    });
    EXPECT_EQ(RunHowToPlayDialog(owner), commandOk);
}

// In each language the captions, as tall as their words, keep to the column of
// the picture, above the Close button, and the dialog holds them.
TEST(HowToPlayTranslated, TheCaptionsFitInEachLanguage)
{
    for (const char* language : {"de", "fr", "pl", "cs", "es"}) {
        // Made before the dialog, whose texts depend on it, and destroyed after it, once per
        // language.
        const Translations translations{QLocale(QString::fromLatin1(language))};
        Dialog dialog(*findDialogTemplate(dialogHowToPlay), nullptr, HowToPlayDialogProc);
        // The dialog is neither shown nor run here, so the test passes the init message itself
        // before measuring.
        HowToPlayDialogProc(dialog, {msgInitDialog});
        const auto* picture = dialog.item<TransPicControl>(itemRulesPicture);
        const auto* close = dialog.findChild<QPushButton*>();
        ASSERT_TRUE(picture && close) << language;
        for (const std::int32_t id : {itemRulesTurnsCaption, itemRulesKickCaption}) {
            const auto* caption = dialog.item<QLabel>(id);
            ASSERT_NE(caption, nullptr) << language;
            // Text left in English could fit and pass the checks below without testing the
            // translation.
            EXPECT_FALSE(caption->text().startsWith("Two turns") || caption->text().startsWith("A penalty kick"))
                << language << ": not translated";
            EXPECT_LE(caption->heightForWidth(caption->width()), caption->height()) << language;
            EXPECT_TRUE(dialog.rect().contains(caption->geometry())) << language;
            EXPECT_FALSE(caption->geometry().intersects(picture->geometry())) << language;
            // Stricter than not intersecting: the caption must end above the button's first row
            // even if they stand in different columns.
            EXPECT_LT(caption->geometry().bottom(), close->y()) << language;
        }
    }
}

} // namespace
