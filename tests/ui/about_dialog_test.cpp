// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_dialog.h"

#include "tests/support/modal_dialog.h"
#include "platform/window.h"
#include "ui/dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The About dialog is run for real over a shown owner window, and is driven from inside its own
// modal loop. Each test first hands its checks to whenDialogShown and then calls RunAboutDialog,
// which returns only when the dialog ends. That order matters: once the modal call has begun, the
// test body can no longer act. The actions therefore finish by closing the dialog themselves.
struct AboutFixture : testing::Test {
    Window owner{defaultProcedure};
    AboutFixture()
    {
        owner.setClientSize(600, 400);
        owner.moveTo(100, 50);
        owner.show();
    }
    // Tells the two labels apart by content: the one with text is the wording, the one without is
    // the icon. Null if there is none, so callers assert on it.
    static QLabel* textOf(QDialog& dialog)
    {
        for (auto* label : dialog.findChildren<QLabel*>())
            if (!label->text().isEmpty()) return label;
        return nullptr;
    }
    static QLabel* iconOf(QDialog& dialog)
    {
        for (auto* label : dialog.findChildren<QLabel*>())
            if (label->text().isEmpty()) return label;
        return nullptr;
    }
};

TEST_F(AboutFixture, CloseEnterEscapeAndTheCloseBoxCloseIt)
{
    struct Case {
        const char* how;
        std::function<void(QDialog&)> act;
        int result;
    };
    // Keys and the close request go to the dialog's QWindow, not to a chosen widget, so the
    // dialog's own handling of them is what gets tested.
    const Case cases[] = {
        {"Close", [](QDialog& d) { d.findChild<QPushButton*>()->click(); }, commandOk},
        {"Enter", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Return); }, commandOk},
        {"Escape", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); }, commandCancel},
        {"close box", [](QDialog& d) { d.windowHandle()->close(); }, commandCancel},
    };
    for (const Case& c : cases) {
        // Each registration serves a single dialog, so every case needs its own. A dialog that
        // ignores the action is ended with endedByTest, which also fails the comparison below.
        whenDialogShown(c.act);
        EXPECT_EQ(RunAboutDialog(owner), c.result) << c.how;
    }
}

TEST_F(AboutFixture, ShowsTheProgramAndItsVersionCentredOverTheOwner)
{
    whenDialogShown([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "About");
        const QRect box = dialog.frameGeometry(), ownerRect = owner.outerRect();
        // QRect::center gives whole pixels, so odd and even sizes cannot be centred exactly; two
        // pixels of slack absorb that.
        EXPECT_LE(std::abs(box.center().x() - ownerRect.center().x()), 2);
        EXPECT_LE(std::abs(box.center().y() - ownerRect.center().y()), 2);

        // Expected sizes and positions are worked out from the dialog's own font, so they hold
        // whatever font the machine supplies.
        const DialogBaseUnits base = baseUnitsOf(dialog.font());
        EXPECT_EQ(dialog.size(), toPixels({0, 0, 182, 69}, base).size()) << "the client area";
        const QLabel* text = textOf(dialog);
        // A failed ASSERT leaves only this lambda, before the click that closes the dialog. The
        // two-second limit in whenDialogShown then ends it, so the run does not hang.
        ASSERT_NE(text, nullptr);
        const QStringList lines = text->text().split('\n');
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], "Quillet ver.1.0.0.0");
        EXPECT_EQ(lines[1], "");
        EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
        const QLabel* icon = iconOf(dialog);
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->pixmap().isNull());
        EXPECT_EQ(icon->pos(), toPixels({22, 17, 0, 0}, base).topLeft());
        auto* close = dialog.findChild<QPushButton*>();
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), "Close");
        EXPECT_TRUE(close->isDefault());
        close->click();
    });
    RunAboutDialog(owner);
}

// The picture is for people to look at; what can be measured is checked here.
TEST_F(AboutFixture, EveryControlIsWholeAndThePictureIsWritten)
{
    whenDialogShown([](QDialog& dialog) {
        const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(controls.size(), 4);
        for (const QWidget* control : controls)
            EXPECT_TRUE(dialog.rect().contains(control->geometry())) << control->metaObject()->className();
        const QLabel* text = textOf(dialog);
        ASSERT_NE(text, nullptr);
        // heightForWidth is the height the text needs at the label's present width, wrapping
        // included.
        EXPECT_LE(text->heightForWidth(text->width()), text->height()) << "the text is cut off";
        const auto* line = dialog.findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
        auto* close = dialog.findChild<QPushButton*>();
        for (const QWidget* below : {static_cast<const QWidget*>(line), static_cast<const QWidget*>(close)})
            EXPECT_FALSE(text->geometry().intersects(below->geometry()));
        EXPECT_LT(close->fontMetrics().horizontalAdvance(close->text()), close->width());
        // The directory macro must be a string literal, as it is joined to the file name at
        // compile time. Saving fails, and the test with it, if the picture cannot be written
        // there.
        EXPECT_TRUE(dialog.grab().save(QUILLET_PICTURE_DIR "/about.png"));
        close->click();
    });
    RunAboutDialog(owner);
}

} // namespace
