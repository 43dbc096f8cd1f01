// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/message_box.h"
#include "tests/support/box_responder.h"

#include "platform/window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks CenteredMessageBox with a responder that answers each box in the user's place and keeps
// its request, from which the tests read title, text and rectangles. The fixture puts an owner
// window on the screen and names the application, the name that a box without a caption shows. A
// test calls answerWith before it opens a box, and asked keeps growing until the test clears it.
struct BoxFixture : testing::Test {
    Window owner{defaultProcedure};
    std::vector<BoxRequest> asked;

    BoxFixture()
    {
        QCoreApplication::setApplicationName("Quillet");
        owner.setClientSize(600, 400);
        owner.moveTo(100, 50);
        owner.show();
    }
    void answerWith(int answer)
    {
        setBoxResponder([this, answer](const BoxRequest& r) {
            asked.push_back(r);
            return answer;
        });
    }
};

TEST_F(BoxFixture, ReturnsTheButtonPressed)
{
    struct Case {
        std::uint32_t flags;
        int answer;
        int result;
    };
    const Case cases[] = {
        {boxYesNo | boxIconQuestion, boxAnsweredYes, boxAnsweredYes},
        {boxYesNo | boxIconExclamation, boxAnsweredNo, boxAnsweredNo},
        {boxOk | boxIconInformation, boxAnsweredOk, boxAnsweredOk},
        {boxOk | boxIconError, boxAnsweredYes, boxAnsweredOk},  // a box with OK only can only give OK
    };
    for (const Case& c : cases) {
        // The responder holds its answer by value, so each case sets a new one.
        answerWith(c.answer);
        EXPECT_EQ(CenteredMessageBox(&owner, "Restart the game?", QString(), c.flags), c.result) << c.flags;
    }
}

TEST_F(BoxFixture, AnAbsentCaptionShowsTheProgramsNameAndAnEmptyOneStaysEmpty)
{
    answerWith(boxAnsweredOk);
    CenteredMessageBox(&owner, "You go first", QString(""), boxIconInformation);
    CenteredMessageBox(&owner, "Connection to the partner was lost", std::nullopt, boxIconInformation);
    CenteredMessageBox(&owner, "You win!\nTry again?", QString("congratulations"), boxIconInformation);
    // Checked with ASSERT because the lines below index into the list.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].title, "");
    EXPECT_EQ(asked[1].title, "Quillet");
    EXPECT_EQ(asked[2].title, "congratulations");
    EXPECT_EQ(asked[2].text, "You win!\nTry again?");
}

// The title bar shows the caption and the program's name beside its buttons: a
// box of a short text is still wide enough for them, in a bold title font.
TEST_F(BoxFixture, IsWideEnoughForItsCaption)
{
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    struct Case {
        QString caption, shown;
    };
    const Case cases[] = {
        {"", "Quillet"},
        {"congratulations", "congratulations — Quillet"},
        {".. nothing but a man", ".. nothing but a man — Quillet"},
    };
    for (const Case& c : cases) {
        // Cleared so that asked[0] is this case's box and not the first one of the test.
        asked.clear();
        answerWith(boxAnsweredOk);
        CenteredMessageBox(&owner, "Yes", c.caption, boxYesNo | boxIconQuestion);
        ASSERT_EQ(asked.size(), 1u);
        // Two font heights are added to the width of the text as room for the buttons.
        EXPECT_GE(asked[0].boxRect.width(), metrics.horizontalAdvance(c.shown) + 2 * metrics.height()) << c.shown.toStdString();
    }
}

TEST_F(BoxFixture, TheBoxIsCentredOverItsOwner)
{
    // Placed off the window's middle, with its centre near (300, 220) against about (400, 250), so
    // that a box centred over the wrong owner is noticed.
    QWidget dialog(owner.frameWidget(), Qt::Dialog);
    dialog.setGeometry(150, 120, 300, 200);
    dialog.show();
    struct Case {
        const char* owner;
        std::function<void()> ask;
        QRect ownerRect;
    };
    // The owners' rectangles are taken here, before any box opens, so comparing them with those in
    // the request shows that asking moved nothing.
    const Case cases[] = {
        {"a window", [&] { CenteredMessageBox(&owner, "Restart the game?", QString(), boxYesNo | boxIconQuestion); },
         owner.outerRect()},
        {"a dialog", [&] { CenteredMessageBox(dialog, "Unable to connect", std::nullopt, boxIconError); },
         dialog.frameGeometry()},
    };
    for (const Case& c : cases) {
        asked.clear();
        answerWith(boxAnsweredNo);
        c.ask();
        ASSERT_EQ(asked.size(), 1u) << c.owner;
        const QRect box = asked[0].boxRect, ownerRect = asked[0].ownerRect;
        EXPECT_EQ(ownerRect, c.ownerRect) << c.owner << ": the owner does not move";
        // One pixel of play, because centres are whole numbers: a box of odd width cannot sit
        // exactly in the middle of an owner of even width.
        EXPECT_LE(std::abs(box.center().x() - ownerRect.center().x()), 1) << c.owner;
        EXPECT_LE(std::abs(box.center().y() - ownerRect.center().y()), 1) << c.owner;
    }
}

} // namespace
