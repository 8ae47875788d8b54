// levelcheck: proves that levels can be finished, with the real game code.
//
//   levelcheck levels/*.lvl                  replay every stored solution, level
//                                            after level as one game, at each speed
//   levelcheck --find 07 levels/*.lvl        search a way through the levels whose
//                                            file name holds "07", entered with what
//                                            the stored solutions before it leave
//   options: --speed N (repeatable), --max-states N (default 200000),
//            --max-waits N (waits in a row, default 200), --exact (every
//            creature in the state, not only those near the hero), --guide W
//            (best first, W times the distance left to the exit; for big levels)
//
// Prints one line per level and speed with the time it took.
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"
#include "tools/levelc/Solution.h"
#include "tools/levelcheck/LevelRun.h"
#include "tools/levelcheck/Search.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<levels::Move> StoredMoves(const levels::Level& level, int speed) {
  const levels::SolutionText* s = level.SolutionFor(speed);
  if (!s) return {};
  return levels::ParseMoves(level.File, s->Moves, s->Line, s->Column);
}

enum class Outcome { Exit, Died, NoEnergy, Stopped };

const char* Describe(Outcome o) {
  switch (o) {
    case Outcome::Exit: return "exit";
    case Outcome::Died: return "DIED";
    case Outcome::NoEnergy: return "OUT OF ENERGY";
    case Outcome::Stopped: return "NOT AT THE EXIT";
  }
  return "";
}

// Holds the keys of `moves` tick by tick; the exit must come with the last tick.
Outcome Replay(levelcheck::LevelRun& run, int index, const std::vector<levels::Move>& moves, int speed,
               int& ticksPlayed) {
  const std::vector<int> keys = levels::ExpandMoves(moves, speed);
  const int lives = run.Game().Lives;
  ticksPlayed = 0;
  for (int key : keys) {
    if (run.Game().CurrentLevel != index || run.Game().GameMode != ModePlay) return Outcome::Stopped;
    run.Tick(key);
    ++ticksPlayed;
    if (run.Game().Lives < lives) return Outcome::Died;
    if (run.Game().GameMode == ModeMenu) return Outcome::NoEnergy;
  }
  const TFGame& g = run.Game();
  return g.CurrentLevel != index || g.GameMode == ModeOutro ? Outcome::Exit : Outcome::Stopped;
}

int Verify(const std::vector<levels::Level>& game, const std::vector<int>& speeds) {
  int failures = 0;
  for (int speed : speeds) {
    levelcheck::LevelRun run(game);
    levelcheck::Carried carried;
    for (std::size_t k = 0; k < game.size(); ++k) {
      const auto start = Clock::now();
      run.Enter(int(k), speed, carried);
      const std::vector<levels::Move> moves = StoredMoves(game[k], speed);
      int ticks = 0;
      const Outcome o = moves.empty() ? Outcome::Stopped : Replay(run, int(k), moves, speed, ticks);
      const levelcheck::Carried after = run.CarriedNow();
      std::cout << game[k].File << " speed " << speed << ": " << (moves.empty() ? "NO SOLUTION" : Describe(o))
                << ", " << ticks << " ticks, energy " << carried.Energy << " -> " << after.Energy << ", "
                << MillisecondsSince(start) << " ms\n";
      if (o != Outcome::Exit) {
        ++failures;
        break;  // the levels after it start from a state the game never reaches
      }
      carried = after;
    }
  }
  return failures == 0 ? 0 : 1;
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
      run.Enter(int(k), speed, carried);
      int ticks = 0;
      const std::vector<levels::Move> moves = StoredMoves(game[k], speed);
      if (moves.empty() || Replay(run, int(k), moves, speed, ticks) != Outcome::Exit) break;
      carried = run.CarriedNow();
    }
  }
  return failures == 0 ? 0 : 1;
}

int Usage() {
  std::cerr << "usage: levelcheck [--find PART-OF-NAME] [--speed N]... [--max-states N] [--max-waits N] [--exact] [--guide W]\n"
               "                  level.lvl ...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  std::vector<int> speeds;
  std::string find;
  levelcheck::SearchLimits limits;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--find" && i + 1 < argc) {
      find = argv[++i];
    } else if (arg == "--speed" && i + 1 < argc) {
      speeds.push_back(std::stoi(argv[++i]));
    } else if (arg == "--max-states" && i + 1 < argc) {
      limits.MaxStates = std::stol(argv[++i]);
    } else if (arg == "--max-waits" && i + 1 < argc) {
      limits.MaxWaits = std::stoi(argv[++i]);
    } else if (arg == "--guide" && i + 1 < argc) {
      limits.Guide = std::stoi(argv[++i]);
    } else if (arg == "--exact") {
      limits.NearOnly = false;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) return Usage();
  if (speeds.empty()) speeds = {0, 1, 2};

  std::vector<levels::Level> game;
  try {
    for (const std::string& file : files) game.push_back(levels::LoadLevelFile(file));
  } catch (const levels::SourceError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return find.empty() ? Verify(game, speeds) : Find(game, find, speeds, limits);
}
