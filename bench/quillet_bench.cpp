// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quillet-bench: runs the computer's turn on positions, as its thread would, and
// prints what it chose and how much it searched; the total node count at the end
// is a signature of the search.
#include "ai/computer_answer.h"
#include "ai/deep_search.h"
#include "ai/fast_search.h"
#include "ai/turn_choice.h"
#include "ai/strength.h"
#include "bench/builtin_suite.h"
#include "bench/match.h"
#include "bench/positions.h"
#include "bench/thread_speedup.h"
#include "bench/traps.h"
#include "game/field.h"
#include "game/legal_turns.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Turns the command line into one Options value and runs the mode it names. A match needs no
// positions and goes straight to runMatch; the other modes first load position lines from a file,
// standard input or a built-in text. Level, Reference and Compare share runPositions, which
// replays each line on one Field and passes it to computerTurn. What a turn chose (describe) is
// kept apart from what it cost (costOf), so that Compare can set two searches side by side by
// their text. The exit status is 0 for success, 1 for differences or a position error, and 2 for
// wrong usage.
enum class Mode { Level, Reference, Compare, Match, Traps, Speedup };

// Filled by parseOptions in whatever order the arguments come. match has its own threads field,
// which main sets from the one here.
struct Options {
    std::uint32_t draw = 0;
    std::size_t threads = 1;   // 0: as in the game
    std::string file;   // empty: the built-in suite; "-": standard input
    Mode mode = Mode::Level;
    Strength level = Strength::Classic;
    std::int32_t depth = 0;   // --speedup
    MatchSettings match;
};

// Being noreturn, it lets number, level and parseOptions go on after a failed check as if the
// value were good.
[[noreturn]] void usage()
{
    std::cerr << "usage: quillet-bench [--draw N] [--threads N] [--level L] [--reference | --compare] [FILE | -]\n"
                 "       quillet-bench --traps [--level L] [--threads N] [FILE | -]\n"
                 "       quillet-bench --match A B --games N --seed S [--threads N] [--parallel P] [--budget MS | A:B]\n"
                 "       quillet-bench --speedup DEPTH [--level master | grandmaster] [FILE | -]\n"
                 "  runs the computer's turn on each position of FILE (- for standard input,\n"
                 "  none for the built-in suite) with the random draw N (default 0) at level L\n"
                 "  (beginner, classic, strong, master or grandmaster; default classic), searching on N\n"
                 "  threads (default 1; 0: as in the game); --reference uses the plain search,\n"
                 "  --compare runs both and compares them; --traps counts the positions (default\n"
                 "  the built-in traps) in which the level's turn does not lose at once; --match plays N games of level A\n"
                 "  against level B from openings seeded by S, P games at a time (default 1),\n"
                 "  the levels that search against the clock given MS milliseconds a turn\n"
                 "  (A for level A and B for level B; default their own); --speedup times the level's deep search (default master)\n"
                 "  to DEPTH turns on 1, 2 and 4 threads and checks that all choose the same\n";
    std::exit(2);
}

std::uint32_t number(const char* text)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    // The first test is needed because an empty text also leaves end at a terminating zero. "12x"
    // stops at the x and is refused, as is 4294967296, one more than 32 bits hold.
    if (*text == '\0' || *end != '\0' || value > 0xffffffffUL) usage();
    return static_cast<std::uint32_t>(value);
}

Strength level(const char* text)
{
    const std::optional<Strength> strength = strengthNamed(text);
    if (!strength) usage();
    // The optional holds a value here, since usage does not return.
    return *strength;
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value fails the i + 1 < argc test, matches no later branch
        // because it starts with a dash, and ends in usage. The same goes for --match with a
        // single level.
        if (arg == "--draw" && i + 1 < argc) {
            options.draw = number(argv[++i]);
        } else if (arg == "--threads" && i + 1 < argc) {
            options.threads = number(argv[++i]);
        } else if (arg == "--level" && i + 1 < argc) {
            options.level = level(argv[++i]);
        } else if (arg == "--match" && i + 2 < argc) {
            // Each mode option overwrites the mode, so the last one on the command line wins.
            options.mode = Mode::Match;
            options.match.first = level(argv[++i]);
            options.match.second = level(argv[++i]);
        } else if (arg == "--games" && i + 1 < argc) {
            options.match.games = number(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            options.match.seed = number(argv[++i]);
        } else if (arg == "--parallel" && i + 1 < argc) {
            // 0 is raised to 1.
            options.match.parallelGames = std::max<std::uint32_t>(1, number(argv[++i]));
        } else if (arg == "--budget" && i + 1 < argc) {
            const auto budgets = budgetsOf(argv[++i]);
            if (!budgets) usage();
            options.match.budgets = *budgets;
        } else if (arg == "--speedup" && i + 1 < argc) {
            options.mode = Mode::Speedup;
            // Depths below 2 are raised to 2.
            options.depth = static_cast<std::int32_t>(std::max<std::uint32_t>(2, number(argv[++i])));
        } else if (arg == "--traps") {
            options.mode = Mode::Traps;
        } else if (arg == "--reference") {
            options.mode = Mode::Reference;
        } else if (arg == "--compare") {
            options.mode = Mode::Compare;
        } else if ((arg == "-" || arg[0] != '-') && options.file.empty()) {
            options.file = arg;
        } else {
            usage();
        }
    }
    return options;
}

template <typename T, typename Format>
std::string joined(const std::vector<T>& items, Format format)
{
    // An empty list still prints something, so that a field such as kicks= is not left without a
    // value.
    if (items.empty()) return "-";
    std::string text;
    for (const T& item : items) {
        if (!text.empty()) text += ',';
        text += format(item);
    }
    return text;
}

// For a blocked position only the flag is set; readers must test it before using choice or answer.
struct BenchTurn {
    bool blocked = false;
    TurnChoice choice;
    Answer answer;
    std::chrono::microseconds searchTime{0};
};

// The turn the computer's thread would answer with on this position.
BenchTurn computerTurn(Field& field, std::uint32_t draw, CandidateSearch search)
{
    BenchTurn turn;
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    // Returning here means chooseTurnFor is not asked to choose from an empty list.
    if (candidates.empty()) {
        turn.blocked = true;
        return turn;
    }
    // The clock covers the choice of the turn alone, not the listing of candidates or the building
    // of the answer.
    const auto start = std::chrono::steady_clock::now();
    turn.choice = chooseTurnFor(field, candidates, draw, search);
    turn.searchTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    turn.answer = answerForTurn(field, turn.choice.chosen);
    return turn;
}

// Everything but the cost, so that two searches can be compared by it.
std::string describe(const BenchTurn& turn)
{
    // No search ran, so a fixed word stands for the turn; two blocked turns therefore compare as
    // equal.
    if (turn.blocked) return "dopen";
    const RootSearch& search = turn.choice.search;
    // runPositions compares these texts for equality, so a field that may vary between equally
    // good searches, such as time or nodes, belongs in costOf instead. Each alternative is written
    // row:replies, and the order of the lists counts too.
    return "best=" + std::to_string(search.best) + " alts=" +
           joined(search.alternatives,
                  [](const RootAlternative& a) { return std::to_string(a.row) + ":" + std::to_string(a.replies); }) +
           " row=" + std::to_string(turn.choice.chosen.row) +
           " steps=" + joined(turn.answer.steps, [](Direction d) { return std::to_string(d); }) +
           " kicks=" + joined(turn.answer.penalty, [](const Kick& k) {
               // Direction 1 with length 6 becomes "1x6".
               return std::to_string(k.direction) + "x" + std::to_string(k.length);
           });
}

std::string costOf(const BenchTurn& turn)
{
    if (turn.blocked) return "";
    // Starts with a blank so that callers can append it directly to other text.
    return " nodes=" + std::to_string(turn.choice.search.nodes) + " us=" + std::to_string(turn.searchTime.count());
}

// Sums over the turns of one search. runPositions keeps one for the plain search and one for the
// level's.
struct Totals {
    std::uint64_t nodes = 0;
    std::chrono::microseconds time{0};

    void add(const BenchTurn& turn)
    {
        nodes += turn.choice.search.nodes;
        time += turn.searchTime;
    }

    std::string text() const
    {
        // Microseconds are summed first and cut to milliseconds once: three turns of 600 us show
        // as 1 ms, where cutting each turn would give 0.
        return "nodes=" + std::to_string(nodes) + " ms=" + std::to_string(time.count() / 1000);
    }
};

// How many times more the reference spent: 2000 against 500 gives 4. A zero divisor gives 0 rather
// than infinity.
double ratio(double reference, double fast) { return fast > 0 ? reference / fast : 0; }

int runPositions(const std::vector<PositionLine>& positions, const Options& options)
{
    // One Field serves all lines, since replayPosition lays out a new game on it each time.
    Field field;
    const CandidateSearch levelSearch = searchAt(options.level, options.threads);
    Totals reference, fast;
    int differences = 0;
    for (const PositionLine& line : positions) {
        replayPosition(field, line);
        // Level and Reference run one search per position and add to one total; the other stays at
        // zero and is not printed.
        if (options.mode != Mode::Compare) {
            const BenchTurn turn = computerTurn(
                field, options.draw, options.mode == Mode::Reference ? searchCandidates : levelSearch);
            std::cout << describe(turn) << costOf(turn) << "\n";
            (options.mode == Mode::Reference ? reference : fast).add(turn);
            continue;
        }
        // Both searches get the same draw, so chance cannot make them differ. The position is not
        // replayed between them, so the second depends on the first leaving the field as it was.
        const BenchTurn plainTurn = computerTurn(field, options.draw, searchCandidates);
        const BenchTurn fastTurn = computerTurn(field, options.draw, levelSearch);
        reference.add(plainTurn);
        fast.add(fastTurn);
        // Equal turns print only their costs; different ones print both descriptions in full,
        // without costs.
        if (describe(plainTurn) == describe(fastTurn)) {
            std::cout << "line " << line.lineNumber << ": same" << costOf(fastTurn) << " reference" << costOf(plainTurn)
                      << "\n";
        } else {
            ++differences;
            std::cout << "line " << line.lineNumber << ": DIFFERENT\n  reference " << describe(plainTurn)
                      << "\n  fast      " << describe(fastTurn) << "\n";
        }
    }
    const std::string count = "positions=" + std::to_string(positions.size());
    if (options.mode == Mode::Level) std::cout << count << " " << fast.text() << "\n";
    if (options.mode == Mode::Reference) std::cout << count << " " << reference.text() << "\n";
    if (options.mode == Mode::Compare) {
        // Thread count 0 is printed as the number it stands for, so the line shows what was used.
        std::cout << count << " differences=" << differences << " threads=" << (options.threads == 0 ? fastSearchThreads() : options.threads) << "\n"
                  << "reference " << reference.text() << "\nfast " << fast.text() << "\n"
                  << "nodes ratio " << ratio(double(reference.nodes), double(fast.nodes)) << ", time ratio "
                  << ratio(double(reference.time.count()), double(fast.time.count())) << "\n";
    }
    // Only Compare raises differences, so the other two modes return 0.
    return differences == 0 ? 0 : 1;
}

int runSpeedup(const std::vector<PositionLine>& positions, const Options& options)
{
    // Every level but Grandmaster passes false, which is how the default Classic comes to be timed
    // as master.
    const ThreadSpeedup measured =
        measureThreadSpeedup(positions, options.depth, options.level == Strength::Grandmaster, std::cout);
    std::cout << "speedup depth=" << options.depth << " positions=" << measured.positions
              << " differences=" << measured.differences << " ms=";
    for (std::size_t t = 0; t < speedupThreads.size(); ++t)
        std::cout << (t > 0 ? "," : "") << measured.time[t].count() / 1000;
    std::cout << std::fixed << std::setprecision(2);
    // Index 0 is the baseline, so the ratios start at 1. If it took 8000 ms and four threads 2500
    // ms, this prints x4=3.20.
    for (std::size_t t = 1; t < speedupThreads.size(); ++t)
        std::cout << " x" << speedupThreads[t] << "="
                  << ratio(double(measured.time[0].count()), double(measured.time[t].count()));
    std::cout << "\n";
    return measured.differences == 0 ? 0 : 1;
}

// builtin is read only when no file was named, so each mode can pass its own default text.
std::vector<PositionLine> loadPositions(const std::string& file, const char* builtin)
{
    if (file.empty()) {
        std::istringstream suite(builtin);
        return readPositionLines(suite);
    }
    if (file == "-") return readPositionLines(std::cin);
    std::ifstream in(file);
    // Thrown as a PositionError so that main reports an unreadable file in the same way as a bad
    // line.
    if (!in) throw PositionError("cannot read " + file);
    return readPositionLines(in);
}

} // namespace

int main(int argc, char** argv)
{
    Options options = parseOptions(argc, argv);
    if (options.mode == Mode::Match) {
        // games starts at 0, so --match without --games ends here.
        if (options.match.games == 0) usage();
        // Copied after parsing, so --threads works on either side of --match.
        options.match.threads = options.threads;
        // The game lines reach standard output while the match runs; the returned summary follows
        // them.
        std::cout << runMatch(options.match, std::cout);
        return 0;
    }
    // A bad line is found only when it is replayed, so results of earlier positions may already be
    // printed when the error comes.
    try {
        if (options.mode == Mode::Traps) {
            const TrapScore score =
                scoreOnTraps(loadPositions(options.file, builtinTraps), searchAt(options.level, options.threads));
            std::cout << "traps " << strengthName(options.level) << " positions=" << score.positions
                      << " safe=" << score.safe << "\n";
            // The score does not affect the exit status.
            return 0;
        }
        if (options.mode == Mode::Speedup) return runSpeedup(loadPositions(options.file, builtinSuite), options);
        return runPositions(loadPositions(options.file, builtinSuite), options);
    } catch (const PositionError& e) {
        std::cerr << "quillet-bench: " << e.what() << "\n";
        return 1;
    }
}
