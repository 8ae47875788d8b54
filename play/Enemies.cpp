// Placeholder until this part is written.
#include "play/Enemies.h"

void InitEnemy(Enemy&, int, const platform::Canvas&, int, int, int, std::uint8_t, int) {}
void DrawEnemy(Enemy&, platform::Canvas&, int, int) {}
void EnemyPass(TFGame&) {}
