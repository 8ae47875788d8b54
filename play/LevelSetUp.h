#pragma once
// Building the current level for play from the level store.
#include <cstdint>

struct GameState;

void ClearLayers(GameState& game);
// afterDeath 1: the set-up after a death, which keeps the pickups of kinds 1..3.
// Lifts, pickups and creatures beyond their slots, and header counts beyond
// them, are cut to the slots there are.
void SetUpLevel(GameState& game, std::uint8_t afterDeath);
// What the collision layer holds at (x, y); cells outside the grid are solid.
char CollisionAt(const GameState& game, int x, int y);
