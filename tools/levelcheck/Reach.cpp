#include "tools/levelcheck/Reach.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/Keys.h"
#include "play/Player.h"
#include "play/Rules.h"
#include "tools/levelc/LevelBytes.h"
#include "tools/levelc/Solution.h"

namespace levelcheck {
namespace {

constexpr int Grid = levels::Grid;
// The ways are the same at every speed; the fastest plays a move in the fewest ticks.
constexpr int FastestSpeed = 2;

struct Step {
  int Key, Dx, Dy;
};
constexpr Step Steps[] = {{platform::VK_RIGHT, 1, 0}, {platform::VK_LEFT, -1, 0},
                          {platform::VK_UP, 0, -1}, {platform::VK_DOWN, 0, 1}};

// What can happen next with creatures and energy aside: the hero's cell and the lifts.
std::string KeyOfArrangement(const PlayState& s) {
  std::string key;
  auto put = [&key](std::uint16_t v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  put(std::uint16_t(s.Player.CellY * Grid + s.Player.CellX));
  for (std::uint16_t at : s.Lifts) put(at);
  return key;
}

}  // namespace

ReachResult ExploreLevel(LevelRun& run, const levels::Level& level, int index, long maxStates) {
  TFGame& g = run.Game();
  // The level as the game sets it up, without its creatures and pickups; also
  // after the exit, which sets up the next level.
  auto enter = [&] {
    run.Enter(index, FastestSpeed, Carried{});
    g.EnemyCount = 0;
    g.BonusCount = 0;
  };
  enter();
  std::vector<PlayState> states{run.Save()};
  std::unordered_map<std::string, int> known{{KeyOfArrangement(states[0]), 0}};
  std::vector<std::vector<int>> cameFrom(1);  // the arrangements with a move to this one
  std::vector<bool> exitNext(1, false);       // a move from here reaches the exit
  std::vector<bool> heroWasAt(Grid * Grid, false);
  heroWasAt[std::size_t(states[0].Player.CellY * Grid + states[0].Player.CellX)] = true;
  ReachResult result;

  for (std::size_t n = 0; n < states.size(); ++n) {
    for (const Step& step : Steps) {
      run.Restore(states[n]);
      if (!run.Tick(step.Key)) continue;
      for (int t = 0; t < 2 * levels::TicksPerMove(FastestSpeed) && g.Player.State != Stand &&
                      g.CurrentLevel == index && g.GameMode == ModePlay;
           ++t)
        run.Tick(0);
      const int x = states[n].Player.CellX + step.Dx, y = states[n].Player.CellY + step.Dy;
      heroWasAt[std::size_t(y * Grid + x)] = true;
      if (g.CurrentLevel != index || g.GameMode != ModePlay) {
        exitNext[n] = true;
        enter();
        continue;
      }
      PlayState next = run.Save();
      next.Player.Energy = FullEnergy;
      auto [at, fresh] = known.try_emplace(KeyOfArrangement(next), int(states.size()));
      if (fresh) {
        if (long(states.size()) >= maxStates) {
          result.Complete = false;
          known.erase(at);
          continue;
        }
        states.push_back(std::move(next));
        cameFrom.emplace_back();
        exitNext.push_back(false);
      }
      cameFrom[std::size_t(at->second)].push_back(int(n));
    }
  }
  result.States = long(states.size());

  const levels::GridPlace origin = levels::MapOrigin(level);
  for (int y = 0; y < level.Height; ++y)
    for (int x = 0; x < level.Width; ++x)
      if (level.At(x, y).Pickup != levels::NoPickup && !heroWasAt[std::size_t((y + origin.Y) * Grid + x + origin.X)])
        result.UnreachablePickups.push_back({x, y});

  // Back from the arrangements next to the exit: what is left has no way out.
  // Without every arrangement seen, what is left may only be unexplored.
  if (!result.Complete) return result;
  std::vector<bool> wayOut(exitNext);
  std::vector<int> open;
  for (std::size_t n = 0; n < states.size(); ++n)
    if (wayOut[n]) open.push_back(int(n));
  while (!open.empty()) {
    const int n = open.back();
    open.pop_back();
    for (int before : cameFrom[std::size_t(n)])
      if (!wayOut[std::size_t(before)]) {
        wayOut[std::size_t(before)] = true;
        open.push_back(before);
      }
  }
  auto toMap = [&origin](int gridIndex) { return MapCell{gridIndex % Grid - origin.X, gridIndex / Grid - origin.Y}; };
  for (std::size_t n = 0; n < states.size(); ++n) {
    if (wayOut[n]) continue;
    ++result.DeadEnds;
    if (result.FirstDeadEnd) continue;
    const PlayState& s = states[n];
    DeadEnd dead{toMap(s.Player.CellY * Grid + s.Player.CellX), {}};
    for (std::uint16_t at : s.Lifts)
      if (std::find(states[0].Lifts.begin(), states[0].Lifts.end(), at) == states[0].Lifts.end())
        dead.LiftsMoved.push_back(toMap(at));
    result.FirstDeadEnd = dead;
  }
  return result;
}

}  // namespace levelcheck
