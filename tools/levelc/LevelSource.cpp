/*
 * Turns the text of a level source into a Level, or throws a SourceError that names the file, line
 * and column. The parser reads the lines once from top to bottom, handing each keyword to its own
 * reader, and those readers move the same line cursor on past their blocks. The things block is
 * only measured when it is read; its marks are placed after the last line, and then the exit and
 * the outer walls are checked.
 */
#include "tools/levelc/LevelSource.h"

#include "tools/levelc/Solution.h"

#include <fstream>
#include <iterator>
#include <queue>
#include <sstream>
#include <string_view>

namespace levels {
namespace {

constexpr std::string_view StaticTiles = "0123456789AFIKORSTUVYeqrtuwy";
constexpr std::string_view AnimatedTiles = "BLCEZXNMmioad";
constexpr std::string_view PassableWalls = "G";  // looks like a wall, lets everyone through
constexpr std::string_view SolidTiles = "Ss";
constexpr char ExitTile = 'E';

constexpr std::string_view IdeaComment = "# idea:";

constexpr char NothingMark = '.';
constexpr char StartMark = '@';
constexpr char LiftMark = '=';
constexpr int MaxPace = 10;

// PlaceThings uses the result as a condition, so NoPickup has to be zero for the other marks to go
// on to the creature test.
int PickupOfMark(char c) {
  switch (c) {
    case '+': return EnergyPickup;
    case '$': return PointsPickup;
    case '^': return LifePickup;
    case '!': return WeaponPickup;
    default: return NoPickup;
  }
}

// What a creature line says about its letter. Defined is kept apart because facing left and pace 0
// are valid settings and cannot stand for "not set".
struct Creature {
  int Kind = 0;
  bool Right = false;
  int Pace = 0;
  bool Defined = false;
};

// One word of a line and the column it starts at (1-based).
struct Word {
  std::string Text;
  int Column = 0;
};

// Splits at blanks and tabs and keeps each word's place for error messages: "creature a" gives
// columns 1 and 10. Code that cuts the line at a word must take one off the column.
std::vector<Word> SplitWords(const std::string& line) {
  std::vector<Word> words;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ' || line[i] == '\t') { ++i; continue; }
    std::size_t end = line.find_first_of(" \t", i);
    if (end == std::string::npos) end = line.size();
    words.push_back({line.substr(i, end - i), int(i) + 1});
    i = end;
  }
  return words;
}

// Digits only, so a sign is refused, and at most six of them, so the sum cannot overflow an int.
// On failure value may hold a part: "12x" leaves 12 in it.
bool ParseNumber(const std::string& text, int& value) {
  if (text.empty() || text.size() > 6) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

std::string TrimRight(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? "" : TrimRight(text.substr(first));
}

// Good for one Run: the cursor and the level being filled are members and are not reset.
class Parser {
 public:
  Parser(const std::string& file, const std::string& text) : file_(file) {
    std::istringstream in(text);
    // Trimming makes a line of blanks empty, so it ends a block as a bare newline does, and it
    // drops the carriage return of Windows line ends. It leaves columns counted from the left
    // unchanged.
    for (std::string line; std::getline(in, line);) lines_.push_back(TrimRight(line));
    level_.File = file;
  }

  Level Run() {
    while (next_ < lines_.size()) {
      const int lineNo = int(next_) + 1;
      const std::string line = lines_[next_++];
      // Tested before comments are skipped, since an idea line starts with '#' as well. If there
      // are several, the last one stays.
      if (line.rfind(IdeaComment, 0) == 0) level_.Idea = Trimmed(line.substr(IdeaComment.size()));
      if (line.empty() || line[0] == '#') continue;
      // There is at least one word here: the line is not empty and its trailing blanks are gone,
      // so words[0] exists.
      std::vector<Word> words = SplitWords(line);
      const std::string& key = words[0].Text;
      if (key == "title") {
        // Cut from the line itself, not joined from words, so the spacing inside a title survives.
        // Without a second word the cut starts at the line's end and gives an empty title.
        level_.Title = line.substr(std::size_t(words.size() > 1 ? words[1].Column - 1 : line.size()));
      } else if (key == "map") {
        ReadMap(lineNo);
      } else if (key == "things") {
        ReadThings(lineNo);
      } else if (key == "creature") {
        ReadCreature(lineNo, words);
      } else if (key == "solution") {
        ReadSolution(lineNo, line, words);
      } else if (key == "solved-by") {
        ReadSolvedBy(lineNo, words);
      } else if (key == "family") {
        ReadFamily(lineNo, words);
      } else {
        Fail(lineNo, words[0].Column, "unknown keyword '" + key + "'");
      }
    }
    // Waits for the last line because creature lines may stand below the things block that uses
    // their letters.
    Finish();
    return level_;
  }

 private:
  [[noreturn]] void Fail(int line, int column, const std::string& what) const {
    throw SourceError(file_, line, column, what);
  }

  // The rows of a block: every line up to the next blank line.
  std::vector<std::string> ReadBlock() {
    // The cursor stops on the blank line, which Run then skips. A line starting with '#' inside a
    // block is a row, not a comment, and a blank line right after the keyword gives no rows.
    std::vector<std::string> rows;
    while (next_ < lines_.size() && !lines_[next_].empty()) rows.push_back(lines_[next_++]);
    return rows;
  }

  void ReadMap(int keywordLine) {
    if (mapLine_) Fail(keywordLine, 1, "a second map");
    // Number of the first row, counted from 1. It is never zero once set, so zero also means that
    // no map has been read.
    mapLine_ = keywordLine + 1;
    mapRows_ = ReadBlock();
    if (mapRows_.empty()) Fail(keywordLine, 1, "the map has no rows");
    level_.Width = int(mapRows_[0].size());
    level_.Height = int(mapRows_.size());
    // Must come before any cell is stored, as the level has only Grid rows. The row at mapLine_ +
    // Grid is the first one too many.
    if (level_.Height > Grid) Fail(mapLine_ + Grid, 1, "the map is taller than 90 rows");
    for (int y = 0; y < level_.Height; ++y) {
      const std::string& row = mapRows_[std::size_t(y)];
      if (int(row.size()) != level_.Width)
        Fail(mapLine_ + y, int(row.size()) + 1, "map row is " + std::to_string(row.size()) +
                                                    " wide, the first row is " + std::to_string(level_.Width));
      if (level_.Width > Grid) Fail(mapLine_ + y, Grid + 1, "the map is wider than 90 columns");
      for (int x = 0; x < level_.Width; ++x) {
        char c = row[std::size_t(x)];
        if (!IsTileCharacter(c)) Fail(mapLine_ + y, x + 1, std::string("unknown tile '") + c + "'");
        level_.At(x, y).Tile = c;
      }
    }
  }

  // Needs the map first, since every row is measured against its size. PlaceThings later indexes
  // these rows by the map's width and height without checking again.
  void ReadThings(int keywordLine) {
    if (!mapLine_) Fail(keywordLine, 1, "things before the map");
    if (thingsLine_) Fail(keywordLine, 1, "a second things block");
    thingsLine_ = keywordLine + 1;
    thingRows_ = ReadBlock();
    if (int(thingRows_.size()) != level_.Height)
      Fail(keywordLine, 1, "things has " + std::to_string(thingRows_.size()) + " rows, the map " +
                               std::to_string(level_.Height));
    for (int y = 0; y < level_.Height; ++y) {
      const std::string& row = thingRows_[std::size_t(y)];
      if (int(row.size()) != level_.Width)
        Fail(thingsLine_ + y, int(row.size()) + 1, "things row is " + std::to_string(row.size()) +
                                                       " wide, the map " + std::to_string(level_.Width));
    }
  }

  void ReadCreature(int line, const std::vector<Word>& words) {
    // creature <letter> kind <1-6> <left|right> pace <0-10>
    if (words.size() != 7 || words[2].Text != "kind" || words[5].Text != "pace")
      Fail(line, 1, "expected: creature <letter> kind <1-6> <left|right> pace <0-10>");
    const Word& letter = words[1];
    if (letter.Text.size() != 1 || letter.Text[0] < 'a' || letter.Text[0] > 'z')
      Fail(line, letter.Column, "a creature is named by one letter a-z");
    // The numbers are read straight into the table. A half-filled entry does no harm, because Fail
    // throws and ends the parse.
    Creature& c = creatures_[std::size_t(letter.Text[0] - 'a')];
    if (c.Defined) Fail(line, letter.Column, "creature '" + letter.Text + "' is defined twice");
    if (!ParseNumber(words[3].Text, c.Kind) || c.Kind < 1 || c.Kind > 6)
      Fail(line, words[3].Column, "creature kind must be 1 to 6");
    if (words[4].Text != "left" && words[4].Text != "right")
      Fail(line, words[4].Column, "direction must be left or right");
    c.Right = words[4].Text == "right";
    if (!ParseNumber(words[6].Text, c.Pace) || c.Pace > MaxPace)
      Fail(line, words[6].Column, "pace must be 0 to 10");
    c.Defined = true;
  }

  // For "solution speed 0 2: ..." the loop stops at word 3, the one with the colon, and first
  // moves on to word 4, where the moves begin at column 21.
  void ReadSolution(int line, const std::string& text, const std::vector<Word>& words) {
    // solution <moves>   or   solution speed 0 2: <moves>; indented lines continue the moves
    SolutionText s;
    s.Line = line;
    std::size_t first = 1;
    if (words.size() > 1 && words[1].Text == "speed") {
      for (first = 2; first < words.size(); ++first) {
        std::string w = words[first].Text;
        bool last = !w.empty() && w.back() == ':';
        // A colon standing alone leaves an empty word, which ParseNumber refuses, so the colon
        // must touch the last speed.
        if (last) w.pop_back();
        int speed = 0;
        if (!ParseNumber(w, speed) || speed > 2) Fail(line, words[first].Column, "speed must be 0, 1 or 2");
        for (const SolutionText& other : level_.Solutions)
          for (int o : other.Speeds)
            if (o == speed) Fail(line, words[first].Column, "a second solution for speed " + w);
        s.Speeds.push_back(speed);
        if (last) break;
      }
      // The loop ran out of words without meeting a colon.
      if (first == words.size()) Fail(line, words[1].Column, "expected: solution speed <0-2 ...>: <moves>");
      ++first;
    } else {
      // A plain solution claims all three speeds and so tolerates no other before it. One that
      // comes after it with a speed list is caught by the duplicate test above, as every speed is
      // already taken.
      s.Speeds = {0, 1, 2};
      for (const SolutionText& other : level_.Solutions)
        if (!other.Speeds.empty()) Fail(line, 1, "a solution for every speed next to another solution");
    }
    // With nothing after the keyword part, the column is one past the end of the line and the
    // moves may start on the indented lines below.
    s.Column = first < words.size() ? words[first].Column : int(text.size()) + 1;
    s.Moves = first < words.size() ? text.substr(std::size_t(s.Column - 1)) : "";
    // Newlines and indents are kept, so a place in the moves still matches a line and column of
    // the file. A blank line or one starting in column 1 ends the moves and is left for Run.
    while (next_ < lines_.size() && !lines_[next_].empty() && (lines_[next_][0] == ' ' || lines_[next_][0] == '\t'))
      s.Moves += "\n" + lines_[next_++];
    ParseMoves(file_, s.Moves, s.Line, s.Column);
    level_.Solutions.push_back(s);
  }

  void ReadSolvedBy(int line, const std::vector<Word>& words) {
    if (!level_.SolvedBy.empty()) Fail(line, 1, "a second solved-by line");
    if (words.size() != 2 || (words[1].Text != "hand" && words[1].Text != "search"))
      Fail(line, words.size() > 1 ? words[1].Column : 1, "expected: solved-by hand|search");
    level_.SolvedBy = words[1].Text;
  }

  void ReadFamily(int line, const std::vector<Word>& words) {
    if (!level_.Family.empty()) Fail(line, 1, "a second family line");
    if (words.size() != 2) Fail(line, words.size() > 1 ? words[2].Column : 1, "expected: family <one-word-name>");
    level_.Family = words[1].Text;
  }

  // The order matters: PlaceThings needs both blocks, and CheckEnclosed starts from the things it
  // has placed.
  void Finish() {
    if (!mapLine_) Fail(int(lines_.size()), 1, "no map");
    if (!thingsLine_) Fail(int(lines_.size()), 1, "no things block");
    PlaceThings();
    CheckStartAndExit();
    CheckEnclosed();
  }

  void PlaceThings() {
    int starts = 0;
    for (int y = 0; y < level_.Height; ++y)
      for (int x = 0; x < level_.Width; ++x) {
        const char mark = thingRows_[std::size_t(y)][std::size_t(x)];
        Cell& cell = level_.At(x, y);
        const int line = thingsLine_ + y, column = x + 1;
        if (mark == NothingMark) continue;
        // Handled before the solid test, so a lift may sit in a solid cell while other things may
        // not. The count is raised before it is compared, so exactly MaxLifts are allowed.
        if (mark == LiftMark) {
          if (++level_.Lifts > MaxLifts) Fail(line, column, "more than 199 lifts");
          cell.Lift = true;
          continue;
        }
        if (IsSolidTile(cell.Tile)) Fail(line, column, std::string("'") + mark + "' inside a solid cell");
        if (mark == StartMark) {
          if (++starts > 1) Fail(line, column, "a second start");
          cell.Start = true;
          level_.StartX = x;
          level_.StartY = y;
        } else if (int code = PickupOfMark(mark)) {
          if (++level_.Pickups > MaxPickups) Fail(line, column, "more than 200 pickups");
          cell.Pickup = code;
        } else if (mark >= 'a' && mark <= 'z') {
          const Creature& c = creatures_[std::size_t(mark - 'a')];
          if (!c.Defined) Fail(line, column, std::string("creature '") + mark + "' is not defined");
          if (++level_.Creatures > MaxCreatures) Fail(line, column, "more than 200 creatures");
          cell.CreatureKind = c.Kind;
          cell.CreatureRight = c.Right;
          cell.CreaturePace = c.Pace;
        } else {
          Fail(line, column, std::string("unknown thing '") + mark + "'");
        }
      }
    if (starts == 0) Fail(thingsLine_ - 1, 1, "no start '@'");
  }

  // Looks only for the exit, and one is enough; PlaceThings has already refused a level without a
  // start.
  void CheckStartAndExit() const {
    for (int y = 0; y < level_.Height; ++y)
      for (int x = 0; x < level_.Width; ++x)
        if (level_.At(x, y).Tile == ExitTile) return;
    Fail(mapLine_ - 1, 1, "no exit 'E'");
  }

  // Everything that moves must stay inside: no open cell it can reach may lie on
  // the grid's border, since the map's top-left corner is the grid's.
  void CheckEnclosed() const {
    // A flood fill from all things at once, over cell numbers y * Grid + x. Cells are marked when
    // queued, not when taken out, so none is queued twice.
    std::vector<bool> seen(Grid * Grid, false);
    std::queue<int> open;
    for (int i = 0; i < Grid * Grid; ++i) {
      const Cell& c = level_.Cells[std::size_t(i)];
      if (c.Start || c.CreatureKind > 0 || c.Pickup != NoPickup || c.Lift) {
        seen[std::size_t(i)] = true;
        open.push(i);
      }
    }
    while (!open.empty()) {
      const int x = open.front() % Grid, y = open.front() / Grid;
      open.pop();
      // This test also guards the neighbours below: past it x and y lie from 1 to Grid - 2, so no
      // index leaves the grid or wraps into the next row.
      if (x == 0 || y == 0 || x == Grid - 1 || y == Grid - 1)
        Fail(mapLine_ + y, x + 1, "open to the edge of the grid: the level must be walled in");
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& n : next) {
        const int i = n[1] * Grid + n[0];
        if (seen[std::size_t(i)]) continue;
        const Cell& c = level_.Cells[std::size_t(i)];
        // Only 'S' and 's' count as solid, so the fill runs on through 'G' although it looks like
        // a wall.
        if (IsSolidTile(c.Tile) && !c.Lift) continue;
        seen[std::size_t(i)] = true;
        open.push(i);
      }
    }
  }

  std::string file_;
  std::vector<std::string> lines_;
  // Index of the next unread line, counted from 0, while messages count lines from 1.
  std::size_t next_ = 0;
  Level level_;
  int mapLine_ = 0, thingsLine_ = 0;
  std::vector<std::string> mapRows_, thingRows_;
  std::array<Creature, 26> creatures_{};
};

}  // namespace

// The pointer leads into Solutions, so it holds only while the level lives and that list is
// unchanged. Null means no solution covers the speed.
const SolutionText* Level::SolutionFor(int speed) const {
  for (const SolutionText& s : Solutions)
    for (int sp : s.Speeds)
      if (sp == speed) return &s;
  return nullptr;
}

SourceError::SourceError(const std::string& file, int line, int column, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what) {}

bool IsTileCharacter(char c) {
  return c != 0 && (StaticTiles.find(c) != std::string_view::npos || AnimatedTiles.find(c) != std::string_view::npos ||
                    PassableWalls.find(c) != std::string_view::npos || SolidTiles.find(c) != std::string_view::npos);
}

bool IsSolidTile(char c) { return SolidTiles.find(c) != std::string_view::npos; }

Level ParseLevel(const std::string& file, const std::string& text) { return Parser(file, text).Run(); }

Level LoadLevelFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // There is no place in the text to point at, so line and column are 0 and the message reads
  // "path:0:0: cannot open".
  if (!in) throw SourceError(path, 0, 0, "cannot open");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseLevel(path, text.str());
}

}  // namespace levels
