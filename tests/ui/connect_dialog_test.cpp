// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/connect_dialog.h"

#include "net/network_error.h"
#include "netgame/chores.h"
#include "platform/message_box.h"
#include "tests/support/box_responder.h"
#include "platform/window.h"
#include "tests/support/modal_dialog.h"
#include "ui/animation_control.h"
#include "ui/dialog.h"
#include "ui/resources.h"
#include "ui/trans_pic_control.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// A partner search that does nothing but note what the dialog asks of it; the
// test tells the dialog its outcome on the GUI thread, as the real search does.
struct FakeSearch : PartnerSearchControl {
    // What start() answers. A test sets it to false to play a search that cannot begin.
    bool startResult = true;
    // What was asked, in the order it came. The address follows "start " directly, so an empty
    // field is noted as "start " with its trailing space.
    std::vector<std::string> calls;
    // The listener of the latest start(), by which a test plays the search's outcomes. It is null
    // before the first start() and again after forgetDialog(), so a test may use it only in
    // between.
    PartnerSearchListener* dialog = nullptr;

    bool start(const std::string& address, PartnerSearchListener& d) override
    {
        // The address is noted and the listener kept before the result is given, so even a search
        // that "cannot start" leaves its entry in the list.
        calls.push_back("start " + address);
        dialog = &d;
        return startResult;
    }
    void forgetDialog() override
    {
        // The pointer is dropped along with the note because the dialog goes away after this: a
        // test that still told it an outcome would reach a destroyed object.
        calls.push_back("forget");
        dialog = nullptr;
    }
    // Noted only, and the listener stays as it is. The tests expect "forget" before "cancel"
    // whenever the user gives up.
    void cancel() override { calls.push_back("cancel"); }
};

// The router as the dialog asks it: the test tells the outcomes.
struct FakeRouter {
    // Counted by the function from ask(), by renew() and by the destructor of Forwarding. Nothing
    // sets them back, so a test with two searches sees asked and ended go to 2.
    int asked = 0, renewed = 0, ended = 0;
    // The dialog's callback from the latest asking. A test calls it to play the router's answer,
    // and may do so only while the forwarding lives.
    PortMapping::Report report;

    // Stands for one forwarding held by the dialog: its lifetime is what the test measures. It
    // refers back to the fake router, which therefore has to outlive it.
    struct Forwarding : RouterForwarding {
        FakeRouter& router;
        explicit Forwarding(FakeRouter& r) : router(r) {}
        ~Forwarding() override
        {
            // All forwardings share the one report, so an old one has to be gone before the router
            // is asked again: destroyed later, it would clear the callback of the new one.
            ++router.ended;
            router.report = nullptr;
        }
        void renew() override { ++router.renewed; }
    };
    AskRouter ask()
    {
        // The function keeps a pointer to this object, not a copy, so the counts land where the
        // test reads them. The forwarding it makes belongs to the caller, and letting go of it is
        // what raises ended.
        return [this](PortMapping::Report r) {
            ++asked;
            report = std::move(r);
            return std::make_unique<Forwarding>(*this);
        };
    }
};

using Calls = std::vector<std::string>;
using Addresses = std::vector<std::string>;

// Each test gets a fresh owner window, search, router and host, and drives the dialog through
// run(). Cases within one test share them, which is why the loops clear search.calls and boxes
// themselves.
struct ConnectDialogFixture : testing::Test {
    Window owner{defaultProcedure};
    FakeSearch search;
    FakeRouter router;
    Chores teardowns;
    LocalHost host{[] { return std::string("table-7"); },
                   [](const std::string&) { return Addresses{"192.168.1.20", "fd00::20"}; },
                   [] { return Addresses{"10.9.9.9"}; }};
    // The message boxes asked for since the last clear(), oldest first.
    std::vector<BoxRequest> boxes;

    ConnectDialogFixture()
    {
        // A box without a caption of its own is expected to carry this name as its title.
        QCoreApplication::setApplicationName("Quillet");
        owner.setClientSize(600, 400);
        owner.moveTo(100, 50);
        owner.show();
        // Every box is noted and answered with OK at once, so none waits for a person and the
        // dialog's code runs on.
        setBoxResponder([this](const BoxRequest& request) {
            boxes.push_back(request);
            return boxAnsweredOk;
        });
    }
    // Runs the dialog; the action works on it once it is on the screen and active,
    // as the desktop makes a new dialog (the offscreen platform leaves that to us).
    int run(std::function<void(Dialog&)> action)
    {
        // The action has to be set up first, because RunConnectDialog comes back only when the
        // dialog has ended. For the same reason each action finishes by ending the dialog, with
        // Cancel, a key or an agreed game.
        whenDialogShown([action](QDialog& dialog) {
            dialog.activateWindow();
            // Focus and typed keys depend on the active window, so nothing is tried before the
            // dialog is it.
            EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &dialog; }));
            // The cast is not checked: it holds because the only dialog opened while run() waits
            // for one is the connect dialog.
            action(static_cast<Dialog&>(dialog));
        });
        return RunConnectDialog(owner, search, teardowns, host, router.ask());
    }

    static QLineEdit& partnerField(Dialog& d) { return *d.item<QLineEdit>(itemPartnerAddress); }
    static QPushButton& connectButton(Dialog& d) { return *d.item<QPushButton>(commandOk); }
    static QPushButton& cancelButton(Dialog& d) { return *d.item<QPushButton>(commandCancel); }
    static AnimationControl& animation(Dialog& d) { return *d.item<AnimationControl>(itemSearchAnimation); }
    // Lets events run until the condition holds, for two seconds at most, and tells whether it
    // did. It is for whatever comes by way of the event loop, such as animation frames, boxes and
    // the finder's answer.
    static bool waitFor(std::function<bool()> condition) { return QTest::qWaitFor(condition, 2000); }

    // Types the partner's address and presses Connect, as a person would.
    static void connectTo(Dialog& d, const QString& address)
    {
        // The typed text is added to what the field already holds; nothing is cleared. A second
        // call in the same dialog with "" therefore connects to the earlier address again.
        partnerField(d).setFocus();
        QTest::keyClicks(&partnerField(d), address);
        connectButton(d).click();
    }
};

TEST_F(ConnectDialogFixture, ShowsItsTextsAndTheComputersNameAndAddressesCentredOverTheOwner)
{
    run([this](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), "Connect to partner");
        // The size is given in dialog units and turned into pixels by the font's base units, so
        // the check holds with whatever font the test computer has.
        EXPECT_EQ(d.size(), toPixels({0, 0, 227, 226}, baseUnitsOf(d.font())).size());
        const QRect box = d.frameGeometry(), ownerRect = owner.outerRect();
        // Halving odd sizes rounds, so the centres may lie up to two pixels apart.
        EXPECT_LE(std::abs(box.center().x() - ownerRect.center().x()), 2);
        EXPECT_LE(std::abs(box.center().y() - ownerRect.center().y()), 2);

        QStringList texts;
        // The network heading is left out because its text changes as soon as the finder reports
        // that it cannot list, and that moment is not fixed.
        for (const QLabel* label : d.findChildren<QLabel*>())
            if (label != d.item(itemNetworkHeading)) texts << label->text();
        EXPECT_EQ(texts, QStringList({"", "", "Your IP addresses:", "Your computer name:",
                                      "Partner's computer &name\nor IP address:"}))
            << "and empty lines for what becomes of a call and whether the router forwards";
        EXPECT_EQ(connectButton(d).text(), "&Connect");
        EXPECT_TRUE(connectButton(d).isDefault());
        EXPECT_EQ(cancelButton(d).text(), "C&ancel");

        EXPECT_EQ(d.itemText(itemOwnName), "table-7");
        EXPECT_EQ(d.itemText(itemOwnAddresses), "192.168.1.20; fd00::20; ");
        EXPECT_TRUE(d.item<QLineEdit>(itemOwnName)->isReadOnly());
        EXPECT_TRUE(d.item<QLineEdit>(itemOwnAddresses)->isReadOnly());
        EXPECT_EQ(d.item<QLineEdit>(itemOwnAddresses)->cursorPosition(), 0) << "the beginning shows";
        EXPECT_FALSE(partnerField(d).isReadOnly());
        EXPECT_EQ(partnerField(d).text(), "");
        EXPECT_TRUE(partnerField(d).hasFocus()) << "the first field Tab reaches";
        EXPECT_TRUE(connectButton(d).isEnabled());
        EXPECT_FALSE(animation(d).playing());
        cancelButton(d).click();
    });
}

TEST_F(ConnectDialogFixture, TheAnimationStandsMidwayBetweenTheAddressesAndTheButtonsWithThePicturesAgainstItsEnds)
{
    run([](Dialog& d) {
        const QRect clip = animation(d).geometry();
        const QRect addresses = d.item(itemOwnAddresses)->geometry(), buttons = cancelButton(d).geometry();
        // QRect::bottom() is the last row inside, so one is added to get the first free row; the
        // top of the buttons is the first row no longer free.
        const int below = addresses.bottom() + 1, above = buttons.top();
        EXPECT_EQ(clip.size(), QSize(200, 15));
        EXPECT_EQ(clip.x(), (d.width() - 200) / 2);
        // The middle of the free space, rounded down. With below 100 and above 160 the clip would
        // stand at (160 - 15 + 100) / 2 = 122, leaving 22 rows over it and 23 under it.
        EXPECT_EQ(clip.y(), (above - 15 + below) / 2);
        const QRect left = d.item(itemLeftPicture)->geometry(), right = d.item(itemRightPicture)->geometry();
        EXPECT_EQ(left.size(), QSize(58, 39));
        EXPECT_EQ(right.size(), QSize(58, 39));
        // right() is the last column inside, so this asks for pictures that touch the clip with
        // neither a gap nor an overlap.
        EXPECT_EQ(left.right() + 1, clip.left());
        EXPECT_EQ(right.left(), clip.right() + 1);
        EXPECT_EQ(left.y(), (above - 39 + below) / 2);
        EXPECT_EQ(right.y(), left.y());
        EXPECT_TRUE(d.item(itemLeftPicture)->isVisible());
        // Centring alone would also hold in a space too small for the pictures, so it is checked
        // that nothing sticks out or covers a neighbour.
        for (const QRect& placed : {clip, left, right}) {
            EXPECT_TRUE(d.rect().contains(placed));
            EXPECT_FALSE(placed.intersects(addresses));
            EXPECT_FALSE(placed.intersects(buttons));
            EXPECT_FALSE(placed.intersects(connectButton(d).geometry()));
        }
        cancelButton(d).click();
    });
}

TEST_F(ConnectDialogFixture, ConnectStartsTheSearchWithThePartnersAddressAndWaits)
{
    struct Case {
        const char* what;
        QString typed;
        bool started;
        std::string asked;
    };
    // The third column is what start() answers and the fourth what it must have been given. An
    // empty address is a valid search, not an error.
    const Case cases[] = {
        {"a name", "table-9.local", true, "start table-9.local"},
        {"an empty field: listening only", "", true, "start "},
        {"a long text is cut to 99 characters", QString(120, 'x'), true, "start " + std::string(99, 'x')},
        {"a search that cannot start changes nothing", "10.0.0.9", false, "start 10.0.0.9"},
    };
    for (const Case& c : cases) {
        search.calls.clear();
        search.startResult = c.started;
        // A cancelled dialog gives 0, whether or not a search was running.
        EXPECT_EQ(run([&c](Dialog& d) {
                      connectTo(d, c.typed);
                      // Connect is locked exactly while a search runs, so a second one cannot be
                      // started on top of it. If start() answers false, the button stays usable
                      // and the animation still.
                      EXPECT_EQ(connectButton(d).isEnabled(), !c.started) << c.what;
                      EXPECT_EQ(animation(d).playing(), c.started) << c.what;
                      cancelButton(d).click();
                  }),
                  0)
            << c.what;
        // Closing sends "forget" and "cancel" even if the search never started.
        EXPECT_EQ(search.calls, (Calls{c.asked, "forget", "cancel"})) << c.what;
    }
}

TEST_F(ConnectDialogFixture, AFailedSearchStopsTheAnimationOnItsFirstFrameAndOffersConnectAgain)
{
    // The failure is given as a bare number and cast when it is told. Number 1 has to bring one
    // box and 0 none; both have to bring the dialog back to its idle state.
    struct Case {
        std::uint32_t detail;
        std::size_t boxesShown;
    };
    for (const Case c : {Case{1, 1}, Case{0, 0}}) {
        boxes.clear();
        search.calls.clear();
        run([this, c](Dialog& d) {
            connectTo(d, "table-9");
            // Without waiting for a later frame, the check for frame 0 below would also pass if
            // the animation had never moved.
            ASSERT_TRUE(waitFor([&] { return animation(d).frame() > 0; })) << "the animation runs";
            ASSERT_TRUE(search.dialog);
            search.dialog->searchFailed(static_cast<SearchFailure>(c.detail), troubleUnknown);
            ASSERT_TRUE(waitFor([&] { return connectButton(d).isEnabled(); })) << c.detail;
            EXPECT_FALSE(animation(d).playing()) << c.detail;
            EXPECT_EQ(animation(d).frame(), 0) << c.detail;
            EXPECT_EQ(boxes.size(), c.boxesShown) << c.detail;
            // Nothing is typed, so "table-9" still stands in the field and the same address is
            // searched again. The list of calls also shows that a failure alone brings neither
            // "forget" nor "cancel".
            connectTo(d, "");
            EXPECT_EQ(search.calls, (Calls{"start table-9", "start table-9"})) << "again: " << c.detail;
            cancelButton(d).click();
        });
    }
    // One more failure, this time to look at the box itself: its text, title, icon and owner.
    boxes.clear();
    search.calls.clear();
    run([this](Dialog& d) {
        connectTo(d, "nowhere");
        search.dialog->searchFailed(searchCouldNotStart, troubleUnknown);
        ASSERT_TRUE(waitFor([&] { return !boxes.empty(); }));
        const BoxRequest& box = boxes.front();
        EXPECT_EQ(box.text, "Unable to connect to specified address");
        EXPECT_EQ(box.title, "Quillet") << "no caption of its own";
        EXPECT_EQ(box.flags, boxIconError);
        EXPECT_EQ(box.ownerRect, d.frameGeometry()) << "the dialog owns it";
        cancelButton(d).click();
    });
}

// The tests' system bus is not there, as on a computer without Avahi.
TEST_F(ConnectDialogFixture, WithoutAvahiOneQuietLineSaysSoAndTheDialogWorksAsBefore)
{
    run([this](Dialog& d) {
        auto& heading = *d.item<QLabel>(itemNetworkHeading);
        // The finder's answer comes through the event loop, so the heading still has its first
        // text when the dialog opens. The "&" belongs to that text, as it marks the access key.
        ASSERT_TRUE(waitFor([&] { return heading.text() != "Partners on the ne&twork:"; }));
        EXPECT_EQ(heading.text(),
                  "Partners on the network cannot be listed (no Avahi daemon).");
        EXPECT_FALSE(d.item(itemNetworkPartners)->isEnabled());
        EXPECT_TRUE(boxes.empty()) << "no box";
        connectTo(d, "table-9");
        EXPECT_EQ(search.calls, (Calls{"start table-9"}));
        cancelButton(d).click();
    });
}

TEST_F(ConnectDialogFixture, WhyACallFailedIsTheSecondLine)
{
    struct Case {
        CallTrouble trouble;
        QString why;  // empty: no line of its own
    };
    const Case cases[] = {
        {troubleNameNotFound, "The partner's computer name was not found."},
        {troubleRefused, "The partner's computer refused the call: the game is not running there, or a firewall blocks it."},
        {troubleNoRoute, "There is no route to that address from this computer."},
        {troublePortTaken, "Port 6881 is used by another program on this computer."},
        {troubleUnknown, ""},
        {troubleOwnAddress, "That address is this computer's own: it is not called again, and the partner's call is awaited."},
    };
    const QString first = "Unable to connect to specified address";
    for (const Case& c : cases) {
        const QString text = c.why.isEmpty() ? first : first + "\n" + c.why;
        // Our own address is not called again.
        const QString goesOn = c.trouble == troubleOwnAddress ? "" : " Calling again until the partner answers.";
        boxes.clear();
        run([&](Dialog& d) {
            connectTo(d, "table-9");
            // Measured after Connect but before any reason is shown, so what the dialog gains
            // later is due to the status line alone.
            const int plainHeight = d.height();
            // While our call goes unanswered the search goes on, and the dialog says why.
            search.dialog->callUnanswered(c.trouble);
            auto& line = *d.item<QLabel>(itemSearchStatus);
            EXPECT_EQ(line.text(), text + goesOn);
            // Whole, however many lines it takes, the dialog around it.
            EXPECT_GE(line.height(), line.heightForWidth(line.width())) << c.trouble;
            EXPECT_TRUE(d.rect().contains(line.geometry())) << c.trouble;
            EXPECT_FALSE(line.geometry().intersects(d.item(itemNetworkPartners)->geometry()));
            // The bare first sentence may fit without more room, so growth is asked for only when
            // a reason makes a second line.
            if (!c.why.isEmpty()) {
                EXPECT_GT(d.height(), plainHeight) << c.trouble;
            }
            EXPECT_FALSE(connectButton(d).isEnabled());
            EXPECT_TRUE(boxes.empty()) << "no box while the search goes on";
            // A search that cannot start says why in its box.
            search.dialog->searchFailed(searchCouldNotStart, c.trouble);
            // The box has the same text as the line but without "Calling again", since this search
            // is over.
            ASSERT_TRUE(waitFor([&] { return !boxes.empty(); })) << c.trouble;
            EXPECT_EQ(boxes.front().text, text);
            EXPECT_EQ(d.itemText(itemSearchStatus), "") << "the search is over";
            EXPECT_EQ(d.height(), plainHeight) << "and the dialog as before";
            cancelButton(d).click();
        });
    }
}

TEST_F(ConnectDialogFixture, AnAgreedGameEndsTheDialogWithWhoMovesFirst)
{
    for (const FirstMover first : {localPlayerFirst, partnerFirst}) {
        search.calls.clear();
        // The dialog's result is the value of FirstMover itself. The action presses no button
        // here: partnerReady() has to end the dialog.
        EXPECT_EQ(run([&](Dialog& d) {
                      connectTo(d, "table-9");
                      search.dialog->partnerReady(first, "");
                  }),
                  static_cast<int>(first));
        EXPECT_EQ(search.calls, (Calls{"start table-9", "forget"})) << "no cancel: the game goes on";
    }
}

TEST_F(ConnectDialogFixture, EnterConnectsAndEscapeAndTheCloseBoxCancel)
{
    struct Case {
        const char* how;
        std::function<void(Dialog&)> act;
        Calls calls;
    };
    // The key goes to the window, not straight to a control, so it takes the way of a real key: to
    // the control with the focus, and from there to the dialog's default button or its Escape
    // handling.
    const auto press = [](Qt::Key key) { return [key](Dialog& d) { QTest::keyClick(d.windowHandle(), key); }; };
    const Case cases[] = {
        {"Enter in the partner field", [&](Dialog& d) {
             QTest::keyClicks(&partnerField(d), "table-9");
             press(Qt::Key_Return)(d);
             // Enter starts the search but leaves the dialog open, so it still has to be
             // cancelled.
             cancelButton(d).click();
         }, {"start table-9", "forget", "cancel"}},
        {"Escape", press(Qt::Key_Escape), {"forget", "cancel"}},
        {"Escape while searching", [&](Dialog& d) {
             connectTo(d, "table-9");
             press(Qt::Key_Escape)(d);
         }, {"start table-9", "forget", "cancel"}},
        {"the close box", [](Dialog& d) { d.windowHandle()->close(); }, {"forget", "cancel"}},
    };
    for (const Case& c : cases) {
        search.calls.clear();
        EXPECT_EQ(run(c.act), 0) << c.how;
        EXPECT_EQ(search.calls, c.calls) << c.how;
    }
}

TEST_F(ConnectDialogFixture, TabGoesFromThePartnerFieldToConnectAndCancelAndAltNBackToTheField)
{
    run([](Dialog& d) {
        // The first entry is where the focus stands at the start, so the loop begins at 1. The
        // last is the same field again: the third Tab has to come round to it.
        const std::vector<QWidget*> order = {&partnerField(d), &connectButton(d), &cancelButton(d), &partnerField(d)};
        for (std::size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), order[i]) << "tab " << i;
        }
        // After the last Tab the focus is already in the partner field; it is moved away so that
        // Alt+N has something to change.
        cancelButton(d).setFocus();
        QTest::keyClick(d.windowHandle(), Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), &partnerField(d)) << "the key of \"&name\"";
        cancelButton(d).click();
    });
}

// The list as the finder fills it, on a computer with Avahi.
void listPartner(Dialog& d, const QString& name, const QString& address)
{
    auto& list = *d.item<QListWidget>(itemNetworkPartners);
    // The finder has disabled the list, and a disabled control takes neither Tab nor clicks.
    list.setEnabled(true);
    // Made with the list as its parent, the item is appended to it and owned by it.
    auto* item = new QListWidgetItem(name + " (" + address + ")", &list);
    item->setData(Qt::UserRole, address);
}

TEST_F(ConnectDialogFixture, OnlyAChoiceInThePartnerListFillsThePartnerField)
{
    run([](Dialog& d) {
        auto& list = *d.item<QListWidget>(itemNetworkPartners);
        // Waited for before the list is filled: a finder's answer that came later would disable
        // the list again in the middle of the test.
        ASSERT_TRUE(waitFor([&] { return !list.isEnabled(); })) << "the finder has said it cannot list";
        listPartner(d, "table-9", "192.168.1.9");
        listPartner(d, "table-4", "192.168.1.4");
        QTest::keyClicks(&partnerField(d), "10.0.0.5");
        // The limit of eight ends the loop if Tab never gets to the list; the check after it then
        // fails instead of the test hanging.
        for (int tabs = 0; tabs < 8 && QApplication::focusWidget() != &list; ++tabs)
            QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &list) << "Tab reaches the list";
        EXPECT_EQ(partnerField(d).text(), "10.0.0.5") << "reaching the list is no choice";
        QTest::keyClick(d.windowHandle(), Qt::Key_Down);
        const QString byKey = partnerField(d).text();
        EXPECT_TRUE(byKey == "192.168.1.9" || byKey == "192.168.1.4") << byKey.toStdString();
        const QRect second = list.visualItemRect(list.item(byKey == "192.168.1.9" ? 1 : 0));
        // visualItemRect() counts from the viewport's corner, so the click has to go to the
        // viewport and not to the list around it.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
        EXPECT_NE(partnerField(d).text(), byKey) << "a click chooses the other";
        cancelButton(d).click();
    });
}

// For a screen reader: the fields, the list and the lines by the text before
// them or one of their own, the buttons by their text.
TEST_F(ConnectDialogFixture, EveryControlHasAnAccessibleName)
{
    run([](Dialog& d) {
        // Direct children only: the inner parts of a control, such as a list's viewport, need no
        // name of their own.
        for (QWidget* control : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_TRUE(accessible);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
        }
        // The label's "&" is gone and its line break has become a space, as a screen reader is to
        // speak the name.
        EXPECT_EQ(partnerField(d).accessibleName(), "Partner's computer name or IP address:");
        EXPECT_EQ(d.item(itemOwnAddresses)->accessibleName(), "Your IP addresses:");
        EXPECT_EQ(d.item(itemNetworkPartners)->accessibleName(), "Partners on the network:");
        cancelButton(d).click();
    });
}

// While the search listens the dialog asks the router, renews when it is told
// to, and lets the forwarding go when the search ends or the dialog closes.
TEST_F(ConnectDialogFixture, TheRouterIsAskedWhileTheSearchListensAndItsOutcomeShown)
{
    run([this](Dialog& d) {
        const auto& line = *d.item<QLabel>(itemRouterStatus);
        EXPECT_EQ(router.asked, 0) << "not before Connect";
        connectTo(d, "");
        EXPECT_EQ(router.asked, 1);
        EXPECT_EQ(line.text(), "Asking the router to forward port 6881 …");
        // The time is when to renew: after one second the dialog has to call renew(), which the
        // wait of up to five seconds below sees.
        router.report({PortMappingOutcome::Kind::mapped, "203.0.113.7"}, std::chrono::seconds(1));
        ASSERT_TRUE(waitFor([&] { return line.text().startsWith("On the internet"); }));
        EXPECT_EQ(line.text(), "On the internet: 203.0.113.7 — your router forwards port 6881");
        EXPECT_TRUE(d.rect().contains(line.geometry()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return router.renewed == 1; }, 5000)) << "renewed when asked";
        // Half an hour lies far beyond the test, so no further renewal disturbs the rest of it.
        router.report({PortMappingOutcome::Kind::routerNotOnInternet, "", PortMappingOutcome::RouterAddress::shared},
                      std::chrono::seconds(1800));
        ASSERT_TRUE(waitFor([&] { return !line.text().startsWith("On the internet"); }));
        EXPECT_EQ(line.text(), "The router's own address is not on the internet: it is a provider's shared address.");

        search.dialog->searchFailed(searchEnded, troubleUnknown);
        EXPECT_EQ(router.ended, 1) << "the search is over";
        EXPECT_EQ(line.text(), "");
        connectTo(d, "table-9");
        EXPECT_EQ(router.asked, 2);
        cancelButton(d).click();
    });
    // Looked at only after run() has returned, since the second forwarding is let go by the
    // closing of the dialog.
    EXPECT_EQ(router.ended, 2) << "the dialog is closed";
}

TEST_F(ConnectDialogFixture, AComputerWhoseAddressesCannotBeReadShowsANetworkErrorAndEndsUnseen)
{
    const auto raise = [](const char* text) { throw vorn::net::NetworkError(text, 11); };
    struct Case {
        LocalHost host;
        const char* text;
    };
    const Case cases[] = {
        {{[&] { raise("Cannot get host name"); return std::string(); }, host.addressesOf, host.interfaceAddresses},
         "Cannot get host name. error code:11"},
        {{host.name, [&](const std::string&) { raise("Cannot get information about host"); return Addresses(); },
          host.interfaceAddresses},
         "Cannot get information about host. error code:11"},
        {{host.name, [](const std::string&) { return Addresses{"127.0.1.1"}; },
          [&] { raise("IP addr to string convertion error"); return Addresses(); }},
         "IP addr to string convertion error. error code:11"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        ShowCounter<Dialog> counter;
        endDialogLeftOpen(owner.frameWidget());
        EXPECT_EQ(RunConnectDialog(owner, search, teardowns, c.host, router.ask()), 0) << c.text;
        ASSERT_EQ(boxes.size(), 1u) << c.text;
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].title, "Network error");
        EXPECT_EQ(boxes[0].flags, boxOk) << "no icon, OK only";
        // Not even "forget" or "cancel": the failure comes before the dialog has anything to do
        // with the search.
        EXPECT_TRUE(search.calls.empty());
        EXPECT_EQ(counter.shown, 0) << c.text;
    }
}

// The picture is for people to look at: the dialog during a search.
TEST_F(ConnectDialogFixture, APictureOfTheDialogDuringASearchIsWritten)
{
    run([](Dialog& d) {
        connectTo(d, "table-9.local");
        // Some frames in, so that the picture shows the animation under way.
        ASSERT_TRUE(waitFor([&] { return animation(d).frame() >= 12; }));
        // save() makes no folders: the picture folder has to exist, or this check fails.
        EXPECT_TRUE(d.grab().save(QUILLET_PICTURE_DIR "/connect-dialog.png"));
        cancelButton(d).click();
    });
}

} // namespace
