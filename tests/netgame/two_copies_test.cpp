// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two real copies of the game, each in a network namespace of its own, find each
// other through the connect dialog and play whole games by mouse clicks. The test
// binary is both: run with --copy it is one copy of the game, driven from inside;
// run as a test it starts two such copies and compares what they played.
#include "netgame/partner_game.h"
#include "platform/message_box.h"
#include "tests/netgame/support/avahi_daemons.h"
#include "tests/netgame/support/far_namespace.h"
#include "tests/support/box_responder.h"
#include "tests/support/child_process.h"
#include "tests/support/pace.h"
#include "tests/support/random_user.h"
#include "ui/main_window.h"
#include "ui/menu_and_texts.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_THREAD__)
// As in every GUI test: Qt is not built with the thread sanitizer, and only the
// calls made from our own code are watched.
extern "C" const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }
#endif

namespace {

using quillet::testing::AvahiDaemons;
using quillet::testing::Child;
using quillet::testing::ChildOutput;
using quillet::testing::FarNamespace;

// ---- One copy, driven from inside --------------------------------------------

struct CopyOptions {
    std::string partner;  // what its user types into the dialog; empty: it only listens
    bool fromList = false;  // its user chooses the first partner the dialog lists, with Enter
    int games = 2;
    unsigned seed = 1;
};

// The ball's path through one game, point by point, as this copy saw it.
std::string pathOf(const Field& field)
{
    std::ostringstream path;
    for (std::size_t i = 1; i < field.history.size(); ++i) path << field.history[i].x << ',' << field.history[i].y << ' ';
    path << field.x << ',' << field.y;
    return path.str();
}

class PartnerCopy {
public:
    explicit PartnerCopy(const CopyOptions& options) : options_(options), user_(options.seed)
    {
        setBoxResponder([this](const BoxRequest& r) { return answer(r); });
        LoadMenuAndTexts(main_.window());
        main_.FitCreateAndShow(QRect(0, 0, 1280, 1060));
    }

    int run()
    {
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [this] { drive(); });
        driver.start(0);
        QTimer::singleShot(0, [this] { main_.window().send({msgCommand, commandConnect, 0}); });
        QTimer::singleShot(240000, [] { QCoreApplication::exit(99); });
        const int exitCode = QApplication::exec();
        main_.partnerGame().ShutDown();
        for (const std::string& path : paths_) std::printf("game %s\n", path.c_str());
        std::printf("lost %d\n", lostNotices_);
        std::fflush(stdout);
        return exitCode;
    }

private:
    int answer(const BoxRequest& r)
    {
        if (r.text == sharedTexts.partnerLost) ++lostNotices_;
        if (!(r.flags & boxYesNo)) return boxAnsweredOk;
        paths_.push_back(pathOf(*main_.session().field()));
        return static_cast<int>(paths_.size()) < options_.games ? boxAnsweredYes : boxAnsweredNo;
    }

    void drive()
    {
        if (main_.window().destroyed()) return;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (!typed_) typeIntoDialog(modal);
            return;
        }
        GameSession& session = main_.session();
        const Field* field = session.field();
        if (!field || session.opponent().kind() != OpponentKind::partner || session.awaitingOpponent() ||
            field->ballInGoal())
            return;
        click(user_.next(*field, session.penaltyPending()));
    }

    void typeIntoDialog(QWidget* dialog)
    {
        if (options_.fromList) return chooseFromList(dialog);
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            if (!edit->isReadOnly()) edit->setText(QString::fromStdString(options_.partner));
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "&Connect") {
                typed_ = true;
                button->click();
            }
    }

    // Once the dialog lists a partner: chosen, and Enter on it.
    void chooseFromList(QWidget* dialog)
    {
        auto* list = dialog->findChild<QListWidget*>();
        if (!list || list->count() == 0) return;
        typed_ = true;
        list->setFocus();
        list->setCurrentRow(0);
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(list, &event);
        }
    }

    void click(FieldPoint p)
    {
        const std::int32_t c = main_.renderer()->geometry().cellSize;
        QWidget* client = main_.window().clientWidget();
        const QPoint at(p.x * c, p.y * c);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, client->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(client, &event);
        }
    }

    CopyOptions options_;
    PaceForWindows pace_{Pace::none};  // before the window, which reads it
    MainWindow main_;
    RandomUser user_;
    bool typed_ = false;
    std::vector<std::string> paths_;
    int lostNotices_ = 0;
};

// ---- The test: two copies --------------------------------------------------------

std::string selfPath;

std::unique_ptr<Child> spawnCopy(const CopyOptions& options, std::vector<std::string> environment = {})
{
    std::vector<std::string> argv{selfPath, "--copy", "--partner=" + options.partner,
                                  "--games=" + std::to_string(options.games), "--seed=" + std::to_string(options.seed)};
    if (options.fromList) argv.push_back("--from-list");
    return std::make_unique<Child>(std::move(argv), std::move(environment), nullptr, ChildOutput::captured);
}

struct Finished {
    int exitCode = -1;
    std::vector<std::string> paths;
    int lostNotices = 0;
};

// Reads the copy's report to its end and waits for it; a copy still at work
// after patience is ended.
Finished finish(Child& copy, std::chrono::milliseconds patience)
{
    Finished finished;
    for (const std::string& line : copy.readToEnd(patience)) {
        if (line.rfind("game ", 0) == 0) finished.paths.push_back(line.substr(5));
        if (line.rfind("lost ", 0) == 0) finished.lostNotices = std::stoi(line.substr(5));
    }
    finished.exitCode = copy.waitForExit(std::chrono::seconds(10)).value_or(-1);
    return finished;
}

// The other copy's view of the same path: the field turned half round.
std::string mirrored(const std::string& path)
{
    std::istringstream points(path);
    std::ostringstream out;
    for (std::string point; points >> point;) {
        const auto comma = point.find(',');
        const int x = std::stoi(point.substr(0, comma)), y = std::stoi(point.substr(comma + 1));
        if (out.tellp() > 0) out << ' ';
        out << fieldColumns - 1 - x << ',' << fieldRows - 1 - y;
    }
    return out.str();
}

// Both copies to their end: each game as both saw it, and nobody lost a partner.
void expectGamesInStep(Child& nearCopy, Child& farCopy, int games)
{
    ASSERT_TRUE(farCopy.started());
    ASSERT_TRUE(nearCopy.started());
    auto farDone = std::async(std::launch::async, [&] { return finish(farCopy, std::chrono::minutes(5)); });
    const Finished nearResult = finish(nearCopy, std::chrono::minutes(5)), farResult = farDone.get();
    EXPECT_EQ(nearResult.exitCode, 0);
    EXPECT_EQ(farResult.exitCode, 0);
    ASSERT_EQ(nearResult.paths.size(), static_cast<std::size_t>(games));
    ASSERT_EQ(farResult.paths.size(), static_cast<std::size_t>(games));
    for (int g = 0; g < games; ++g) {
        EXPECT_EQ(mirrored(nearResult.paths[g]), farResult.paths[g]) << "game " << g + 1 << " as both copies saw it";
        const std::string& path = nearResult.paths[g];
        EXPECT_GE(std::count(path.begin(), path.end(), ' '), 3) << "a whole game, not a stray goal: " << path;
    }
    EXPECT_EQ(nearResult.lostNotices + farResult.lostNotices, 0) << "nobody lost a partner while both played";
}

TEST(TwoCopies, FindEachOtherThroughTheDialogAndPlayWholeGamesInStep)
{
    struct Case {
        const char* name;
        bool nearTypes, farTypes;
        unsigned nearSeed, farSeed;
    };
    for (const Case c : {Case{"only one types the other's address", true, false, 11, 7},
                         Case{"both type the other's address", true, true, 5, 3}}) {
        SCOPED_TRACE(c.name);
        FarNamespace far;
        if (!far.ready()) GTEST_SKIP() << far.failure();
        const int games = 2;
        std::unique_ptr<Child> farCopy;
        far.start([&] { farCopy = spawnCopy({c.farTypes ? FarNamespace::nearAddress : "", false, games, c.farSeed}); });
        far.join();
        const std::unique_ptr<Child> nearCopy = spawnCopy({c.nearTypes ? FarNamespace::farAddress : "", false, games, c.nearSeed});
        expectGamesInStep(*nearCopy, *farCopy, games);
    }
}

// Each copy announced through an Avahi daemon of its own, and each user chooses
// the other from the dialog's list: both call, as when both type.
TEST(TwoCopies, FindEachOtherThroughTheirListsAndPlayAGame)
{
    FarNamespace far;
    if (!far.ready()) GTEST_SKIP() << far.failure();
    const std::string here = "/tmp/quillet-avahi-" + std::to_string(::getpid());
    AvahiDaemons near(here + "-near", "near-table", "qnear");
    if (!near.ready()) GTEST_SKIP() << near.failure();
    std::optional<AvahiDaemons> farDaemons;
    std::unique_ptr<Child> farCopy;
    far.start([&] {
        farDaemons.emplace(here + "-far", "far-table", "qfar");
        farCopy = spawnCopy({"", true, 1, 9}, {"DBUS_SYSTEM_BUS_ADDRESS=" + farDaemons->busAddress()});
    });
    far.join();
    ASSERT_TRUE(farDaemons->ready()) << farDaemons->failure();
    const std::unique_ptr<Child> nearCopy = spawnCopy({"", true, 1, 4}, {"DBUS_SYSTEM_BUS_ADDRESS=" + near.busAddress()});
    expectGamesInStep(*nearCopy, *farCopy, 1);
}

CopyOptions parseCopyOptions(int argc, char** argv)
{
    CopyOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--partner=", 0) == 0) options.partner = a.substr(10);
        if (a.rfind("--games=", 0) == 0) options.games = std::stoi(a.substr(8));
        if (a.rfind("--seed=", 0) == 0) options.seed = static_cast<unsigned>(std::stoul(a.substr(7)));
        if (a == "--from-list") options.fromList = true;
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    selfPath = std::filesystem::read_symlink("/proc/self/exe").string();
    if (argc > 1 && std::strcmp(argv[1], "--copy") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return PartnerCopy(parseCopyOptions(argc, argv)).run();
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
