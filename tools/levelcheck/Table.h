#pragma once
// The levels' table of levels/README.md, made from the level files and their
// checks, and the time a whole game takes when played by the stored solutions.
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"
#include "tools/levelcheck/Checks.h"

namespace levelcheck {

// One markdown row per level, the whole game's play time below.
std::string LevelTable(const std::vector<levels::Level>& game, const std::vector<LevelReport>& reports);

// "normal 47:30, fast 31:40, crazy 23:45": the stored solutions of all levels.
std::string PlayTimes(const std::vector<levels::Level>& game);

// `document` with the text between the marker lines TableBegin and TableEnd
// replaced by `table`; throws std::runtime_error when a marker is missing.
constexpr const char* TableBegin = "<!-- levelcheck --table: begin -->";
constexpr const char* TableEnd = "<!-- levelcheck --table: end -->";
std::string WithTable(const std::string& document, const std::string& table);

}  // namespace levelcheck
