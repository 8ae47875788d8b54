/*
 * Measures a level along its stored solution, partly from the move list alone and partly by
 * playing it tick by tick in a LevelRun. The playing measures enter the level afresh, feed it one
 * key per tick and read the outcome from the game's lives, mode and level number. The sight
 * measure also branches off at standing moments, saving the state and restoring it afterwards. A
 * lost life is found by comparing the count before and after a tick, so it must be read before
 * each one.
 */
#include "tools/levelcheck/Measures.h"

#include <algorithm>
#include <cstdlib>

#include "play/Enemies.h"
#include "play/Player.h"
#include "tools/levelc/LevelBytes.h"
#include "tools/levelc/Solution.h"
#include "tools/levelcheck/Checks.h"

namespace levelcheck {
namespace {

// The play window left open by the frame, in back-buffer pixels; the hero's cell
// is drawn at (370, 269), a cell is 60 pixels. A creature is seen once a
// quarter of its picture's width and height is inside.
constexpr int OpenLeft = 146, OpenRight = 635, OpenTop = 91, OpenBottom = 505;
constexpr int HeroX = 370, HeroY = 269, CellPixels = 60, Seen = CellPixels / 4;

bool Playing(const TFGame& g, int index) { return g.CurrentLevel == index && g.GameMode == ModePlay; }

}  // namespace

double CorridorShare(const levels::Level& level, int speed) {
  const std::vector<levels::Move> moves = StoredMoves(level, speed);
  const int perMove = levels::TicksPerMove(speed);
  long total = 0, corridor = 0, run = 0;
  char runKey = 0;
  auto endRun = [&] {
    // The comparison is strict: a run of exactly 120 ticks is no corridor, and a longer one counts
    // whole, not just its excess.
    if (run > CorridorTicks) corridor += run;
    run = 0;
    runKey = 0;
  };
  for (const levels::Move& m : moves) {
    if (m.Key == 'W') {
      // Letting go for less than a move is still walking the corridor: the
      // pause joins the run instead of ending it.
      if (m.Count < perMove && runKey) run += m.Count;
      else endRun();
      // Waits add to the total even when they end a run, so a way with much waiting gets a lower
      // share.
      total += m.Count;
      continue;
    }
    if (m.Key != runKey) endRun();
    runKey = m.Key;
    run += long(m.Count) * perMove;
    total += long(m.Count) * perMove;
  }
  endRun();
  return total ? double(corridor) / double(total) : 0.0;
}

Slack MeasureSlack(LevelRun& run, const levels::Level& level, int index, int speed, const Carried& carried,
                   const SearchLimits& limits) {
  Slack slack;
  const std::vector<int> keys = levels::ExpandMoves(StoredMoves(level, speed), speed);
  const TFGame& g = run.Game();
  for (int step = 0; step < SlackSteps; ++step) {
    // The delays are 0, 10, 20 and so on up to 120 ticks.
    const int delay = step * SlackStepTicks;
    ++slack.Delays;
    run.Enter(index, speed, carried);
    bool alive = true, out = false;
    // The stored keys are shifted by the delay, not cut, so the loop runs that much longer to play
    // them all.
    for (int t = 0; t < delay + int(keys.size()) && alive && !out; ++t) {
      const std::int32_t lives = g.Lives;
      run.Tick(t < delay ? 0 : keys[std::size_t(t - delay)]);
      alive = g.Lives >= lives && g.GameMode != ModeMenu;
      // Leaving shows as another level number, or as the outro, which leaves the number no part in
      // the test.
      out = alive && (g.CurrentLevel != index || g.GameMode == ModeOutro);
    }
    if (out) {
      ++slack.WaysOut;
      ++slack.ByStored;
      continue;
    }
    // Reached when the hero died, the game fell back to the menu or the keys ran out inside the
    // level. The search gets the same delay, so it answers for the same late start.
    if (FindSolution(run, index, speed, carried, limits, delay).Moves) ++slack.WaysOut;
  }
  return slack;
}

bool InSight(const TFGame& g, const Enemy& e) {
  const Player& p = g.Player;
  // The hero stays at a fixed place on screen, so his own offset shifts the creature. With no
  // offsets, one four columns to the right is at 610 and seen, as 610 + 15 is within 635; at five
  // columns, 685 is not.
  const int x = HeroX + CellPixels * (e.CellX - p.CellX) + p.OffsetX + e.OffsetX;
  const int y = HeroY + CellPixels * (e.CellY - p.CellY) + p.OffsetY;
  return x + CellPixels - Seen >= OpenLeft && x + Seen <= OpenRight && y + CellPixels - Seen >= OpenTop &&
         y + Seen <= OpenBottom;
}

void LookAround(const TFGame& g, std::vector<int>& since, int tick) {
  for (int i = 0; i < g.EnemyCount && std::size_t(i) < since.size(); ++i) {
    const Enemy& e = g.Enemies[i];
    const bool seen = e.Mode != EnemyDying && InSight(g, e);
    // Going out of sight forgets the old tick, so a creature that comes back is timed from its
    // return.
    if (!seen) since[std::size_t(i)] = -1;
    else if (since[std::size_t(i)] < 0) since[std::size_t(i)] = tick;
  }
}

int NearestCreature(const TFGame& g) {
  int nearest = -1, nearestDistance = 1 << 30;
  for (int i = 0; i < g.EnemyCount; ++i) {
    const Enemy& e = g.Enemies[i];
    if (e.Mode == EnemyDying) continue;
    // A creature one row off in the same column scores 240 and loses to one three columns off in
    // the hero's row, at 180. Equal distances keep the lower index.
    const int d = std::abs((e.CellX - g.Player.CellX) * CellPixels + e.OffsetX) +
                  std::abs(e.CellY - g.Player.CellY) * CellPixels * 4;
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = i;
    }
  }
  return nearest;
}

Sight MeasureFirstSight(LevelRun& run, const levels::Level& level, int index, const Carried& carried) {
  Sight sight;
  const std::vector<int> keys = levels::ExpandMoves(StoredMoves(level, 0), 0);
  run.Enter(index, 0, carried);
  const TFGame& g = run.Game();
  const int count = g.EnemyCount;
  std::vector<std::pair<int, int>> starts;
  // The creatures move during play, so their starting cells are noted before the first tick.
  for (int i = 0; i < count; ++i) starts.emplace_back(g.Enemies[i].CellX, g.Enemies[i].CellY);
  std::vector<int> since(std::size_t(count), -1);
  LookAround(g, since, 0);
  int lastProbe = -CellPixels;
  const int perMove = levels::TicksPerMove(0);
  for (int t = 0; t < int(keys.size()) && Playing(g, index); ++t) {
    // Each move's start, and every move's length while the way waits.
    const bool standing = g.Player.State == Stand;
    // A tick with a key is probed whenever the hero stands; while the way waits, probes are at
    // least a move's length apart, which saves playing out nearly the same wait at every tick.
    if (standing && count > 0 && (keys[std::size_t(t)] != 0 || t - lastProbe >= perMove)) {
      lastProbe = t;
      const PlayState saved = run.Save();
      // The probe times sightings on its own copy, so what it sees does not leak into the stored
      // way's record.
      std::vector<int> probeSince = since;
      for (int u = t; u < t + StandStillTicks; ++u) {
        // Chosen before the tick, from the positions that lead to the touch.
        const int nearest = NearestCreature(g);
        const std::int32_t lives = g.Lives;
        run.Tick(0);
        if (g.Lives < lives) {
          const int from = nearest >= 0 && probeSince[std::size_t(nearest)] >= 0 ? probeSince[std::size_t(nearest)] : u;
          // Seen since tick 100 and touching in tick 139 gives 40 ticks, 1 second. A creature not
          // in sight beforehand counts from this tick, giving 0.025 seconds.
          const double seconds = double(u + 1 - from) / TicksPerSecond;
          if (!sight.Seconds || seconds < *sight.Seconds) {
            sight.Seconds = seconds;
            sight.AtTick = t;
            const levels::GridPlace origin = levels::MapOrigin(level);
            if (nearest >= 0) {
              sight.CreatureX = starts[std::size_t(nearest)].first - origin.X;
              sight.CreatureY = starts[std::size_t(nearest)].second - origin.Y;
            }
          }
          break;
        }
        if (!Playing(g, index)) break;
        LookAround(g, probeSince, u + 1);
      }
      // The probe ran in the same game, so the state goes back before the stored key is played.
      run.Restore(saved);
    }
    run.Tick(keys[std::size_t(t)]);
    LookAround(g, since, t + 1);
  }
  return sight;
}

}  // namespace levelcheck
