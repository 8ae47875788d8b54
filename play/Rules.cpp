#include "play/Rules.h"

#include <algorithm>

#include "data/Limits.h"
#include "play/Enemies.h"
#include "play/GameFiles.h"
#include "play/GameState.h"
#include "play/LevelSetUp.h"
#include "play/Player.h"
#include "play/View.h"
#include "sound/Cues.h"

namespace {
// The hero's box on the back buffer, edges included: his cell at (370, 270)
// inset by 8 except at the bottom.
constexpr int HeroLeft = 378, HeroRight = 422, HeroTop = 278, HeroBottom = 330;
// An actor's 60 x 60 cell inset by 10 on every side.
constexpr int ActorInset = 10, ActorFar = 50;

constexpr int DeathPenalty = 200;
constexpr int KillPoints = 40;
constexpr int ExitPoints = 100, LastExitBonus = 500;
constexpr int EnergyRefill = 120, EnergyCap = 150;

enum PickupKind { EnergyPickup = 21, PointsPickup = 22, LifePickup = 23, WeaponPickup = 24 };

void StartPopup(GameState& game, int points) {
  game.PopupVisible = true;
  game.PopupRise = 0;
  game.PopupPoints = points;
}

bool InHeroBox(int x, int y) {
  return x >= HeroLeft && x <= HeroRight && y >= HeroTop && y <= HeroBottom;
}

// What a pickup gives; the points it shows, or 0 when it is not taken.
int Gain(GameState& game, int kind) {
  switch (kind) {
    case EnergyPickup: {
      int& energy = game.Player.Energy;
      energy += EnergyRefill;
      if (energy > EnergyCap) energy = FullEnergy;
      game.Score += 15;
      return 15;
    }
    case PointsPickup:
      game.Score += 30;
      return 30;
    case LifePickup:
      game.Score += 60;
      if (game.Lives < MaxLives) game.Lives += 1;
      return 60;
    case WeaponPickup:
      if (game.Armed) return 0;  // stays where it is for later
      game.Score += 20;
      game.Armed = true;
      return 20;
    default:
      return 0;  // a code the game has no pickup for: left alone
  }
}

void Collect(GameState& game, Animation& pickup) {
  const int points = Gain(game, pickup.Kind);
  if (points == 0) return;
  pickup.CellX = 0;  // out of the level
  pickup.CellY = 0;
  StartPopup(game, points);
  PlayCue(game.Platform, Cue::Bonus, CueMode::Async);
}

void Kill(GameState& game, Enemy& enemy) {
  PlayCue(game.Platform, Cue::Puf, CueMode::Async);
  // The dying animation is drawn where the creature was, from its first frame.
  const int offsetX = enemy.OffsetX;
  InitEnemy(enemy, 7, game.ImSprite, enemy.CellX, enemy.CellY, 0, EnemyDying, game.Speed);
  enemy.Countdown = enemy.FrameDelay;
  enemy.OffsetX = offsetX;
  enemy.Frame = 0;
  game.Armed = false;
  game.Score += KillPoints;
  StartPopup(game, KillPoints);
}

void Die(GameState& game) {
  PlayCue(game.Platform, Cue::Krik, CueMode::Sync);
  PlayCue(game.Platform, Cue::Ham, CueMode::Sync);
  // The record is checked before the penalty: the game is recorded as it stood.
  if (game.Lives <= 0) CheckRecord(game, ModeMenu);
  game.Lives -= 1;
  game.Score -= DeathPenalty;
  game.Armed = false;
  game.Player.Energy = FullEnergy;
  SetUpLevel(game, 1);
}
}  // namespace

bool TouchesPlayer(int x, int y) {
  const int left = x + ActorInset, right = x + ActorFar;
  const int top = y + ActorInset, bottom = y + ActorFar;
  return InHeroBox(left, top) || InHeroBox(right, top) || InHeroBox(right, bottom) ||
         InHeroBox(left, bottom);
}

void PickupPass(GameState& game) {
  const int count = std::min(game.BonusCount, MaxBonuses);
  for (int i = 0; i < count; ++i) {
    Animation& pickup = game.Bonuses[i];
    if (!pickup.Visible) continue;
    pickup.Visible = false;
    StepAnimation(pickup, game.BackBuffer, pickup.ScreenX, pickup.ScreenY);
    if (TouchesPlayer(pickup.ScreenX, pickup.ScreenY)) Collect(game, pickup);
  }
}

void ContactRule(GameState& game, Enemy& enemy, int x, int y) {
  if (enemy.Mode == EnemyDying || !TouchesPlayer(x, y)) return;
  if (game.Armed)
    Kill(game, enemy);
  else
    Die(game);
}

void ExitTest(GameState& game) {
  const Player& hero = game.Player;
  if (hero.CellX < 0 || hero.CellX >= GridSize || hero.CellY < 0 || hero.CellY >= GridSize) return;
  if (game.TileLayer[hero.CellY][hero.CellX] != 'E') return;
  StartPopup(game, ExitPoints);
  game.CurrentLevel += 1;
  game.Score += ExitPoints;
  if (game.CurrentLevel < game.LevelCount) {
    SetUpLevel(game, 0);
    return;
  }
  // The last exit: the game is won, and the record keeps the last level's index.
  game.Score += LastExitBonus;
  game.CurrentLevel -= 1;
  CheckRecord(game, ModeOutro);
}

void EnergyTest(GameState& game) {
  if (game.Player.Energy < 0) CheckRecord(game, ModeMenu);
}

void PlayTick(GameState& game) {
  // Nothing here returns early: a death or a new level in one step leaves the
  // later steps to run on the rebuilt level.
  DrawView(game);
  DrawRidingLift(game);
  if (StepPlayer(game))
    game.CollisionLayer[game.Player.CellY + 1][game.Player.CellX] = 'P';  // the platform is back
  game.ViewX = game.Player.CellX;
  game.ViewY = game.Player.CellY;
  PickupPass(game);
  EnemyPass(game);
  DrawHud(game);
  ExitTest(game);
  EnergyTest(game);
}

void CheckRecord(GameState& game, std::uint8_t mode) {
  if (game.Score > game.RecordScore) {
    game.RecordScore = game.Score;
    game.RecordName = game.PlayerName;
    game.RecordLevel = game.CurrentLevel;
    SaveRecord(game);
  }
  game.GameMode = mode;
}
