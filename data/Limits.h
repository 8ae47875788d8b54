#pragma once
// How much a game holds: the sizes of the level grid, the level store and a
// level's tables. Every layer from the level file up sizes its arrays by these.
constexpr int GridSize = 90;     // a level is 90 x 90 cells
constexpr int MaxLevels = 110;   // room in the level store
constexpr int MaxLifts = 199;    // lift animations of one level
constexpr int MaxBonuses = 200;  // pickups of one level
constexpr int MaxEnemies = 200;  // creatures of one level
