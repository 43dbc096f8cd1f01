// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Started with a German desktop's LANG and LANGUAGE (set for this program by
// its CMakeLists): the translations the program installs from the system's
// locale make its menus, its texts and Qt's own buttons German.
#include "ui/translations.h"

#include "platform/window.h"
#include "ui/menu_and_texts.h"
#include "ui/resources.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(GermanStart, MenusTextsAndQtsOwnButtonsAreGerman)
{
    const Translations translations(QLocale::system());
    Window window{defaultProcedure};
    LoadMenuAndTexts(window);
    const auto* bar = window.frameWidget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (const QAction* popup : bar->actions()) titles << popup->text();
    EXPECT_EQ(titles.join(' ').toStdString(), "&Datei &Spiel &Ansicht &Hilfe");

    EXPECT_EQ(loadText(textStatusStepsLeft, 1).toStdString(), "Dein Zug: noch 1 Schritt");
    EXPECT_EQ(loadText(textStatusStepsLeft, 3).toStdString(), "Dein Zug: noch 3 Schritte");
    EXPECT_EQ(sharedTexts.restart.toStdString(), "Das Spiel neu beginnen?");

    QMessageBox box(QMessageBox::Question, loadText(textTitle), sharedTexts.restart, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), "&Ja");
    EXPECT_EQ(box.button(QMessageBox::No)->text().toStdString(), "&Nein");
}

} // namespace
