/*
 * Replays each level's stored solution in the game code and gathers what goes wrong in one report
 * per level. CheckLevels goes through the levels in order for each speed, handing what the hero
 * holds at one exit to the next level, and also replays each level from the entry energy. Measures
 * are taken at speed 0 on the way; likeness and reachability follow once the speeds are done. One
 * LevelRun serves all of this, and ReplayStored enters its level anew each time.
 */
#include "tools/levelcheck/Checks.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace levelcheck {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string Place(const MapCell& c) { return "(" + std::to_string(c.X) + "," + std::to_string(c.Y) + ")"; }

// r.FirstDeadEnd must be set, as the text is built from it without a test; ReachFaults sees to
// that.
std::string DescribeDeadEnd(const ReachResult& r) {
  std::string text = std::to_string(r.DeadEnds) + " arrangement(s) with no way to the exit, the nearest with the hero at " +
                     Place(r.FirstDeadEnd->Hero);
  if (!r.FirstDeadEnd->LiftsMoved.empty()) {
    text += " and lifts moved to";
    for (const MapCell& c : r.FirstDeadEnd->LiftsMoved) text += " " + Place(c);
  }
  return text;
}

// An unreached pickup is a fault at any level number; dead ends are faults up to level 20, which
// takes in files without a number (0), and notes after it. When the budget ran out, the texts
// claim less, since unexplored arrangements could still change the answer.
void ReachFaults(const levels::Level& level, LevelReport& report, long maxArrangements) {
  const ReachResult& r = report.Reach;
  const std::string budget = std::to_string(maxArrangements) + " arrangements of hero and lifts";
  for (const MapCell& c : r.UnreachablePickups)
    report.Faults.push_back("the pickup at " + Place(c) +
                            (r.Complete ? " cannot be reached without passing the exit" : " was not reached in " + budget));
  const bool strict = LevelNumber(level.File) <= LastLevelWithoutDeadEnds;
  auto& deadEndList = strict ? report.Faults : report.Notes;
  if (!r.Complete) deadEndList.push_back("more than " + budget + " (--max-arrangements): dead ends not ruled out");
  if (r.FirstDeadEnd) deadEndList.push_back("dead end: " + DescribeDeadEnd(r));
}

}  // namespace

const char* Describe(Outcome o) {
  switch (o) {
    case Outcome::Exit: return "exit";
    case Outcome::Died: return "DIED";
    case Outcome::NoEnergy: return "OUT OF ENERGY";
    case Outcome::Stopped: return "NOT AT THE EXIT";
    case Outcome::NoSolution: return "NO SOLUTION";
  }
  return "";
}

// Empty when nothing is stored for the speed, which ReplayStored reports as NoSolution. A bad word
// throws SourceError.
std::vector<levels::Move> StoredMoves(const levels::Level& level, int speed) {
  const levels::SolutionText* s = level.SolutionFor(speed);
  if (!s) return {};
  return levels::ParseMoves(level.File, s->Moves, s->Line, s->Column);
}

// How starts as NoSolution, becomes Stopped once there are keys to play, and ends as Exit only if
// the last key's tick leaves the level or reaches the outro. The returns inside the loop leave
// After at its defaults, so it is fit to carry into the next level only after an Exit.
Replayed ReplayStored(LevelRun& run, const levels::Level& level, int index, int speed, const Carried& carried) {
  Replayed r;
  run.Enter(index, speed, carried);
  r.EntryEnergy = carried.Energy;
  r.LowestEnergy = carried.Energy;
  const std::vector<levels::Move> moves = StoredMoves(level, speed);
  if (moves.empty()) return r;
  const TFGame& g = run.Game();
  int lives = g.Lives;  // as of the tick before: a life taken raises it, a death lowers it
  r.How = Outcome::Stopped;
  for (int key : levels::ExpandMoves(moves, speed)) {
    // Keys are left although play of this level is over, so the result stays Stopped: a solution
    // that reaches the exit but has a W5 too many still fails.
    if (g.CurrentLevel != index || g.GameMode != ModePlay) return r;  // the exit came early
    run.Tick(key);
    ++r.Ticks;
    // The tick that leaves the level is skipped, as the energy may by then be the next level's.
    if (g.CurrentLevel == index && g.GameMode == ModePlay) r.LowestEnergy = std::min(r.LowestEnergy, g.Player.Energy);
    // Compared with the tick before, not with the entry: a life picked up earlier (3 to 4) would
    // otherwise hide a later death (4 to 3).
    if (g.Lives < lives) {
      r.How = Outcome::Died;
      return r;
    }
    lives = g.Lives;
    if (g.GameMode == ModeMenu) {
      r.How = Outcome::NoEnergy;
      return r;
    }
  }
  if (g.CurrentLevel != index || g.GameMode == ModeOutro) r.How = Outcome::Exit;
  r.After = run.CarriedNow();
  return r;
}

// At most four digits are read, which keeps the number small: "12345.lvl" gives 1234.
int LevelNumber(const std::string& file) {
  const std::string name = std::filesystem::path(file).filename().string();
  int number = 0;
  for (std::size_t i = 0; i < name.size() && i < 4 && name[i] >= '0' && name[i] <= '9'; ++i)
    number = number * 10 + (name[i] - '0');
  return number;
}

SearchLimits SlackSearchLimits() {
  SearchLimits limits;
  limits.MaxStates = 4000;
  limits.Guide = 3;
  return limits;
}

// The speeds must be 0, 1 or 2, as they index the report's arrays. reports[k] belongs to game[k],
// and CheckGoals relies on that pairing.
std::vector<LevelReport> CheckLevels(const std::vector<levels::Level>& game, const std::vector<int>& speeds,
                                     long maxArrangements, std::ostream& log, bool measure) {
  std::vector<LevelReport> reports(game.size());
  LevelRun run(game);
  for (int speed : speeds) {
    Carried carried;
    bool inGame = true;  // the levels before this one were all finished
    for (std::size_t k = 0; k < game.size(); ++k) {
      const auto start = Clock::now();
      LevelReport& report = reports[k];
      const std::string where = game[k].File + " speed " + std::to_string(speed) + ": ";
      if (inGame) {
        const Replayed r = ReplayStored(run, game[k], int(k), speed, carried);
        report.InGame[std::size_t(speed)] = r;
        log << where << Describe(r.How) << ", " << r.Ticks << " ticks, energy " << carried.Energy << " -> "
            << r.After.Energy << ", " << MillisecondsSince(start) << " ms\n";
        if (r.How != Outcome::Exit) {
          report.Faults.push_back("speed " + std::to_string(speed) + ": " + Describe(r.How) + " after " +
                                  std::to_string(r.Ticks) + " ticks");
          inGame = false;  // the levels after it would start from a state the game never reaches
        } else {
          // If speed 0 is not among the speeds, no level is measured, and MeetsGoal then counts
          // the measured goals as missed.
          if (measure && speed == 0) {
            const auto measureStart = Clock::now();
            LevelReport::Measured m;
            m.Corridor = CorridorShare(game[k], 0);
            m.SlackAt = MeasureSlack(run, game[k], int(k), 0, carried, SlackSearchLimits());
            m.FirstSight = MeasureFirstSight(run, game[k], int(k), carried);
            m.Moving = MeasureOnTheMove(run, game[k], int(k), carried, SlackSearchLimits());
            report.Measures = m;
            log << where << "corridor " << int(m.Corridor * 100 + 0.5) << " %, slack " << m.SlackAt.WaysOut << "/"
                << m.SlackAt.Delays << " (" << m.SlackAt.ByStored << " by the stored way), first sight "
                << (m.FirstSight.Seconds ? std::to_string(*m.FirstSight.Seconds) + " s" : std::string("-"))
                << ", standing " << m.Moving.StandingTicks << "/" << m.Moving.Ticks << " ticks, "
                << m.Moving.Variations << " variations: sight on the move "
                << (m.Moving.FirstSight ? std::to_string(m.Moving.FirstSight->Seconds) + " s" : std::string("-"))
                << ", " << m.Moving.Trapped << " trapped, " << MillisecondsSince(measureStart) << " ms\n";
          }
          // Replaced only after the measures, which need what the hero held on entering this
          // level.
          carried = r.After;
        }
      }
      Carried low = carried;
      low.Energy = EntryEnergy;
      const Replayed r = ReplayStored(run, game[k], int(k), speed, low);
      report.FromEntry[std::size_t(speed)] = r;
      log << where << "entered with " << EntryEnergy << " energy: " << Describe(r.How) << ", lowest energy "
          << r.LowestEnergy << "\n";
      if (r.How != Outcome::Exit && r.How != Outcome::NoSolution)
        report.Faults.push_back("speed " + std::to_string(speed) + ", entered with " + std::to_string(EntryEnergy) +
                                " energy: " + Describe(r.How) + " after " + std::to_string(r.Ticks) + " ticks");
    }
  }
  // Likeness compares the levels with one another, so it waits until here and is kept only for
  // levels that have measures to hold it.
  const std::vector<std::optional<Alike>> alike = MostAlike(game);
  for (std::size_t k = 0; k < game.size(); ++k)
    if (reports[k].Measures) reports[k].Measures->MostAlike = alike[k];
  for (std::size_t k = 0; k < game.size(); ++k) {
    const auto start = Clock::now();
    LevelReport& report = reports[k];
    report.Reach = ExploreLevel(run, game[k], int(k), maxArrangements);
    ReachFaults(game[k], report, maxArrangements);
    log << game[k].File << ": " << report.Reach.States << " arrangements of hero and lifts, "
        << MillisecondsSince(start) << " ms, solved by " << (game[k].SolvedBy.empty() ? "?" : game[k].SolvedBy)
        << "\n";
    for (const std::string& f : report.Faults) log << "  FAULT: " << f << "\n";
    for (const std::string& n : report.Notes) log << "  note: " << n << "\n";
  }
  return reports;
}

}  // namespace levelcheck
