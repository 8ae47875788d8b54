/*
 * Turns levels and their check reports into markdown: small helpers each format one value,
 * MeasureCells joins the measured ones, and LevelTable puts a row together for each level and adds
 * the play times below. Reports are matched to levels by position, so both lists must have the
 * same order and length. A value that was not measured or is not known shows as "?", which keeps
 * the number of cells in a row constant. WithTable then splices the finished text into a document
 * held in memory; reading and writing the file is left to the caller.
 */
#include "tools/levelcheck/Table.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "tools/levelc/LevelBytes.h"
#include "tools/levelcheck/Goals.h"

namespace levelcheck {
namespace {

// Indexed by the speed number, 0 to 2.
constexpr const char* SpeedNames[] = {"normal", "fast", "crazy"};

// Expanding the moves gives one entry a tick, so the number of entries is the playing time.
int SolutionTicks(const levels::Level& level, int speed) {
  return int(levels::ExpandMoves(StoredMoves(level, speed), speed).size());
}

std::string MinutesAndSeconds(int ticks) {
  // Half a second is added before the division to round to the nearest second; 125 s then gives
  // "2:05", the zero put in by hand.
  const int seconds = (ticks + TicksPerSecond / 2) / TicksPerSecond;
  const std::string s = std::to_string(seconds % 60);
  return std::to_string(seconds / 60) + ":" + (s.size() < 2 ? "0" : "") + s;
}

// A cell of a markdown table: the bar would end it.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
  return out;
}

// "3: kinds 1, 4" or "0".
std::string Creatures(const levels::Level& level) {
  // The ordered map lists each kind once, in ascending order, however many creatures share it.
  std::map<int, int> kinds;
  for (const levels::Cell& c : level.Cells)
    if (c.CreatureKind > 0) ++kinds[c.CreatureKind];
  std::string text = std::to_string(level.Creatures);
  // The first kind is led in by this text, later ones by a comma; without kinds the loop adds
  // nothing and the bare number stays.
  const char* sep = ": kind ";
  if (kinds.size() > 1) sep = ": kinds ";
  for (const auto& [kind, count] : kinds) {
    text += sep + std::to_string(kind);
    sep = ", ";
  }
  return text;
}

// "5: 2 energy" or "0".
std::string Pickups(const levels::Level& level) {
  const int energy = int(std::count_if(level.Cells.begin(), level.Cells.end(),
                                       [](const levels::Cell& c) { return c.Pickup == levels::EnergyPickup; }));
  return std::to_string(level.Pickups) + (energy ? ": " + std::to_string(energy) + " energy" : "");
}

// The lowest energy along the stored solutions entered with 40, over the speeds.
std::string Margin(const LevelReport& r) {
  // Starting from the entry energy means the result can't exceed it, even if a replay reports
  // more.
  int lowest = EntryEnergy;
  bool any = false;
  for (const std::optional<Replayed>& p : r.FromEntry) {
    if (!p) continue;
    // One failed replay decides the cell, whatever the other speeds gave; speeds not replayed are
    // passed over.
    if (p->How != Outcome::Exit) return "fails";
    lowest = std::min(lowest, p->LowestEnergy);
    any = true;
  }
  return any ? std::to_string(lowest) : "?";
}

// Rounds halves up, for shares that are not negative: 0.125 gives "13".
std::string Percent(double share) { return std::to_string(int(share * 100 + 0.5)); }

std::string OneDecimal(double v) {
  // Rounding in whole tenths lets a carry reach the units: 1.96 becomes 20 tenths and prints
  // "2.0".
  const int tenths = int(v * 10 + 0.5);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// A measure with its enjoyment goal: met or missed.
std::string Judged(const std::string& value, bool met) { return value + (met ? " ✓" : " ✗"); }

// Standing %, longest wait, corridor %, slack %, first sight standing and on
// the move, likeness, traps, entry and lowest energy in the game.
std::string MeasureCells(const std::vector<levels::Level>& game, const std::vector<LevelReport>& reports,
                         std::size_t k) {
  const LevelReport& r = reports[k];
  // Ten cells, as many as the full return below, with the closing bar included because the caller
  // appends the next cell directly.
  if (!r.Measures) return "? | ? | ? | ? | ? | ? | ? | ? | ? | ? | ";
  const LevelReport::Measured& m = *r.Measures;
  const OnTheMove& moving = m.Moving;
  auto met = [&](const char* goal) { return MeetsGoal(game, reports, k, goal); };
  const std::string sight = m.FirstSight.Seconds ? OneDecimal(*m.FirstSight.Seconds) : "none";
  const std::string movingSight = moving.FirstSight ? OneDecimal(moving.FirstSight->Seconds) : "none";
  const std::string alike = m.MostAlike ? Percent(m.MostAlike->Share) + " (" +
                                              std::to_string(LevelNumber(game[m.MostAlike->Level].File)) + ")"
                                        : "none";
  // Two cells in one string, replaced together when the replay at normal speed exists.
  std::string energy = "? | ? | ";
  if (r.InGame[0])
    energy = std::to_string(r.InGame[0]->EntryEnergy) + " | " + std::to_string(r.InGame[0]->LowestEnergy) +
             (EnergyDecides(r) ? " (tight)" : "") + " | ";
  // The lower bound of 1 on the divisors turns an empty measure into 0 instead of dividing by
  // zero. Slack is cut off, not rounded: 2 ways out of 3 delays show 66.
  return Judged(Percent(double(moving.StandingTicks) / std::max(1, moving.Ticks)), met("standing")) + " | " +
         Judged(OneDecimal(double(moving.LongestWaitTicks) / TicksPerSecond), met("wait")) + " | " +
         Percent(m.Corridor) + " | " + std::to_string(m.SlackAt.WaysOut * 100 / std::max(1, m.SlackAt.Delays)) +
         " | " + sight + " | " + Judged(movingSight, met("moving sight")) + " | " +
         Judged(alike, met("likeness")) + " | " + Judged(std::to_string(moving.Trapped), met("traps")) + " | " +
         energy;
}

std::string DeadEndText(const ReachResult& r) {
  if (r.FirstDeadEnd) return "yes";
  // An exploration that ran out of budget records no dead end, so its absence proves nothing.
  return r.Complete ? "no" : "not proven";
}

}  // namespace

std::string PlayTimes(const std::vector<levels::Level>& game) {
  std::string text;
  for (int speed = 0; speed < 3; ++speed) {
    int ticks = 0;
    // Ticks are summed before rounding, so that the rounding of single levels does not add up over
    // the game.
    for (const levels::Level& level : game) ticks += SolutionTicks(level, speed);
    text += std::string(speed ? ", " : "") + SpeedNames[speed] + " " + MinutesAndSeconds(ticks);
  }
  return text;
}

std::string LevelTable(const std::vector<levels::Level>& game, const std::vector<LevelReport>& reports) {
  // Header, alignment row and the cells appended in the loop must agree in number and order; a new
  // column has to be added to all three.
  std::string t =
      "| No. | Title | Idea | Family | Size | Creatures | Pickups | Lifts | Solution (s) | Standing % | "
      "Longest wait (s) | Corridor % | Slack % | First sight (s) | Sight on the move (s) | Likeness % (level) | "
      "Traps | Entry energy | Lowest energy | Lowest from 40 | Dead end | Solved by |\n"
      "|---:|---|---|---|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|---|\n";
  for (std::size_t k = 0; k < game.size(); ++k) {
    const levels::Level& level = game[k];
    const int number = LevelNumber(level.File);
    t += "| " + (number ? std::to_string(number) : "?") + " | " + Escaped(level.Title) + " | " +
         Escaped(level.Idea) + " | " + (level.Family.empty() ? "?" : level.Family) + " | " +
         std::to_string(level.Width) + " × " + std::to_string(level.Height) + " | " +
         Creatures(level) + " | " + Pickups(level) + " | " + std::to_string(level.Lifts) + " | " +
         std::to_string((SolutionTicks(level, 0) + TicksPerSecond / 2) / TicksPerSecond) + " | " +
         MeasureCells(game, reports, k) + Margin(reports[k]) + " | " + DeadEndText(reports[k].Reach) + " | " +
         (level.SolvedBy.empty() ? "?" : level.SolvedBy) + " |\n";
  }
  t += "\nA whole game played by the stored solutions takes " + PlayTimes(game) +
       " (minutes:seconds at each speed).";
  // Without a standing share for the game the sentence is left out.
  if (const std::optional<double> standing = GameStanding(reports))
    t += " The hero stands " + Judged(Percent(*standing) + " %", *standing <= MostGameStanding) +
         " of it (at most " + Percent(MostGameStanding) + " %).";
  t += "\n";
  return t;
}

std::string WithTable(const std::string& document, const std::string& table) {
  const std::size_t begin = document.find(TableBegin);
  const std::size_t end = document.find(TableEnd);
  // Markers in the wrong order are refused like missing ones, since the cut below needs the end
  // after the beginning.
  if (begin == std::string::npos || end == std::string::npos || end < begin)
    throw std::runtime_error(std::string("the table's markers are missing: ") + TableBegin + " ... " + TableEnd);
  const std::size_t from = begin + std::string(TableBegin).size();
  // Both markers stay in the result, so the next run finds them again and replaces only what lies
  // between.
  return document.substr(0, from) + "\n" + table + document.substr(end);
}

}  // namespace levelcheck
