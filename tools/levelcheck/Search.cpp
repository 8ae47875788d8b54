#include "tools/levelcheck/Search.h"

#include <cstdlib>
#include <queue>
#include <string>
#include <unordered_map>

#include "platform/Keys.h"
#include "play/Enemies.h"
#include "play/Player.h"

namespace levelcheck {
namespace {

// Waiting first: the search meets the states of a patient player before those of
// one who paces up and down, which keeps it small.
// A creature this close to the hero is part of the state: one row off is as far
// as a touch reaches during a ride.
constexpr int NearColumns = 10, NearRows = 1;

constexpr char Actions[] = {'W', 'R', 'L', 'U', 'D'};

int KeyOf(char action) {
  switch (action) {
    case 'R': return platform::VK_RIGHT;
    case 'L': return platform::VK_LEFT;
    case 'U': return platform::VK_UP;
    case 'D': return platform::VK_DOWN;
    default: return 0;
  }
}

bool IsNear(const PlayState::Creature& c, const PlayState& s) {
  return std::abs(c.CellX - s.Player.CellX) <= NearColumns && std::abs(c.CellY - s.Player.CellY) <= NearRows;
}

// Waiting is worth trying only while some creature is close enough to matter.
bool AnyCreatureNear(const PlayState& s) {
  for (const PlayState::Creature& c : s.Creatures)
    if (c.Mode != EnemyDying && IsNear(c, s)) return true;
  return false;
}

// What decides what can happen next, energy aside. With `nearOnly` the creatures
// far from the hero are left out: on a big level their phases would multiply
// the states past any budget, while what matters is where the creatures close
// by are. Waiting is then only tried with a creature close by, for it to pass. The ways found are real either way:
// every one is played by the game.
std::string KeyOfState(const PlayState& s, bool nearOnly) {
  std::string key;
  auto put = [&key](std::int32_t v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  put(s.Player.CellX);
  put(s.Player.CellY);
  put(s.Armed);
  for (std::uint16_t at : s.Lifts) put(at);
  put(-1);
  for (const PlayState::Pickup& p : s.Pickups) put(p.CellX * 90 + p.CellY);
  for (const PlayState::Creature& c : s.Creatures) {
    if (nearOnly && !IsNear(c, s)) continue;
    put(c.Kind);
    put(c.CellX * 90 + c.CellY);
    put(c.OffsetX);
    put(c.Mode);
  }
  return key;
}

struct Node {
  PlayState State;
  int Parent;
  char Action;
  int Depth;
  int Waits;  // waits in a row up to here
};

std::vector<levels::Move> PathTo(const std::vector<Node>& nodes, int last, char finalAction, int ticksPerMove) {
  std::vector<char> actions{finalAction};
  for (int n = last; nodes[std::size_t(n)].Parent >= 0; n = nodes[std::size_t(n)].Parent)
    actions.push_back(nodes[std::size_t(n)].Action);
  std::vector<levels::Move> moves;
  for (auto a = actions.rbegin(); a != actions.rend(); ++a) {
    const int count = *a == 'W' ? ticksPerMove : 1;
    if (!moves.empty() && moves.back().Key == *a) {
      moves.back().Count += count;
    } else {
      levels::Move m;
      m.Key = *a;
      m.Count = count;
      moves.push_back(m);
    }
  }
  return moves;
}

constexpr int Grid = levels::Grid;
constexpr int Unreachable = 1 << 20;

// Moves from each cell to the nearest exit on the level's plan, lifts taken to
// be wherever the hero needs them and creatures left out: a guess that steers a
// guided search towards the exit.
std::vector<int> DistancesToExit(const TFGame& g) {
  auto free = [&g](int x, int y) {
    return x > 0 && y > 0 && x < Grid - 1 && y < Grid - 1 && g.CollisionLayer[y][x] != 'S';
  };
  // A lift's shaft: the run of open cells in its column around its platform.
  std::vector<bool> shaft(Grid * Grid, false);
  for (int y = 0; y < Grid; ++y)
    for (int x = 0; x < Grid; ++x) {
      if (g.CollisionLayer[y][x] != 'P') continue;
      for (int t = y; free(x, t); --t) shaft[std::size_t(t * Grid + x)] = true;
      for (int b = y; free(x, b); ++b) shaft[std::size_t(b * Grid + x)] = true;
    }
  auto floorUnder = [&](int x, int y) { return !free(x, y + 1) || shaft[std::size_t((y + 1) * Grid + x)]; };
  std::vector<int> distance(Grid * Grid, Unreachable);
  std::queue<int> open;
  for (int y = 0; y < Grid; ++y)
    for (int x = 0; x < Grid; ++x)
      if (g.TileLayer[y][x] == 'E') {
        distance[std::size_t(y * Grid + x)] = 0;
        open.push(y * Grid + x);
      }
  while (!open.empty()) {
    const int x = open.front() % Grid, y = open.front() / Grid;
    open.pop();
    const int d = distance[std::size_t(y * Grid + x)] + 1;
    auto reach = [&](int nx, int ny) {
      int& to = distance[std::size_t(ny * Grid + nx)];
      if (to > d) {
        to = d;
        open.push(ny * Grid + nx);
      }
    };
    for (int dx : {-1, 1})
      if (free(x + dx, y) && floorUnder(x + dx, y) && floorUnder(x, y)) reach(x + dx, y);
    for (int dy : {-1, 1})
      if (free(x, y + dy) && (shaft[std::size_t((y + 1) * Grid + x)] || shaft[std::size_t((y + dy + 1) * Grid + x)]))
        reach(x, y + dy);
  }
  return distance;
}

}  // namespace

SearchResult FindSolution(LevelRun& run, int index, int speed, const Carried& carried, const SearchLimits& limits,
                          int delayTicks) {
  run.Enter(index, speed, carried);
  for (int t = 0; t < delayTicks; ++t) {
    const std::int32_t lives = run.Game().Lives;
    run.Tick(0);
    if (run.Game().Lives < lives || run.Game().GameMode != ModePlay) return {};
  }
  return FindSolutionFrom(run, index, speed, carried, limits, run.Save());
}

SearchResult FindSolutionFrom(LevelRun& run, int index, int speed, const Carried& carried, const SearchLimits& limits,
                              const PlayState& start) {
  run.Enter(index, speed, carried);
  run.Restore(start);
  const int ticks = levels::TicksPerMove(speed);
  std::vector<Node> nodes{{start, -1, 0, 0, 0}};
  std::unordered_map<std::string, std::int32_t> bestEnergy{
      {KeyOfState(nodes[0].State, limits.NearOnly), start.Player.Energy}};
  // Breadth first, or, guided, best first by depth plus the weighted distance
  // left; ties go to the state found first.
  const std::vector<int> distance = DistancesToExit(run.Game());
  auto priority = [&](const Node& n) {
    return std::int64_t(n.Depth) +
           std::int64_t(limits.Guide) * distance[std::size_t(n.State.Player.CellY * Grid + n.State.Player.CellX)];
  };
  using Entry = std::pair<std::int64_t, int>;  // priority, node (lower first)
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  open.push({0, 0});
  SearchResult result;
  // The quickest ways all end at one depth; of those, the one with most energy left.
  int goalDepth = -1;
  std::int32_t goalEnergy = -1;
  while (!open.empty() && result.States < limits.MaxStates) {
    const int current = open.top().second;
    open.pop();
    if (goalDepth >= 0 && (limits.Guide > 0 || nodes[std::size_t(current)].Depth >= goalDepth)) break;
    ++result.States;
    for (char action : Actions) {
      const int waits = action == 'W' ? nodes[std::size_t(current)].Waits + 1 : 0;
      if (waits > limits.MaxWaits) continue;
      if (action == 'W' && limits.NearOnly && !AnyCreatureNear(nodes[std::size_t(current)].State)) continue;
      run.Restore(nodes[std::size_t(current)].State);
      // Lives are followed tick by tick: a life taken must not hide a death after it.
      std::int32_t lives = run.Game().Lives;
      if (!run.Tick(KeyOf(action))) continue;
      bool alive = run.Game().Lives >= lives;
      for (int t = 1; t < ticks && alive; ++t) {
        lives = run.Game().Lives;
        run.Tick(0);
        alive = run.Game().Lives >= lives;
      }
      const TFGame& g = run.Game();
      if (!alive || g.GameMode == ModeMenu) continue;  // a death, or out of energy
      if (g.CurrentLevel != index || g.GameMode == ModeOutro) {  // the exit; after the last one, the ending
        if (g.Player.Energy > goalEnergy) {
          goalEnergy = g.Player.Energy;
          goalDepth = nodes[std::size_t(current)].Depth + 1;
          result.Moves = PathTo(nodes, current, action, ticks);
        }
        // The exit set up the next level, whose tiles and counts a restore does not undo.
        run.Enter(index, speed, carried);
        continue;
      }
      PlayState next = run.Save();
      auto [seen, fresh] = bestEnergy.try_emplace(KeyOfState(next, limits.NearOnly), next.Player.Energy);
      if (!fresh) {
        if (seen->second >= next.Player.Energy) continue;
        seen->second = next.Player.Energy;
      }
      nodes.push_back({std::move(next), current, action, nodes[std::size_t(current)].Depth + 1, waits});
      open.push({priority(nodes.back()), int(nodes.size()) - 1});
    }
  }
  return result;
}

}  // namespace levelcheck
