// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu_and_texts.h"

#include "platform/window.h"
#include "ui/resources.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Loads the menu and texts into a window and checks what they deliver. The window's procedure
// notes command messages in commands and passes every message on to the default handling, so a
// chosen item and a pressed key are judged alike, by the message that comes out. chooseEveryItem
// walks the menus and triggers their items, while press sends key events to the frame's window
// handle. Both add to commands, which has to be cleared before an action whose messages are
// counted.
struct MenuFixture : testing::Test {
    std::vector<Message> commands;
    Window window{[this](Window& w, const Message& m) -> MessageResult {
        if (m.id == msgCommand) commands.push_back(m);
        return defaultProcedure(w, m);
    }};

    MenuFixture()
    {
        window.setClientSize(300, 200);
        LoadMenuAndTexts(window);
        window.show();
    }
    // Searches the frame's children at every depth, so a menu bar left behind by an earlier load
    // is counted too.
    QList<QMenuBar*> menuBars() const { return window.frameWidget()->findChildren<QMenuBar*>(); }

    // What each item of the menu bar delivers when chosen: its menu, item, command.
    using Choice = std::tuple<std::string, std::string, std::uint32_t>;
    std::vector<Choice> chooseEveryItem()
    {
        std::vector<Choice> choices;
        // The menu is used without a null check, so each entry of the bar has to open one.
        for (QAction* popup : menuBars().front()->actions()) chooseEveryItemOf(popup->menu(), choices);
        return choices;
    }
    // Goes depth first: a submenu's items are listed at the place where the submenu stands, under
    // its own title. The strength levels thus follow the Hint item and come before the View menu.
    void chooseEveryItemOf(QMenu* menu, std::vector<Choice>& choices)
    {
        for (QAction* item : menu->actions()) {
            if (item->menu()) {
                chooseEveryItemOf(item->menu(), choices);
                continue;
            }
            // Cleared for each item, so that a count of 1 means this very item delivered one
            // command. An entry that delivers none, such as a separator, would fail.
            commands.clear();
            item->trigger();
            EXPECT_EQ(commands.size(), 1u) << item->text().toStdString();
            for (const Message& m : commands) {
                // Compared with a message built from its own wParam, this checks only the id and
                // the final 0. The command number is left to the caller's list.
                EXPECT_EQ(m, (Message{msgCommand, m.wParam, 0}));
                choices.emplace_back(menu->title().toStdString(), item->text().toStdString(), m.wParam);
            }
        }
    }
    // Both titles are matched with their ampersands, as the menu stores them. The result is null
    // if either is not found, so callers have to check it.
    QMenu* submenu(const QString& popupTitle, const QString& title) const
    {
        for (QAction* popup : menuBars().front()->actions())
            if (popup->text() == popupTitle)
                for (QAction* item : popup->menu()->actions())
                    if (item->menu() && item->text() == title) return item->menu();
        return nullptr;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        // The text is passed on its own because the cases pair it freely with key and modifiers.
        // windowHandle() is null until the frame has a native window, so the constructor shows the
        // window first.
        QTest::sendKeyEvent(QTest::Click, window.frameWidget()->windowHandle(), key, text, modifiers);
    }
};

TEST_F(MenuFixture, EveryItemDeliversItsCommand)
{
    // The order is that of the menus, not of the numbers: Grandmaster is 40011 although it stands
    // right after Master, 40005.
    const std::vector<Choice> expected = {
        {"&File", "E&xit", 105},
        {"&Game", "&Play with PC  (Ctrl-P)", 40000},
        {"&Game", "&Connect to ...  (Ctrl-C)", 40001},
        {"&Game", "&Undo turn  (Ctrl-Z)", 40008},
        {"&Game", "&Redo turn  (Ctrl-Shift-Z)", 40009},
        {"&Game", "&Hint  (H)", 40010},
        {"&Strength", "&Beginner", 40002},
        {"&Strength", "&Classic", 40003},
        {"&Strength", "&Strong", 40004},
        {"&Strength", "&Master", 40005},
        {"&Strength", "&Grandmaster", 40011},
        {"&View", "&Mark the next steps  (M)", 40012},
        {"&Help", "&How to play  (F1)", 40007},
        {"&Help", "&About ...", 104},
    };
    EXPECT_EQ(chooseEveryItem(), expected);
}

// The levels are one radio group in the Game menu: Classic at start, and each
// choice checks itself alone.
TEST_F(MenuFixture, TheStrengthLevelsAreOneRadioGroupStartingAtClassic)
{
    QMenu* strength = submenu("&Game", "&Strength");
    ASSERT_NE(strength, nullptr);
    // Returns every checked level, so comparing with a list of one name catches both no level
    // checked and two at once.
    auto checked = [strength] {
        std::vector<std::string> names;
        for (QAction* level : strength->actions()) {
            EXPECT_TRUE(level->isCheckable()) << level->text().toStdString();
            if (level->isChecked()) names.push_back(level->text().toStdString());
        }
        return names;
    };
    EXPECT_EQ(checked(), std::vector<std::string>{"&Classic"});
    for (QAction* level : strength->actions()) {
        level->trigger();
        EXPECT_EQ(checked(), std::vector<std::string>{level->text().toStdString()});
        // A checkable action on its own would be unchecked by a second trigger; in an exclusive
        // group it stays checked.
        level->trigger();
        EXPECT_EQ(checked(), std::vector<std::string>{level->text().toStdString()}) << "choosing it again keeps it";
    }
}

TEST_F(MenuFixture, AcceleratorsDeliverTheirCommandWhicheverKeysTheLayoutNeeds)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // Without a value, the key press must deliver no command at all.
        std::optional<std::uint32_t> command;
    };
    // With Ctrl, a letter's text is its control character: P is the 16th letter, hence \x10, and Z
    // the 26th, hence \x1a. Shift makes no difference to Alt with ? or /, as layouts differ in
    // needing it, but it does elsewhere: Ctrl Z is 40008, Ctrl Shift Z 40009, and Ctrl Shift P
    // nothing.
    const Case cases[] = {
        {"Alt ? where ? needs Shift", Qt::Key_Question, Qt::AltModifier | Qt::ShiftModifier, "?", 104},
        {"Alt ? where ? has its own key", Qt::Key_Question, Qt::AltModifier, "?", 104},
        {"Alt / on its own key", Qt::Key_Slash, Qt::AltModifier, "/", 104},
        {"Alt / where / needs Shift", Qt::Key_Slash, Qt::AltModifier | Qt::ShiftModifier, "/", 104},
        {"Alt / on the keypad", Qt::Key_Slash, Qt::AltModifier | Qt::KeypadModifier, "/", 104},
        {"Ctrl P", Qt::Key_P, Qt::ControlModifier, "\x10", 40000},
        {"Ctrl C", Qt::Key_C, Qt::ControlModifier, "\x03", 40001},
        {"F1", Qt::Key_F1, Qt::NoModifier, "", 40007},
        {"Ctrl Q", Qt::Key_Q, Qt::ControlModifier, "\x11", 105},
        {"Ctrl Z", Qt::Key_Z, Qt::ControlModifier, "\x1a", 40008},
        {"Ctrl Shift Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", 40009},
        {"H", Qt::Key_H, Qt::NoModifier, "h", 40010},
        {"Shift H", Qt::Key_H, Qt::ShiftModifier, "H", std::nullopt},
        {"M", Qt::Key_M, Qt::NoModifier, "m", 40012},
        {"Shift F1", Qt::Key_F1, Qt::ShiftModifier, "", std::nullopt},
        {"Q alone", Qt::Key_Q, Qt::NoModifier, "q", std::nullopt},
        {"? without Alt", Qt::Key_Question, Qt::ShiftModifier, "?", std::nullopt},
        {"Ctrl ?", Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, "?", std::nullopt},
        {"Ctrl Shift P", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "\x10", std::nullopt},
        {"Ctrl Alt C", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "\x03", std::nullopt},
        {"Alt P", Qt::Key_P, Qt::AltModifier, "p", std::nullopt},
        {"P alone", Qt::Key_P, Qt::NoModifier, "p", std::nullopt},
    };
    for (const Case& c : cases) {
        commands.clear();
        press(c.key, c.modifiers, c.text);
        if (c.command) {
            // Fatal, as commands[0] is read next; a failure here also skips the remaining cases.
            ASSERT_EQ(commands.size(), 1u) << c.what;
            EXPECT_EQ(commands[0], (Message{msgCommand, *c.command, 0})) << c.what;
        } else {
            EXPECT_TRUE(commands.empty()) << c.what;
        }
    }
}

TEST_F(MenuFixture, LoadingAgainReplacesTheMenuAndTheAccelerators)
{
    // The second load, as the fixture's constructor has already done the first.
    LoadMenuAndTexts(window);
    EXPECT_EQ(menuBars().size(), 1);
    // One item under File, five in Game, five levels, one under View and two under Help make 14.
    EXPECT_EQ(chooseEveryItem().size(), 14u);
    // The walk leaves the last item's command behind, which would make the count below 2.
    commands.clear();
    press(Qt::Key_P, Qt::ControlModifier, "\x10");
    EXPECT_EQ(commands.size(), 1u);
}

TEST_F(MenuFixture, TheSharedTextsAreLoaded)
{
    const std::pair<QString SharedTexts::*, const char*> expected[] = {
        {&SharedTexts::youWin, "You win!\nTry again?"},
        {&SharedTexts::youWinCaption, "congratulations"},
        {&SharedTexts::youLose, "You lose.\nTry again?"},
        {&SharedTexts::youLoseCaption, ".. nothing but a man"},
        {&SharedTexts::youGoFirst, "You go first"},
        {&SharedTexts::iGoFirst, "I go first"},
        {&SharedTexts::restart, "Restart the game?"},
        {&SharedTexts::unableToConnect, "Unable to connect to specified address"},
        {&SharedTexts::partnerLost, "Connection to the partner was lost"},
    };
    // Nothing is loaded in this test: the texts are there because the fixture's constructor called
    // LoadMenuAndTexts.
    for (const auto& [member, text] : expected) EXPECT_EQ(sharedTexts.*member, QString(text));
    EXPECT_EQ(loadText(textTitle), "Quillet");
    EXPECT_TRUE(loadText(41000).isEmpty()) << "an unknown id";
}

} // namespace
