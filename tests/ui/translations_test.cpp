// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/translations.h"

#include "platform/window.h"
#include "ui/dialog.h"
#include "ui/menu_and_texts.h"
#include "ui/resources.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Checks the texts a user sees: the English ones against a list written by hand, the "&" keys of
// menus and dialogs for clashes, and the dialogs for texts that do not fit. Each test creates a
// Translations for a locale first and then reads texts through loadText or translatedText, or
// builds a window or dialog that shows them. That object lives for one pass of the language loop
// and is declared before the window or dialog, so it is destroyed after them. Key clashes are
// found by collecting the letters of one menu or dialog and comparing the count with and without
// duplicates.
constexpr int noCount = -1;
// One expected text. The count decides which form of loadText the test calls: noCount takes the
// one without a number, so a text with plural forms needs one row for each form to be checked.
struct EnglishText {
    TextId id;
    int count;  // for a text with plural forms
    const char* text;
};

// Every text of the table as the program showed it before it was translated,
// written out here by hand: a change to the table's English, or a translation
// that reaches the English, shows here.
const EnglishText todaysEnglish[] = {
        {textTitle, noCount, "Quillet"},
        {textYouWin, noCount, "You win!\nTry again?"},
        {textYouWinCaption, noCount, "congratulations"},
        {textYouLose, noCount, "You lose.\nTry again?"},
        {textYouLoseCaption, noCount, ".. nothing but a man"},
        {textYouGoFirst, noCount, "You go first"},
        {textIGoFirst, noCount, "I go first"},
        {textRestart, noCount, "Restart the game?"},
        {textUnableToConnect, noCount, "Unable to connect to specified address"},
        {textPartnerLost, noCount, "Connection to the partner was lost"},
        {textStatusStepsLeft, 1, "Your turn: 1 step left"},
        {textStatusStepsLeft, 2, "Your turn: 2 steps left"},
        {textStatusStepsLeft, 3, "Your turn: 3 steps left"},
        {textStatusYourKick, noCount, "Penalty kick! Click a point six steps away"},
        {textStatusComputerThinking, noCount, "The computer is thinking\u2026"},
        {textStatusComputerMoves, noCount, "The computer moves"},
        {textStatusComputerKicks, noCount, "The computer takes a penalty kick"},
        {textStatusPartnersTurnNamed, noCount, "Your partner's turn (%1)"},
        {textStatusPartnersTurn, noCount, "Your partner's turn"},
        {textStatusPartnerKicks, noCount, "Your partner takes a penalty kick"},
        {textStatusYouScored, noCount, "You scored!"},
        {textStatusComputerScored, noCount, "The computer scored"},
        {textStatusPartnerScored, noCount, "Your partner scored"},
        {textStatusSelfPlayWaiting, noCount, "Self-play: waiting for the other copy"},
        {textStatusSelfPlayOwnMove, noCount, "Self-play: this copy's computer moves"},
        {textStatusSelfPlayOtherMove, noCount, "Self-play: the other copy moves"},
        {textStatusSelfPlayOwnGoal, noCount, "Self-play: this copy scored"},
        {textStatusSelfPlayOtherGoal, noCount, "Self-play: the other copy scored"},
        {textStatusLevel, noCount, "Level: %1"},
        {textStatusScore, noCount, "You %1 : %2 %3"},
        {textStatusSelfPlayScore, noCount, "This copy %1 : %2 other copy"},
        {textComputer, noCount, "Computer"},
        {textPartner, noCount, "Partner"},
        {textLevelBeginner, noCount, "Beginner"},
        {textLevelClassic, noCount, "Classic"},
        {textLevelStrong, noCount, "Strong"},
        {textLevelMaster, noCount, "Master"},
        {textLevelGrandmaster, noCount, "Grandmaster"},
        {textNameNotFound, noCount, "The partner's computer name was not found."},
        {textCallRefused, noCount, "The partner's computer refused the call: the game is not running there, or a firewall blocks it."},
        {textNoRoute, noCount, "There is no route to that address from this computer."},
        {textPortTaken, noCount, "Port 6881 is used by another program on this computer."},
        {textCallingAgain, noCount, "Calling again until the partner answers."},
        {textNoNetworkPartners, noCount, "Partners on the network cannot be listed (no Avahi daemon)."},
        {textCommandLineHelp, noCount,
         "Usage: quillet [-s | -c | --help | --version]\n"
         "Football on paper: three steps a turn, against the computer or a partner.\n"
         "\n"
         "Without an option the game starts against the computer; a partner on another\n"
         "machine is reached from Game > Connect to ..., over TCP port 6881.\n"
         "\n"
         "  -s         self-play server: wait on TCP port 6881 for a copy started with -c;\n"
         "             the two computers then play each other, game after game\n"
         "  -c         self-play client: connect to the copy started with -s on this\n"
         "             machine (127.0.0.1, TCP port 6881)\n"
         "  --help     print this help and exit\n"
         "  --version  print the version and exit\n"
         "\n"
         "Any other command line starts the game as without an option.\n"},
};

// The three locales must give identical texts. EXPECT rather than ASSERT lets one run report every
// text that differs, with its locale and id.
TEST(EnglishTexts, TheWholeTableIsUnchangedInTheCAndTheEnglishLocales)
{
    for (const char* name : {"C", "en_US", "en_GB"}) {
        const Translations translations{QLocale(QString::fromLatin1(name))};
        for (const EnglishText& e : todaysEnglish) {
            // The number selects the plural form: textStatusStepsLeft with 1 must give "1 step
            // left", with 2 "2 steps left".
            const QString text = e.count == noCount ? loadText(e.id) : loadText(e.id, e.count);
            EXPECT_EQ(text.toStdString(), e.text) << name << ", text " << e.id;
        }
    }
}

// The letters after "&" that one menu, or one dialog, answers to: two alike
// and the second can never be reached by its key.
QStringList keysOf(const QStringList& texts)
{
    QStringList keys;
    // "&&" stands for a plain ampersand, so the scan skips both characters by resuming two further
    // on. In "&Undo && Re&do" it takes u at 0, passes over the pair at 6 and takes d at 11. An "&"
    // at the very end has no letter after it and ends the scan.
    for (const QString& text : texts)
        for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size(); i = text.indexOf('&', i + 2))
            if (text[i + 1] != '&') keys << text.mid(i + 1, 1).toLower();
    // The letters are in lower case, so "&File" and "Pro&file" count as the same key. Duplicates
    // are kept, because the caller looks for them.
    return keys;
}

// Fails when two of the texts share a key: "&File" and "&Find" give f twice, two keys before
// removing duplicates and one after. Texts without a key add nothing to either count. The failure
// message lists all the texts, so the clashing pair can be seen.
void expectKeysApart(const QStringList& texts, const std::string& where)
{
    QStringList keys = keysOf(texts);
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), keysOf(texts).size()) << where << ": " << texts.join(" | ").toStdString();
}

// Each menu is a scope of its own, so the same letter may occur in two different menus but not
// twice in one. A submenu's title belongs to the menu that holds it; its entries are checked by
// the recursive call, with the path of titles extended for the message.
void expectMenuKeysApart(const QList<QAction*>& items, const std::string& where)
{
    QStringList texts;
    for (const QAction* item : items) {
        texts << item->text();
        if (item->menu()) expectMenuKeysApart(item->menu()->actions(), where + " > " + item->text().toStdString());
    }
    expectKeysApart(texts, where);
}

TEST(Translations, EachLanguageKeepsTheNameAndGivesEveryMenuAndDialogKeysOfTheirOwn)
{
    for (const char* language : {"de", "fr", "pl", "cs", "es", "en"}) {
        // Must come before the window: LoadMenuAndTexts fills the menu with texts while this
        // object is alive.
        const Translations translations{QLocale(QString::fromLatin1(language))};
        EXPECT_EQ(loadText(textTitle).toStdString(), "Quillet") << language;
        // The default procedure is enough, since the window is only a place to load the menu into
        // and no game runs behind it.
        Window window{defaultProcedure};
        LoadMenuAndTexts(window);
        const auto* bar = window.frameWidget()->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        // The bar is the first level: its titles are compared with each other before the walk has
        // anything to say about a clash among them.
        expectMenuKeysApart(bar->actions(), language);
        for (const std::uint32_t id : {dialogAbout, dialogConnect, dialogHowToPlay}) {
            QStringList texts;
            // The dialog is not built here; the keys come from the template's own texts after
            // translation. All controls of a dialog share one set of keys, whatever their kind.
            for (const DialogControl& control : findDialogTemplate(id)->controls) texts << translatedText(control.text);
            expectKeysApart(texts, std::string(language) + ", dialog " + std::to_string(id));
        }
    }
}

// Each text whole in its control, each control inside the dialog, and the
// English dialogs exactly at their template's size.
TEST(Translations, EveryDialogIsWideEnoughForItsTextsAndTheEnglishOnesKeepTheirSize)
{
    for (const char* language : {"en", "de", "fr", "pl", "cs", "es"}) {
        const Translations translations{QLocale(QString::fromLatin1(language))};
        for (const std::uint32_t id : {dialogAbout, dialogConnect, dialogHowToPlay}) {
            const DialogTemplate& layout = *findDialogTemplate(id);
            // A procedure that handles nothing leaves the dialog as its constructor laid it out,
            // which is what is measured.
            Dialog dialog(layout, nullptr, [](Dialog&, const Message&) { return false; });
            const std::string where = std::string(language) + ", dialog " + std::to_string(id);
            // The template's rectangle is converted with the base units of the dialog's own font,
            // so the expected size follows the font of the machine and is no fixed number of
            // pixels.
            const QSize templateSize = toPixels(layout.rect, baseUnitsOf(dialog.font())).size();
            // The string_view compares characters; comparing the two pointers would not.
            if (std::string_view(language) == "en") {
                EXPECT_EQ(dialog.size(), templateSize) << where;
            }
            // A translation may widen a dialog but not make it higher.
            EXPECT_GE(dialog.width(), templateSize.width()) << where;
            EXPECT_EQ(dialog.height(), templateSize.height()) << where;
            // The texts the connect dialog's procedure may put in its heading.
            if (auto* heading = dialog.item<QLabel>(itemNetworkHeading)) heading->setText(loadText(textNoNetworkPartners));
            // Runs after the heading was replaced, so the longer text is measured too. Only direct
            // children are taken, because geometry() is relative to the parent and a deeper
            // child's could not be compared with the dialog's rectangle.
            for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_TRUE(dialog.rect().contains(control->geometry())) << where;
                if (const auto* label = qobject_cast<const QLabel*>(control)) {
                    // heightForWidth is the height the text needs when wrapped at the label's
                    // present width; more than the label's height would cut off the last lines.
                    EXPECT_LE(label->heightForWidth(label->width()), label->height())
                        << where << ": " << label->text().left(40).toStdString();
                }
                if (const auto* button = qobject_cast<const QPushButton*>(control)) {
                    // The text still contains the "&" of its key, which is measured but not drawn,
                    // so the check is slightly stricter than the visible text needs.
                    EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                        << where << ": " << button->text().toStdString();
                }
            }
        }
    }
}

} // namespace
