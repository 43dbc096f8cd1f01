// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The connect dialog over an Avahi daemon that hangs: a system bus and a daemon
// of the test's own (support/avahi_daemons.h), the daemon stopped with SIGSTOP
// before the dialog opens, so that what its partner finder asks is not
// answered until the daemon is continued. dbus-monitor shows what goes over the
// bus: the finder's question, and its connection closed when the finder ends.
#include "netgame/chores.h"
#include "ui/connect_dialog.h"
#include "netgame/partner_finder.h"
#include "platform/window.h"
#include "tests/netgame/support/avahi_daemons.h"
#include "tests/netgame/support/far_namespace.h"
#include "tests/support/child_process.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/thread_count.h"
#include "ui/dialog.h"
#include "ui/resources.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using quillet::testing::AvahiDaemons;
using quillet::testing::Child;
using quillet::testing::ChildOutput;
using quillet::testing::FarNamespace;

// A bound for what is stuck, not a measure of speed.
constexpr auto patience = 60s;

struct NoSearch : PartnerSearchControl {
    bool start(const std::string&, PartnerSearchListener&) override { return false; }
    void forgetDialog() override {}
    void cancel() override {}
};

// The bus's messages as dbus-monitor prints them: a first line, then the
// arguments indented (read only for NameOwnerChanged, which has three, so that
// no message waits for the next one).
class BusMonitor {
public:
    explicit BusMonitor(const std::string& busAddress)
        : child_({"dbus-monitor", "--system"}, {"DBUS_SYSTEM_BUS_ADDRESS=" + busAddress}, nullptr,
                 ChildOutput::captured)
    {
    }
    struct Message {
        std::string head;
        std::vector<std::string> arguments;  // as printed, such as "string \":1.4\""
        bool is(const std::string& member) const { return head.ends_with("member=" + member); }
        // The field of the first line, such as sender.
        std::string field(const std::string& name) const
        {
            const std::size_t at = head.find(" " + name + "=");
            if (at == std::string::npos) return "";
            const std::size_t from = at + name.size() + 2;
            return head.substr(from, head.find(' ', from) - from);
        }
    };
    // The next message; none once dbus-monitor has said nothing for a long time.
    std::optional<Message> next()
    {
        std::optional<std::string> head = child_.readLine(patience);
        while (head && head->starts_with(" ")) head = child_.readLine(patience);
        if (!head) return std::nullopt;
        Message message{std::move(*head), {}};
        for (int i = 0; i < 3 && message.is("NameOwnerChanged"); ++i)
            if (const std::optional<std::string> argument = child_.readLine(patience))
                message.arguments.push_back(argument->substr(argument->find_first_not_of(' ')));
        return message;
    }

private:
    Child child_;
};

std::string quoted(const std::string& busName) { return "string \"" + busName + "\""; }

// The bus says that this connection has closed.
bool closedConnection(const BusMonitor::Message& message, const std::string& busName)
{
    return message.is("NameOwnerChanged") && message.arguments.size() == 3 &&
           message.arguments[0] == quoted(busName) && message.arguments[2] == quoted("");
}

// Ready once everything handed to the teardowns before it is done.
std::shared_future<void> afterTeardowns(Chores& teardowns)
{
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> ended = done->get_future().share();
    teardowns.post([done] { done->set_value(); });
    return ended;
}

struct HungDaemon : testing::Test {
    FarNamespace far;  // for the link the daemon serves; nothing runs on the far side
    std::optional<AvahiDaemons> daemons;
    Window owner{defaultProcedure};
    NoSearch search;
    LocalHost host{[] { return std::string("near"); },
                   [](const std::string&) { return std::vector<std::string>{FarNamespace::nearAddress}; },
                   [] { return std::vector<std::string>{FarNamespace::nearAddress}; }};

    // Runs the connect dialog; whileOpen acts while it is on the screen, then the
    // user cancels it.
    int runDialog(Chores& teardowns, std::function<void()> whileOpen)
    {
        whenDialogShown([whileOpen](QDialog& dialog) {
            whileOpen();
            static_cast<Dialog&>(dialog).item<QPushButton>(commandCancel)->click();
        });
        return RunConnectDialog(owner, search, teardowns, host);
    }
};

TEST_F(HungDaemon, TheDialogClosesAtOnceOpensAgainAndTheFindersEndOnceItAnswers)
{
    if (!far.ready()) GTEST_SKIP() << far.failure();
    daemons.emplace("/tmp/quillet-hung-" + std::to_string(::getpid()), "near", "qnear");
    if (!daemons->ready()) GTEST_SKIP() << daemons->failure();
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", daemons->busAddress().c_str(), 1);
    owner.show();
    BusMonitor bus(daemons->busAddress());
    // It watches once it has given up its own name to the bus.
    std::optional<BusMonitor::Message> message;
    while ((message = bus.next()) && !message->is("NameLost")) {
    }
    ASSERT_TRUE(message) << "dbus-monitor watches the bus";
    const std::size_t threadsBefore = quillet::testing::threadCount();
    {
        Chores teardowns;
        daemons->hang();
        std::string finder;  // the first finder's connection
        EXPECT_EQ(runDialog(teardowns,
                            [&] {
                                while ((message = bus.next()) &&
                                       message->field("destination") != "org.freedesktop.Avahi") {
                                }
                                if (message) finder = message->field("sender");
                            }),
                  connectCancelled);
        ASSERT_FALSE(finder.empty()) << "the finder asks the daemon";
        // The dialog has closed, and the GUI thread goes on, while the finder's
        // question waits for the daemon: its connection is still open when the bus
        // carries a question the test asks after the close.
        bool handled = false;
        QTimer::singleShot(0, [&handled] { handled = true; });
        EXPECT_TRUE(QTest::qWaitFor([&handled] { return handled; }, 2000)) << "the GUI thread handles its events";
        Child({"dbus-send", "--system", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
               "org.freedesktop.DBus.GetId"},
              {"DBUS_SYSTEM_BUS_ADDRESS=" + daemons->busAddress()}, nullptr, ChildOutput::captured)
            .waitForExit(patience);
        while ((message = bus.next()) && !message->is("GetId"))
            EXPECT_FALSE(closedConnection(*message, finder)) << "the dialog's close waited for the finder's end";

        // Opened again while that end waits: once the daemon answers, the first
        // finder ends and this dialog's copy is announced.
        Child browser({"avahi-browse", "-rp", partnerServiceType}, {"DBUS_SYSTEM_BUS_ADDRESS=" + daemons->busAddress()},
                      nullptr, ChildOutput::captured);
        EXPECT_EQ(runDialog(teardowns,
                            [&] {
                                daemons->answerAgain();
                                while ((message = bus.next()) && !closedConnection(*message, finder)) {
                                }
                                EXPECT_TRUE(message) << "the first finder ends once the daemon answers";
                                EXPECT_TRUE(browser.readsLineStartingWith(
                                    "=;qnear;IPv4;near;_quillet._tcp;local;near.local;10.66.0.1;6881;", patience))
                                    << "the dialog opened again is announced";
                            }),
                  connectCancelled);
        EXPECT_EQ(afterTeardowns(teardowns).wait_for(patience), std::future_status::ready) << "both finders end";
    }
    EXPECT_EQ(quillet::testing::threadsBeyond(threadsBefore), 0) << "threads left: Avahi's or the teardowns'";
}

} // namespace
