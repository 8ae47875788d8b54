#pragma once
// A level as its source file under levels/ describes it. The format:
//
//   # comment lines start with '#'
//   # idea: what the level teaches, in a few words (the levels' table shows it)
//   title The wine cellar
//   map                      tile characters, one row per line, all rows the same
//   SSSSSSSSSS               width; here the map's top-left corner is (0, 0) (the
//   S000000E0S               file puts it off the grid's corner: MapOrigin), and
//                            every cell outside it is solid rock 'S'
//   SSSSSSSSSS
//                            (a blank line ends a block)
//   things                   same size as the map: what stands on each cell
//   ..........                 .  nothing      @  the start    =  a lift
//   .@..a.....                 +  energy       $  points       ^  extra life
//   ..........                 !  weapon       a-z  a creature defined below
//
//   creature a kind 2 right pace 1
//   solution R3 U W40 L2     moves for every speed; "solution speed 2: ..." for one
//   solved-by hand           who found the solutions: hand or search
//   family towers            the level's layout (one word; the levels' table shows it)
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace levels {

constexpr int Grid = 90;
constexpr int MaxLifts = 199;
constexpr int MaxPickups = 200;
constexpr int MaxCreatures = 200;

enum PickupCode { NoPickup = 0, EnergyPickup = 1, PointsPickup = 2, LifePickup = 3, WeaponPickup = 4 };

struct Cell {
  char Tile = 'S';
  int CreatureKind = 0;  // 0: none
  bool CreatureRight = false;
  int CreaturePace = 0;
  int Pickup = NoPickup;
  bool Lift = false;
  bool Start = false;
};

// A stored key sequence and the speeds (0, 1, 2) it is meant for.
struct SolutionText {
  std::vector<int> Speeds;
  std::string Moves;
  int Line = 0;
  int Column = 0;  // where the moves begin
};

struct Level {
  std::string File;
  std::string Title;
  std::array<Cell, Grid * Grid> Cells;  // [y * Grid + x]
  int Width = 0, Height = 0;            // of the drawn map
  int StartX = 0, StartY = 0;
  int Lifts = 0, Pickups = 0, Creatures = 0;
  std::vector<SolutionText> Solutions;
  std::string Idea;      // from the comment line "# idea: ..."
  std::string SolvedBy;  // "hand", "search", or empty when the file does not say
  std::string Family;    // the layout, or empty when the file does not say

  Cell& At(int x, int y) { return Cells[y * Grid + x]; }
  const Cell& At(int x, int y) const { return Cells[y * Grid + x]; }
  // The solution stored for this speed, or nullptr.
  const SolutionText* SolutionFor(int speed) const;
};

// "file:line:col: what is wrong".
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, int column, const std::string& what);
};

// Reads and checks one level source; throws SourceError on the first fault.
Level ParseLevel(const std::string& file, const std::string& text);
Level LoadLevelFile(const std::string& path);

bool IsTileCharacter(char c);
bool IsSolidTile(char c);

}  // namespace levels
