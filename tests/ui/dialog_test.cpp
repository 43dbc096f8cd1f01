// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog.h"

#include "tests/support/modal_dialog.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Checks how dialog units become pixels and how the modal DialogBox runs a message procedure.
// DialogBox returns only when the dialog is over, so what a test does to an open dialog is
// arranged beforehand, in a whenDialogShown callback or in the procedure itself. The number the
// procedure gives to end comes back as DialogBox's result, and the messages it noted in the test's
// locals are compared afterwards.
TEST(DialogUnits, EachValueIsScaledAndRoundedOnItsOwn)
{
    struct Case {
        DialogBaseUnits base;
        DialogUnits units;
        QRect pixels;
    };
    // Across, a unit is a quarter of the base width; down, an eighth of the base height. At 6 by
    // 13 a width of 121 gives 181.5 and so 182, where rounding both edges and subtracting would
    // give 264 - 83 = 181.
    const Case cases[] = {
        {{6, 13}, {71, 50, 40, 15}, {107, 81, 60, 24}},  // 106.5 and 24.375
        {{6, 13}, {55, 5, 121, 32}, {83, 8, 182, 52}},
        {{6, 13}, {22, 17, 182, 69}, {33, 28, 273, 112}},
        {{7, 15}, {71, 50, 40, 15}, {124, 94, 70, 28}},  // 124.25, 93.75 and 28.125
        {{7, 15}, {11, 42, 160, 1}, {19, 79, 280, 2}},   // 19.25, 78.75 and 1.875
    };
    for (const Case& c : cases)
        EXPECT_EQ(toPixels(c.units, c.base), c.pixels) << c.units.x << "," << c.units.y << " at " << c.base.x;
}

struct DialogFixture : testing::Test {
    QWidget owner;
    DialogFixture()
    {
        owner.setFixedSize(500, 400);
        owner.show();
    }
};

TEST_F(DialogFixture, StaysOpenUntilItsProcedureEndsIt)
{
    std::vector<Message> received;
    const auto endOnOkOnly = [&](Dialog& dialog, const Message& m) {
        received.push_back(m);
        if (m.id == msgCommand && m.wParam == commandOk) dialog.end(7);
        return true;
    };
    bool stayedOpen = false;
    // Escape and the window's close both reach the procedure as commandCancel, which it notes
    // without ending the dialog. The dialog must therefore still be visible before the button's
    // click sends commandOk.
    whenDialogShown([&](QDialog& dialog) {
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        dialog.windowHandle()->close();
        stayedOpen = dialog.isVisible();
        dialog.findChild<QPushButton*>()->click();
    });
    EXPECT_EQ(DialogBox(dialogAbout, &owner, endOnOkOnly), 7);
    EXPECT_TRUE(stayedOpen);
    const std::vector<Message> expected = {
        {msgInitDialog}, {msgCommand, commandCancel}, {msgCommand, commandCancel}, {msgCommand, commandOk}};
    EXPECT_EQ(received, expected);
}

TEST_F(DialogFixture, ADialogEndedAsItIsMadeIsNeverSeen)
{
    ShowCounter<QDialog> counter;
    endDialogLeftOpen(&owner);
    const auto endAtOnce = [](Dialog& dialog, const Message& m) {
        if (m.id == msgInitDialog) dialog.end(5);
        return true;
    };
    EXPECT_EQ(DialogBox(dialogAbout, &owner, endAtOnce), 5);
    EXPECT_EQ(counter.shown, 0);
}

TEST_F(DialogFixture, MessagesPostedFromAnotherThreadArriveInOrderWhileItIsOpen)
{
    std::vector<Message> received;
    WindowHandle handle;
    std::thread poster;
    // Starts true so that the last check fails if the third message never arrives.
    bool postedAfterEnd = true;
    const auto procedure = [&](Dialog& dialog, const Message& m) {
        if (m.id == msgInitDialog) {
            handle = dialog.handle();
            poster = std::thread([handle] {
                for (std::uintptr_t i = 1; i <= 3; ++i) handle.post({msgUser, i});
            });
        } else if (m.id == msgUser) {
            received.push_back(m);
            if (m.wParam == 3) {
                dialog.end(1);
                postedAfterEnd = handle.post({msgUser, 4});
            }
        }
        return true;
    };
    endDialogLeftOpen(&owner);
    EXPECT_EQ(DialogBox(dialogAbout, &owner, procedure), 1);
    // A thread still joinable when its object is destroyed would terminate the program.
    poster.join();
    const std::vector<Message> expected = {{msgUser, 1}, {msgUser, 2}, {msgUser, 3}};
    EXPECT_EQ(received, expected);
    EXPECT_FALSE(postedAfterEnd) << "an ended dialog takes no more";
}

TEST_F(DialogFixture, AnUnknownTemplateShowsNothing)
{
    EXPECT_EQ(DialogBox(999, &owner, [](Dialog&, const Message&) { return false; }), -1);
}

} // namespace
