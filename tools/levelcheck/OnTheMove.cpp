#include "tools/levelcheck/OnTheMove.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "play/Enemies.h"
#include "play/Player.h"
#include "tools/levelc/LevelBytes.h"
#include "tools/levelc/Solution.h"
#include "tools/levelcheck/Checks.h"

namespace levelcheck {
namespace {

bool Playing(const TFGame& g, int index) { return g.CurrentLevel == index && g.GameMode == ModePlay; }
// The exit of level `index`; after the last level's, the ending.
bool Exited(const TFGame& g, int index) { return g.CurrentLevel != index || g.GameMode == ModeOutro; }

std::string Seconds(int ticks) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", double(ticks) / TicksPerSecond);
  return text;
}

// Whether two moments of play go on alike: the pictures' frames steer nothing
// but a dying creature's end, and the hero's idle pause is drawn at random.
bool SameCourse(const PlayState& a, const PlayState& b) {
  const PlayState::Hero &p = a.Player, &q = b.Player;
  if (p.CellX != q.CellX || p.CellY != q.CellY || p.OffsetX != q.OffsetX || p.OffsetY != q.OffsetY ||
      p.Energy != q.Energy || p.State != q.State)
    return false;
  if (a.Lifts != b.Lifts || a.Score != b.Score || a.Lives != b.Lives || a.Armed != b.Armed ||
      a.GameMode != b.GameMode || a.CurrentLevel != b.CurrentLevel || a.Creatures.size() != b.Creatures.size() ||
      a.Pickups.size() != b.Pickups.size())
    return false;
  for (std::size_t i = 0; i < a.Pickups.size(); ++i)
    if (a.Pickups[i].CellX != b.Pickups[i].CellX || a.Pickups[i].CellY != b.Pickups[i].CellY) return false;
  for (std::size_t i = 0; i < a.Creatures.size(); ++i) {
    const PlayState::Creature &c = a.Creatures[i], &d = b.Creatures[i];
    if (c.Kind != d.Kind || c.CellX != d.CellX || c.CellY != d.CellY || c.OffsetX != d.OffsetX || c.Pace != d.Pace ||
        c.Mode != d.Mode)
      return false;
    if (c.Mode == EnemyDying && (c.Frame != d.Frame || c.Countdown != d.Countdown)) return false;
  }
  return true;
}

// What decides whether a way out is left after a kill, the creatures' phases
// aside: which one the weapon took, where the hero and the lifts are, the
// pickups left and the weapon.
std::string KeyOfKill(const PlayState& s, int killed) {
  std::string key;
  auto put = [&key](std::int32_t v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  put(killed);
  put(s.Player.CellX);
  put(s.Player.CellY);
  put(s.Armed);
  for (std::uint16_t at : s.Lifts) put(at);
  put(-1);
  for (const PlayState::Pickup& p : s.Pickups) put(p.CellX * levels::Grid + p.CellY);
  return key;
}

// A moment of play: the state before a tick, and since when each creature has
// been in sight.
struct Moment {
  PlayState State;
  std::vector<int> Since;
};

constexpr int DelaySteps = MostDelayTicks / VariationStepTicks;

struct Kill {
  PlayState After;  // the moment after the kill
  int Tick, Creature;
};

class Measurer {
 public:
  Measurer(LevelRun& run, const levels::Level& level, int index, const Carried& carried, const SearchLimits& limits)
      : run_(run), g_(run.Game()), level_(level), index_(index), carried_(carried), limits_(limits),
        keys_(levels::ExpandMoves(StoredMoves(level, 0), 0)) {}

  OnTheMove Measure() {
    OnTheMove m;
    const std::vector<bool> standing = PlayStored();
    m.Ticks = int(standing.size());
    m.StandingTicks = int(std::count(standing.begin(), standing.end(), true));
    const std::vector<Wait> waits = WaitsOf(standing);
    for (const Wait& w : waits) m.LongestWaitTicks = std::max(m.LongestWaitTicks, w.Ticks);
    if (starts_.empty()) return m;  // nothing can touch the hero

    // The moments the early leaves start from, and those of the moves.
    std::vector<int> leaves;
    for (const Wait& w : waits) leaves.push_back(std::max(w.Start, w.End() - MostEarlyTicks));
    RecordMoments(leaves);

    // The last moves first: a variation of an earlier one that comes to play
    // on as one of theirs ends there.
    for (std::size_t k = moveStarts_.size(); k-- > 0;) {
      const int at = moveStarts_[k];
      Hesitate(k);
      for (int step = 1; step <= DelaySteps && anchors_[k][std::size_t(step)]; ++step) {
        const int delay = step * VariationStepTicks;
        std::vector<Kill> before;
        for (const Kill& kill : hesitationKills_)
          if (kill.Tick < at + delay) before.push_back(kill);
        Play(m, Hesitated(keys_, waits, at, delay), at + delay, *anchors_[k][std::size_t(step)], k, before,
             [at, delay] { return "hesitated " + Seconds(delay) + " at " + Seconds(at); });
      }
      if (hesitationDeath_ && (!m.FirstSight || hesitationDeath_->Seconds < m.FirstSight->Seconds))
        m.FirstSight = hesitationDeath_;
      m.Variations += DelaySteps;
    }
    for (std::size_t w = 0; w < waits.size(); ++w) {
      const Wait& wait = waits[w];
      const int from = leaves[w];
      const std::size_t next = std::size_t(std::lower_bound(moveStarts_.begin(), moveStarts_.end(), from) -
                                           moveStarts_.begin());
      for (int early = VariationStepTicks; early <= std::min(MostEarlyTicks, wait.Ticks);
           early += VariationStepTicks) {
        ++m.Variations;
        Play(m, LeftEarly(keys_, waits, w, early), from, moments_.at(from), next, {}, [&wait, early] {
          return "left the wait at " + Seconds(wait.Start) + " " + Seconds(early) + " early";
        });
      }
    }
    return m;
  }

 private:
  // Plays the stored way; for each tick, whether the hero stands through it.
  // Notes where each move starts.
  std::vector<bool> PlayStored() {
    run_.Enter(index_, 0, carried_);
    const levels::GridPlace origin = levels::MapOrigin(level_);
    for (int i = 0; i < g_.EnemyCount; ++i)
      starts_.push_back({g_.Enemies[i].CellX - origin.X, g_.Enemies[i].CellY - origin.Y});
    std::vector<bool> standing;
    for (std::size_t t = 0; t < keys_.size() && Playing(g_, index_); ++t) {
      const bool stood = g_.Player.State == Stand;
      const bool started = run_.Tick(keys_[t]);
      const bool moved = stood && keys_[t] != 0 && started;
      if (moved) moveStarts_.push_back(int(t));
      standing.push_back(stood && !moved);
    }
    return standing;
  }

  void RecordMoments(const std::vector<int>& leaves) {
    run_.Enter(index_, 0, carried_);
    std::vector<int> since(starts_.size(), -1);
    LookAround(g_, since, 0);
    anchors_.assign(moveStarts_.size(), std::vector<std::optional<Moment>>(DelaySteps + 1));
    std::size_t k = 0;
    for (int t = 0; t < int(keys_.size()) && Playing(g_, index_); ++t) {
      const bool leave = std::find(leaves.begin(), leaves.end(), t) != leaves.end();
      const bool move = k < moveStarts_.size() && moveStarts_[k] == t;
      if (leave || move) {
        Moment now{run_.Save(), since};
        if (move) anchors_[k++][0] = now;
        if (leave) moments_[t] = std::move(now);
      }
      run_.Tick(keys_[std::size_t(t)]);
      LookAround(g_, since, t + 1);
    }
  }

  // Stands before move `k` as long as the longest delay, keeping the moment
  // each delay ends and the kills on the way; a touch ends it.
  void Hesitate(std::size_t k) {
    hesitationDeath_.reset();
    hesitationKills_.clear();
    const Moment& start = *anchors_[k][0];
    run_.Enter(index_, 0, carried_);
    run_.Restore(start.State);
    std::vector<int> since = start.Since;
    const int at = moveStarts_[k];
    for (int t = at; t < at + MostDelayTicks; ++t) {
      const bool armed = g_.Armed;
      const std::int32_t lives = g_.Lives;
      const int nearest = NearestCreature(g_);
      NoteModes();
      run_.Tick(0);
      if (g_.Lives < lives) {
        hesitationDeath_ = TouchOf(nearest, since, t, "hesitated at " + Seconds(at));
        return;
      }
      if (!Playing(g_, index_)) return;
      NoteKill(armed, t, hesitationKills_);
      LookAround(g_, since, t + 1);
      if ((t + 1 - at) % VariationStepTicks == 0)
        anchors_[k][std::size_t((t + 1 - at) / VariationStepTicks)] = Moment{run_.Save(), since};
    }
  }

  Touch TouchOf(int nearest, const std::vector<int>& since, int tick, const std::string& variation) const {
    const int seen = nearest >= 0 && since[std::size_t(nearest)] >= 0 ? since[std::size_t(nearest)] : tick;
    Touch touch{double(tick + 1 - seen) / TicksPerSecond, variation, tick, 0, 0};
    if (nearest >= 0) {
      touch.CreatureX = starts_[std::size_t(nearest)].first;
      touch.CreatureY = starts_[std::size_t(nearest)].second;
    }
    return touch;
  }

  void NoteModes() {
    modes_.clear();
    for (int i = 0; i < g_.EnemyCount; ++i) modes_.push_back(g_.Enemies[i].Mode);
  }

  // After a tick: the weapon, carried before it, spent on a creature.
  void NoteKill(bool armed, int tick, std::vector<Kill>& kills) {
    if (!armed || g_.Armed) return;
    for (int i = 0; i < g_.EnemyCount && std::size_t(i) < modes_.size(); ++i)
      if (g_.Enemies[i].Mode == EnemyDying && modes_[std::size_t(i)] != EnemyDying)
        kills.push_back({run_.Save(), tick, i});
  }

  // Plays `v` from `start`, its moment at tick `from`, whose next move is the
  // stored way's move `next`; `kills` were made before it.
  template <typename Describe>
  void Play(OnTheMove& m, const Variation& v, int from, const Moment& start, std::size_t next,
            std::vector<Kill> kills, const Describe& describe) {
    run_.Enter(index_, 0, carried_);
    run_.Restore(start.State);
    std::vector<int> since = start.Since;
    for (int t = from; t < int(v.Keys.size()); ++t) {
      const int key = v.Keys[std::size_t(t)];
      if (key != 0 && g_.Player.State == Stand && next < moveStarts_.size()) {
        // A move starts as the stored way's does, or as a hesitation's after
        // as long a delay: from a moment alike, creatures seen as long, the
        // rest is that one's.
        const int late = t - moveStarts_[next];
        if (t > from && late >= 0 && late % VariationStepTicks == 0 && late / VariationStepTicks <= DelaySteps) {
          const std::optional<Moment>& alike = anchors_[next][std::size_t(late / VariationStepTicks)];
          if (alike && alike->Since == since && SameCourse(run_.Save(), alike->State)) return;
        }
      }
      const std::int32_t lives = g_.Lives;
      const bool armed = g_.Armed, stood = g_.Player.State == Stand;
      const int nearest = NearestCreature(g_);
      NoteModes();
      const bool started = run_.Tick(key);
      if (stood && key != 0 && started) ++next;
      if (g_.Lives < lives) {
        const Touch touch = TouchOf(nearest, since, t, describe());
        if (!m.FirstSight || touch.Seconds < m.FirstSight->Seconds) m.FirstSight = touch;
        break;
      }
      if (Exited(g_, index_)) return;
      if (!Playing(g_, index_)) break;  // out of energy
      NoteKill(armed, t, kills);
      LookAround(g_, since, t + 1);
    }
    // Not at the exit: each kill on the way must have left one.
    for (const Kill& k : kills) {
      if (!WayOutAfter(k.After, k.Creature)) {
        ++m.Trapped;
        if (!m.FirstTrap)
          m.FirstTrap = Trap{describe(), k.Tick, starts_[std::size_t(k.Creature)].first,
                             starts_[std::size_t(k.Creature)].second};
        return;
      }
    }
  }

  // Whether a way to the exit is left from `after`, the moment a kill spent the
  // weapon: the hero ends his move and the search goes on from there.
  bool WayOutAfter(const PlayState& after, int killed) {
    const std::string key = KeyOfKill(after, killed);
    const auto known = wayOut_.find(key);
    if (known != wayOut_.end()) return known->second;
    run_.Enter(index_, 0, carried_);
    run_.Restore(after);
    // A death as he ends the move is a touch, not a trap; ending it at the exit is a way out.
    bool settled = true;
    while (g_.Player.State != Stand && settled) {
      const std::int32_t lives = g_.Lives;
      run_.Tick(0);
      settled = g_.Lives >= lives && Playing(g_, index_);
    }
    const bool way = !settled || FindSolutionFrom(run_, index_, 0, carried_, limits_, run_.Save()).Moves.has_value();
    wayOut_.emplace(key, way);
    return way;
  }

  LevelRun& run_;
  TFGame& g_;
  const levels::Level& level_;
  const int index_;
  const Carried carried_;
  const SearchLimits limits_;
  const std::vector<int> keys_;
  std::vector<std::pair<int, int>> starts_;  // of the creatures, in map cells
  std::vector<int> moveStarts_;              // the ticks the stored way's moves start at
  // By move and delay step: the moment the move starts after standing that
  // long first (the stored way's own at 0); none after a touch.
  std::vector<std::vector<std::optional<Moment>>> anchors_;
  std::map<int, Moment> moments_;  // of the stored way, where early leaves start
  std::optional<Touch> hesitationDeath_;
  std::vector<Kill> hesitationKills_;
  std::unordered_map<std::string, bool> wayOut_;
  std::vector<std::uint8_t> modes_;  // of the creatures, before a tick
};

}  // namespace

std::vector<Wait> WaitsOf(const std::vector<bool>& standing) {
  std::vector<Wait> waits;
  for (std::size_t t = 0; t < standing.size(); ++t) {
    if (!standing[t]) continue;
    if (t > 0 && standing[t - 1]) ++waits.back().Ticks;
    else waits.push_back({int(t), 1});
  }
  return waits;
}

Variation Hesitated(const std::vector<int>& keys, const std::vector<Wait>& waits, int at, int delay) {
  Variation v;
  v.From = at;
  v.Keys.assign(keys.begin(), keys.begin() + at);
  v.Keys.insert(v.Keys.end(), std::size_t(delay), 0);
  int late = delay, t = at;
  for (const Wait& w : waits) {
    if (late == 0) break;
    if (w.End() <= at) continue;
    const int cut = std::min({late, w.Ticks, w.End() - at});
    v.Keys.insert(v.Keys.end(), keys.begin() + t, keys.begin() + (w.End() - cut));
    t = w.End();
    late -= cut;
  }
  v.Keys.insert(v.Keys.end(), keys.begin() + t, keys.end());
  return v;
}

Variation LeftEarly(const std::vector<int>& keys, const std::vector<Wait>& waits, std::size_t w, int early) {
  Variation v;
  const Wait& left = waits[w];
  early = std::min(early, left.Ticks);
  v.From = left.End() - early;
  v.Keys.assign(keys.begin(), keys.begin() + v.From);
  if (w + 1 == waits.size()) {
    v.Keys.insert(v.Keys.end(), keys.begin() + left.End(), keys.end());
    return v;
  }
  const Wait& next = waits[w + 1];
  v.Keys.insert(v.Keys.end(), keys.begin() + left.End(), keys.begin() + next.End());
  v.Keys.insert(v.Keys.end(), std::size_t(early), 0);
  v.Keys.insert(v.Keys.end(), keys.begin() + next.End(), keys.end());
  return v;
}

OnTheMove MeasureOnTheMove(LevelRun& run, const levels::Level& level, int index, const Carried& carried,
                           const SearchLimits& limits) {
  return Measurer(run, level, index, carried, limits).Measure();
}

}  // namespace levelcheck
