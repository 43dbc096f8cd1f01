// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/scripted_copy.h"

#include "netgame/partner_game.h"
#include "platform/message_box.h"
#include "tests/support/box_responder.h"
#include "tests/support/random_user.h"
#include "tests/support/thread_count.h"
#include "ui/main_window.h"
#include "ui/menu_and_texts.h"
#include "ui/resources.h"
#include "ui/start_up.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <unistd.h>

namespace quillet::testing {

namespace {

const std::map<std::string, CloseMoment> closeMoments = {
    {"never", CloseMoment::never},
    {"computer-searching", CloseMoment::computerSearching},
    {"partner-search", CloseMoment::partnerSearch},
    {"replay-pause", CloseMoment::replayPause},
    {"lost-notice", CloseMoment::lostNotice},
    {"first-turn-notice", CloseMoment::firstTurnNotice},
    {"play-again-question", CloseMoment::playAgainQuestion},
    {"played-on", CloseMoment::playedOn},
};

std::string nameOf(CloseMoment moment)
{
    for (const auto& [name, m] : closeMoments)
        if (m == moment) return name;
    return "never";
}

std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// What the copy reports at its very end, after the static objects (the partner
// game and self-play, whose threads end with them) are gone.
struct FinalReport {
    std::size_t threadsAtStart = 0;
    int lostNotices = 0;
    int computerAnswers = 0;
    std::int64_t closedAt = 0;
} finalReport;

void reportAtExit()
{
    const FinalReport& r = finalReport;
    const long left = threadsBeyond(r.threadsAtStart);
    say("lost " + std::to_string(r.lostNotices));
    say("computer " + std::to_string(r.computerAnswers));
    say("threads " + std::to_string(left));
    if (r.closedAt != 0) say("shutdown-ms " + std::to_string((steadyNanoseconds() - r.closedAt) / 1000000));
}

bool againstPartner(const GameSession& session) { return session.opponent().kind() == OpponentKind::partner; }

class ScriptedUser {
public:
    explicit ScriptedUser(const CopyScript& script) : script_(script), user_(script.seed)
    {
        setBoxResponder([this](const BoxRequest& r) { return answer(r); });
        QObject::connect(&driver_, &QTimer::timeout, [this] { drive(); });
    }
    ~ScriptedUser() { setBoxResponder(nullptr); }
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // From the start-up's self-play hook: the window exists, nothing is shown yet.
    void attach(MainWindow& main)
    {
        main_ = &main;
        driver_.start(5);
    }

private:
    int answer(const BoxRequest& r)
    {
        // One line a report: a text's line breaks travel as "\n".
        say("box " + QString(r.text).replace('\n', QStringLiteral("\\n")).toStdString());
        const bool lost = r.text == sharedTexts.partnerLost;
        const bool firstTurn = r.text == sharedTexts.youGoFirst || r.text == sharedTexts.iGoFirst;
        const bool playAgain = r.text == sharedTexts.youWin || r.text == sharedTexts.youLose;
        if (lost) ++finalReport.lostNotices;
        if (lost || r.text.startsWith(loadText(textUnableToConnect))) connectionFailed_ = true;
        if (!closeWanted_ && ((script_.close == CloseMoment::lostNotice && lost) ||
                              (script_.close == CloseMoment::firstTurnNotice && firstTurn) ||
                              (script_.close == CloseMoment::playAgainQuestion && playAgain))) {
            QTimer::singleShot(0, [this] { closeWindow(); });
            return boxClosed;
        }
        if (script_.holdRestartQuestion && r.text == sharedTexts.restart) {
            say("holding " + r.text.toStdString());
            return boxClosed;
        }
        return (r.flags & 0x0F) == boxYesNo ? boxAnsweredYes : boxAnsweredOk;
    }

    void drive()
    {
        // Nothing before the window loop runs and the field is revealed: the user
        // is not heard until then.
        if (!main_ || closed_ || QThread::currentThread()->loopLevel() == 0) return;
        if (main_->window().destroyed() || main_->reveal().running()) return;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (closeWanted_) dismiss(*box);
            } else {
                useConnectDialog(*modal);
            }
            return;
        }
        // The close was ignored while a box or the dialog was open; now it is not.
        if (closeWanted_) return closeWindow();
        if (acting_) return;
        if (!begun_) return begin();
        GameSession& session = main_->session();
        const Field* field = session.field();
        if (!field || !session.personPlays()) return;
        if (closeNow(session, *field)) return closeWindow();
        countComputerAnswers(session, *field);
        if (session.awaitingOpponent() || field->ballInGoal()) return;
        if (againstPartner(session)) return playPartnerTurn(session, *field);
        if (session.noGameYet()) return command(commandPlayWithComputer);
        act([this, p = user_.next(*field, session.penaltyPending())] {
            // The Field is read only while the computer is not at work on it.
            const std::uint32_t movesBefore = main_->session().field()->movesMade();
            clickNow(p);
            const GameSession& s = main_->session();
            if (!s.awaitingOpponent() || againstPartner(s)) return;
            handedOver_ = true;
            movesAtHandOver_ = movesBefore + 1;
        });
    }

    void begin()
    {
        begun_ = true;
        // Start-up has laid out a game against the computer already.
        if (script_.master) command(commandStrengthMaster);
        if (script_.connects) command(commandConnect);
    }

    bool closeNow(const GameSession& session, const Field& field) const
    {
        switch (script_.close) {
        case CloseMoment::computerSearching: return !againstPartner(session) && main_->computerPlayer().thinking();
        // The partner moves first: a move on the field while we wait is one of its steps.
        case CloseMoment::replayPause: return againstPartner(session) && session.awaitingOpponent() && field.movesMade() > 0;
        case CloseMoment::playedOn: return finalReport.computerAnswers >= 2;
        default: return false;
        }
    }

    // The computer has answered when the user may move again with more moves on
    // the field than at the user's hand-over.
    void countComputerAnswers(const GameSession& session, const Field& field)
    {
        if (!handedOver_ || session.awaitingOpponent() || againstPartner(session)) return;
        handedOver_ = false;
        if (connectionFailed_ && field.movesMade() > movesAtHandOver_) ++finalReport.computerAnswers;
    }

    void playPartnerTurn(GameSession& session, const Field& field)
    {
        if (script_.holdRestartQuestion && turns_ > 0) return command(commandPlayWithComputer);
        act([this, p = user_.next(field, session.penaltyPending())] {
            clickNow(p);
            if (main_->session().awaitingOpponent()) say("turn " + std::to_string(++turns_));
        });
    }

    // Types the partner and presses Connect once; after a failed connection the
    // search is given up and the copy plays the computer.
    void useConnectDialog(QWidget& dialog)
    {
        QPushButton* connect = nullptr;
        QPushButton* cancel = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == "&Connect") connect = button;
            if (button->text() == "C&ancel") cancel = button;
        }
        if (!connect || !cancel) return;
        if (!typed_) {
            for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
                if (!edit->isReadOnly()) edit->setText(QString::fromStdString(script_.partner));
            typed_ = true;
            connect->click();
            if (script_.close == CloseMoment::partnerSearch) closeWindow();
            return;
        }
        if ((connectionFailed_ && connect->isEnabled()) || closeWanted_) cancel->click();
    }

    // A box left open: the user answers it as a person who wants to go on playing.
    static void dismiss(QMessageBox& box)
    {
        QAbstractButton* button = box.button(QMessageBox::Yes);
        if (!button) button = box.button(QMessageBox::Ok);
        if (button) button->click();
    }

    // What the user does goes through the event queue, as a person's input does:
    // a command or a click may open a dialog or a box, whose loop must see the
    // next round of the script.
    void act(std::function<void()> action)
    {
        acting_ = true;
        QTimer::singleShot(0, &driver_, [this, action] {
            action();
            acting_ = false;
        });
    }

    void command(CommandId id)
    {
        act([this, id] { main_->window().send({msgCommand, id, 0}); });
    }

    void clickNow(FieldPoint p)
    {
        const std::int32_t c = main_->renderer()->geometry().cellSize;
        QWidget* client = main_->window().clientWidget();
        const QPoint at = main_->window().pictureOrigin() + QPoint(p.x * c, p.y * c);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, client->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(client, &event);
        }
    }

    // As the window manager's close request (WM_DELETE_WINDOW) reaches the program:
    // through the window system, which keeps it from a window that a modal box or
    // dialog is open over. Such a close is ignored, and the user answers what is
    // open and closes the window again.
    void closeWindow()
    {
        if (closed_) return;
        const std::int64_t at = steadyNanoseconds();
        QWidget* modal = QApplication::activeModalWidget();
        const std::string open = !modal ? std::string()
                                 : qobject_cast<QMessageBox*>(modal)
                                     ? qobject_cast<QMessageBox*>(modal)->text().toStdString()
                                     : modal->windowTitle().toStdString();
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            main_->window().frameWidget()->windowHandle());
        if (!main_->window().destroyed()) {
            say("close-ignored " + open);
            closeWanted_ = true;
            return;
        }
        closed_ = true;
        finalReport.closedAt = at;
        say("closing " + std::to_string(at));
    }

    CopyScript script_;
    RandomUser user_;
    QTimer driver_;
    MainWindow* main_ = nullptr;
    bool begun_ = false, typed_ = false, closed_ = false, acting_ = false, closeWanted_ = false;
    bool connectionFailed_ = false, handedOver_ = false;
    std::uint32_t movesAtHandOver_ = 0;
    int turns_ = 0;
};

// The program's own connections, which say once when a call of a search has been
// taken, as our own workers see it: the kernels have a call up before then, and a
// call that breaks in between was never taken for us (our Client calls again).
PartnerConnections sayingWhenCallsAreTaken()
{
    const PartnerConnections program = socketConnections();
    const auto sayingOnce = [](const char* line, vorn::net::IPeer::NoticeCallback onConnect) {
        auto told = std::make_shared<std::atomic<bool>>(false);
        return [line, told, onConnect = std::move(onConnect)] {
            if (!told->exchange(true)) say(line);
            if (onConnect) onConnect();
        };
    };
    return {
        [program, sayingOnce](const std::string& address, PeerCallbacks callbacks) {
            callbacks.onConnect = sayingOnce("call-answered", std::move(callbacks.onConnect));
            return program.call(address, std::move(callbacks));
        },
        [program, sayingOnce](PeerCallbacks callbacks) {
            callbacks.onConnect = sayingOnce("call-accepted", std::move(callbacks.onConnect));
            return program.listen(std::move(callbacks));
        },
    };
}

} // namespace

std::vector<std::string> copyArguments(const CopyScript& script)
{
    std::vector<std::string> words = {"--copy", "--close=" + nameOf(script.close), "--seed=" + std::to_string(script.seed)};
    if (script.connects) words.push_back("--connect=" + script.partner);
    const std::pair<bool, const char*> switches[] = {
        {script.master, "--master"}, {script.paced, "--paced"}, {script.holdRestartQuestion, "--hold-restart-question"}};
    for (const auto& [on, word] : switches)
        if (on) words.emplace_back(word);
    words.emplace_back("--");
    words.insert(words.end(), script.commandLine.begin(), script.commandLine.end());
    return words;
}

CopyScript parseCopyArguments(int argc, char** argv)
{
    CopyScript script;
    int i = 2;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") break;
        if (a.rfind("--close=", 0) == 0) script.close = closeMoments.at(a.substr(8));
        if (a.rfind("--seed=", 0) == 0) script.seed = static_cast<unsigned>(std::stoul(a.substr(7)));
        if (a.rfind("--connect=", 0) == 0) script.connects = true, script.partner = a.substr(10);
        if (a == "--master") script.master = true;
        if (a == "--paced") script.paced = true;
        if (a == "--hold-restart-question") script.holdRestartQuestion = true;
    }
    for (++i; i < argc; ++i) script.commandLine.push_back(argv[i]);
    return script;
}

int runScriptedCopy(const CopyScript& script, char* programName)
{
    // The sanitizers' own threads start with the first thread of the program; one
    // started and joined here makes them part of the count at the start.
    pid_t first = 0;
    std::thread([&first] { first = ::gettid(); }).join();
    finalReport.threadsAtStart = threadCount(std::to_string(first));
    // Registered before any static object of the game exists, so that it runs
    // after they are destroyed.
    std::atexit(reportAtExit);

    // The program sees only its own command line.
    std::vector<char*> programArguments = {programName};
    std::vector<std::string> words = script.commandLine;
    for (std::string& w : words) programArguments.push_back(w.data());
    int programArgc = static_cast<int>(programArguments.size());
    programArguments.push_back(nullptr);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int exitCode;
    {
        QApplication app(programArgc, programArguments.data());
        QCoreApplication::setApplicationName(loadText(textTitle));
        ScriptedUser user(script);
        StartUpHooks hooks = selfPlayHooks();
        hooks.partnerConnections = sayingWhenCallsAreTaken();
        hooks.startSelfPlay = [&user, startSelfPlay = hooks.startSelfPlay](const QStringList& arguments,
                                                                           MainWindow& main) {
            user.attach(main);
            return startSelfPlay(arguments, main);
        };
        exitCode = runGame(hooks);
    }
    return exitCode;
}

} // namespace quillet::testing
