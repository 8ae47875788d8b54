#pragma once
// The rules of a game in play: pickups, contact with creatures, the exit, energy,
// and the order of one play tick.
#include <cstdint>

struct GameState;
struct Enemy;

constexpr int FullEnergy = 170;
constexpr int MaxLives = 5;

// Does an actor's 60 x 60 cell at (x, y) on the back buffer touch the hero?
bool TouchesPlayer(int x, int y);
void PickupPass(GameState& game);
// A visible creature drawn at (x, y): destroyed when the hero is armed, else the hero dies.
void ContactRule(GameState& game, Enemy& enemy, int x, int y);
void ExitTest(GameState& game);
void EnergyTest(GameState& game);
void PlayTick(GameState& game);
// Ends a game: keeps a beaten record (and saves it), then goes to screen `mode`.
void CheckRecord(GameState& game, std::uint8_t mode);
