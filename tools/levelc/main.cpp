// levelc: compiles the level sources into the game's "Levels.dat".
//
//   levelc -o Levels.dat [--record Rec.dat] levels/01-first-steps.lvl ...
//   levelc --record Rec.dat
//
// The levels are stored in the order given. Every level is checked first; a
// fault is reported as file:line:col and nothing is written.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/Arguments.h"
#include "tools/levelc/LevelBytes.h"
#include "tools/levelc/LevelSource.h"

namespace {

int Usage() {
  std::cerr << "usage: levelc -o Levels.dat [--record Rec.dat] level.lvl ...\n       levelc --record Rec.dat\n";
  return 2;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (out) return true;
  std::cerr << path << ": cannot write\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const tools::Arguments args(argc, argv, {"-o", "--record"}, {});
  const std::string output = args.Value("-o"), record = args.Value("--record");
  const std::vector<std::string>& sources = args.Files;
  if (!args.Ok() || output.empty() != sources.empty() || (output.empty() && record.empty())) return Usage();

  std::vector<levels::Level> compiled;
  try {
    for (const std::string& source : sources) compiled.push_back(levels::LoadLevelFile(source));
  } catch (const levels::SourceError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  if (!output.empty() && !WriteFile(output, levels::LevelsFileBytes(compiled))) return 1;
  if (!record.empty() && !WriteFile(record, levels::StartingRecordBytes())) return 1;
  return 0;
}
