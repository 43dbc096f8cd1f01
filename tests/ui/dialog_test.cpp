#include "ui/dialog.h"

#include "modal_dialog.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DialogUnits, EachValueIsScaledAndRoundedOnItsOwn)
{
    struct Case {
        DialogBaseUnits base;
        DialogUnits units;
        QRect pixels;
    };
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

TEST_F(DialogFixture, AnUnknownTemplateShowsNothing)
{
    EXPECT_EQ(DialogBox(999, &owner, [](Dialog&, const Message&) { return false; }), -1);
}

} // namespace
