// quillet-bench: runs the computer's turn on positions, as its thread would, and
// prints what it chose and how much it searched; the total node count at the end
// is a signature of the search.
#include "ai/computer_answer.h"
#include "ai/move_search.h"
#include "bench/builtin_suite.h"
#include "bench/positions.h"
#include "game/field.h"
#include "game/legal_turns.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

struct Options {
    std::uint32_t draw = 0;
    std::string file;   // empty: the built-in suite; "-": standard input
};

[[noreturn]] void usage()
{
    std::cerr << "usage: quillet-bench [--draw N] [FILE | -]\n"
                 "  runs the computer's turn on each position of FILE (- for standard input,\n"
                 "  none for the built-in suite) with the random draw N (default 0)\n";
    std::exit(2);
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--draw" && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long draw = std::strtoul(argv[++i], &end, 10);
            if (*end != '\0' || draw > 0xffffffffUL) usage();
            options.draw = static_cast<std::uint32_t>(draw);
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
    if (items.empty()) return "-";
    std::string text;
    for (const T& item : items) text += (text.empty() ? "" : ",") + format(item);
    return text;
}

// One position: the turn the computer's thread would answer with, and its cost.
std::uint64_t benchPosition(Field& field, std::uint32_t draw, std::ostream& out)
{
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) {
        out << "dopen\n";
        return 0;
    }
    const TurnChoice choice = chooseTurnFor(field, candidates, draw);
    const Answer answer = answerForTurn(field, choice.chosen.row, choice.chosen.replies == 0);
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    out << "best=" << choice.search.best
        << " alts=" << joined(choice.search.alternatives, [](const RootAlternative& a) {
               return std::to_string(a.row) + ":" + std::to_string(a.replies);
           })
        << " row=" << choice.chosen.row
        << " steps=" << joined(answer.steps, [](Direction d) { return std::to_string(d); })
        << " kicks=" << joined(answer.penalty, [](const Kick& k) {
               return std::to_string(k.direction) + "x" + std::to_string(k.length);
           })
        << " nodes=" << choice.search.nodes << " us=" << us.count() << "\n";
    return choice.search.nodes;
}

std::vector<PositionLine> loadPositions(const std::string& file)
{
    if (file.empty()) {
        std::istringstream suite(builtinSuite);
        return readPositionLines(suite);
    }
    if (file == "-") return readPositionLines(std::cin);
    std::ifstream in(file);
    if (!in) throw PositionError("cannot read " + file);
    return readPositionLines(in);
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    try {
        const std::vector<PositionLine> positions = loadPositions(options.file);
        Field field;
        field.stopRequested = false;
        std::uint64_t totalNodes = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const PositionLine& line : positions) {
            replayPosition(field, line);
            totalNodes += benchPosition(field, options.draw, std::cout);
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::cout << "positions=" << positions.size() << " nodes=" << totalNodes << " ms=" << ms.count() << "\n";
    } catch (const PositionError& e) {
        std::cerr << "quillet-bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
