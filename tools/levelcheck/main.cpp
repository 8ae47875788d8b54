// levelcheck: proves that levels can be finished, with the real game code.
//
//   levelcheck levels/*.lvl                  replay every stored solution, level
//                                            after level as one game, at each speed,
//                                            and again entered with 40 energy; prove
//                                            every pickup reachable without passing the
//                                            exit, and no dead end in levels 01-20;
//                                            measure each level at normal speed and
//                                            hold it to the goals (Goals.h)
//   levelcheck --find 07 levels/*.lvl        search a way through the levels whose
//                                            file name holds "07", entered with what
//                                            the stored solutions before it leave
//   levelcheck --table levels/README.md levels/*.lvl
//                                            checks them and rewrites the levels' table
//                                            between the file's two marker lines
//   levelcheck --times levels/*.lvl          the play time of the whole game at each speed
//
//   options: --speed N (repeatable), --max-states N (default 200000),
//            --max-waits N (waits in a row, default 200), --max-arrangements N
//            (of hero and lifts for the dead-end proof, default 300000), --exact (every
//            creature in the state, not only those near the hero), --guide W
//            (best first, W times the distance left to the exit; for big levels)
//
// Prints one line per level and speed with the time it took.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/Arguments.h"
#include "tools/levelc/LevelSource.h"
#include "tools/levelc/Solution.h"
#include "tools/levelcheck/Checks.h"
#include "tools/levelcheck/Goals.h"
#include "tools/levelcheck/LevelRun.h"
#include "tools/levelcheck/Search.h"
#include "tools/levelcheck/Table.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int Refused(const std::vector<levelcheck::LevelReport>& reports, const std::vector<std::string>& gameFaults,
            std::ostream& out) {
  int refused = 0;
  for (const levelcheck::LevelReport& r : reports) refused += !r.Faults.empty();
  for (const std::string& f : gameFaults) out << "the game: " << f << "\n";
  out << (refused ? std::to_string(refused) + " level(s) refused\n" : "every level passes\n");
  return refused + int(gameFaults.size());
}

// The goals are measured at normal speed: checking other speeds only leaves them out.
bool Measured(const std::vector<int>& speeds) { return std::find(speeds.begin(), speeds.end(), 0) != speeds.end(); }

int Verify(const std::vector<levels::Level>& game, const std::vector<int>& speeds, long maxArrangements) {
  auto reports = levelcheck::CheckLevels(game, speeds, maxArrangements, std::cout);
  std::vector<std::string> gameFaults;
  if (Measured(speeds)) {
    gameFaults = levelcheck::CheckGoals(game, reports);
    for (std::size_t k = 0; k < game.size(); ++k) {
      for (const std::string& f : reports[k].Faults) std::cout << game[k].File << ": " << f << "\n";
      for (const std::string& n : reports[k].Notes) std::cout << game[k].File << ": note: " << n << "\n";
    }
  }
  std::cout << "whole game: " << levelcheck::PlayTimes(game) << "\n";
  return Refused(reports, gameFaults, std::cout) == 0 ? 0 : 1;
}

// Rewrites the table between the markers of `document`; the check's lines go to
// the error stream. The table is written even when a level is refused, which
// then shows in it, and the exit status says so.
int WriteTable(const std::vector<levels::Level>& game, long maxArrangements, const std::string& document) {
  std::ostringstream log;
  auto reports = levelcheck::CheckLevels(game, {0, 1, 2}, maxArrangements, log);
  const std::vector<std::string> gameFaults = levelcheck::CheckGoals(game, reports);
  for (std::size_t k = 0; k < game.size(); ++k)
    for (const std::string& f : reports[k].Faults) std::cerr << game[k].File << ": " << f << "\n";
  std::string text;
  {
    std::ifstream in(document, std::ios::binary);
    if (!in) {
      std::cerr << document << ": cannot open\n";
      return 1;
    }
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  try {
    text = levelcheck::WithTable(text, levelcheck::LevelTable(game, reports));
  } catch (const std::runtime_error& e) {
    std::cerr << document << ": " << e.what() << "\n";
    return 1;
  }
  std::ofstream out(document, std::ios::binary);
  out << text;
  if (!out) {
    std::cerr << document << ": cannot write\n";
    return 1;
  }
  return Refused(reports, gameFaults, std::cerr) == 0 ? 0 : 1;
}

int Find(const std::vector<levels::Level>& game, const std::string& pattern, const std::vector<int>& speeds,
         const levelcheck::SearchLimits& limits) {
  int failures = 0;
  for (int speed : speeds) {
    levelcheck::LevelRun run(game);
    levelcheck::Carried carried;
    for (std::size_t k = 0; k < game.size(); ++k) {
      if (game[k].File.find(pattern) != std::string::npos) {
        const auto start = Clock::now();
        const levelcheck::SearchResult r = levelcheck::FindSolution(run, int(k), speed, carried, limits);
        std::cout << game[k].File << " speed " << speed << ": " << r.States << " states, "
                  << MillisecondsSince(start) << " ms, entered with energy " << carried.Energy << "\n";
        if (r.Moves) {
          std::cout << "solution speed " << speed << ": " << levels::MovesText(*r.Moves) << "   # energy "
                    << levels::EnergyOf(*r.Moves) << "\n";
        } else {
          std::cout << "  no way out found\n";
          ++failures;
        }
      }
      // The next level is entered with what the stored solution leaves.
      const levelcheck::Replayed stored = levelcheck::ReplayStored(run, game[k], int(k), speed, carried);
      if (stored.How != levelcheck::Outcome::Exit) break;
      carried = stored.After;
    }
  }
  return failures == 0 ? 0 : 1;
}

int Usage() {
  std::cerr << "usage: levelcheck [--table README.md | --times | --find PART-OF-NAME] [--speed N]... [--max-states N] [--max-waits N] [--max-arrangements N] [--exact] [--guide W]\n"
               "                  level.lvl ...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const tools::Arguments args(
      argc, argv, {"--find", "--table", "--speed", "--max-states", "--max-arrangements", "--max-waits", "--guide"},
      {"--times", "--exact"});
  const std::vector<std::string>& files = args.Files;
  const std::string find = args.Value("--find"), table = args.Value("--table");
  const bool times = args.Has("--times");
  levelcheck::SearchLimits limits;
  limits.NearOnly = !args.Has("--exact");
  constexpr long Most = 1L << 40;
  const auto maxStates = args.Number("--max-states", limits.MaxStates, 1, Most);
  const auto maxArrangements = args.Number("--max-arrangements", levelcheck::DefaultMaxArrangements, 1, Most);
  const auto maxWaits = args.Number("--max-waits", limits.MaxWaits, 0, 1 << 20);
  const auto guide = args.Number("--guide", limits.Guide, 0, 1 << 20);
  std::vector<int> speeds;
  for (const std::string& value : args.Values("--speed")) {
    const auto speed = tools::WholeNumber(value, 0, 2);
    if (!speed) return Usage();
    speeds.push_back(int(*speed));
  }
  if (!args.Ok() || files.empty() || !maxStates || !maxArrangements || !maxWaits || !guide) return Usage();
  limits.MaxStates = *maxStates;
  limits.MaxWaits = int(*maxWaits);
  limits.Guide = int(*guide);
  if (speeds.empty()) speeds = {0, 1, 2};

  std::vector<levels::Level> game;
  try {
    for (const std::string& file : files) game.push_back(levels::LoadLevelFile(file));
  } catch (const levels::SourceError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  if (times) {
    std::cout << levelcheck::PlayTimes(game) << "\n";
    return 0;
  }
  if (!table.empty()) return WriteTable(game, *maxArrangements, table);
  return find.empty() ? Verify(game, speeds, *maxArrangements) : Find(game, find, speeds, limits);
}
