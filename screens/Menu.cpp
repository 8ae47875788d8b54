#include "screens/Menu.h"

#include <string>

#include "lang/Language.h"
#include "platform/Keys.h"
#include "play/LevelSetUp.h"
#include "play/Rules.h"
#include "play/View.h"
#include "screens/GameScreens.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"
#include "sound/Cues.h"

using namespace platform;
using namespace ui;

namespace {

// Levels are shown counting from 1; a damaged record file may hold any level,
// and the count wraps as the stored 32-bit value does.
std::int32_t LevelNumber(std::int32_t index) { return std::int32_t(std::uint32_t(index) + 1u); }

constexpr int ItemCount = 4;
enum Item { NewGameItem = 0, OptionsItem = 1, AboutItem = 2, ExitItem = 3 };

constexpr int ItemBand = 51;             // height of one item on the panel
constexpr int ItemLeftEdge = 15;         // relative to MenuOrigin, excluded
constexpr int ItemRightEdge = 262;       // relative to MenuOrigin, excluded
constexpr int AboutHoverRightEdge = 270; // the about item reacts wider to pointing
constexpr int StripWidth = 289;

constexpr int StarLeft = 55;
constexpr int StarRows[ItemCount] = {55, 103, 152, 198};  // also the selected item
constexpr int StarFirstFrame = 1, StarLastFrame = 13;

constexpr int RecordLineY = 548;
constexpr int RecordFontPoints = 16;

// Is the last pointer position strictly inside item `i`, with its right edge at
// MenuOrigin + `rightEdge`?
bool PointerOnItem(const GameScreens& game, int i, int rightEdge) {
  const int o = game.MenuOrigin, m = game.MenuMargin;
  return game.MouseX > o + ItemLeftEdge && game.MouseX < o + rightEdge &&
         game.MouseY > o + m + ItemBand * i && game.MouseY < o + ItemBand * (i + 1) - m;
}

// Items 0..3 in turn, first match wins; the about item's hover edge is wider.
void HitTest(GameScreens& game) {
  for (int i = 0; i < ItemCount; ++i) {
    const int rightEdge = i == AboutItem ? AboutHoverRightEdge : ItemRightEdge;
    if (PointerOnItem(game, i, rightEdge)) {
      game.ItemHover[i] = 1;
      game.AnyHover = 1;
      return;
    }
  }
  game.AnyHover = 0;
  game.ClickArmed = 1;
}

void DrawHighlight(GameScreens& game, int i) {
  const int o = game.MenuOrigin;
  game.BackBuffer.Mode = CopyMode::SrcCopy;
  game.BackBuffer.CopyRect({o, o + ItemBand * i, o + StripWidth, o + ItemBand * (i + 1)},
                           game.ImButtons, {0, ItemBand * i, StripWidth, ItemBand * (i + 1)});
}

void DrawStar(GameScreens& game) {
  if (game.StarCounter >= StarLastFrame) game.StarCounter = StarFirstFrame - 1;
  ++game.StarCounter;
  DrawMasked(game.StarFrames[game.StarCounter], game.BackBuffer, game.StarX, game.StarY);
}

// The item under the star, or -1 when StarY holds none of the rows.
int StarItem(const GameScreens& game) {
  for (int i = 0; i < ItemCount; ++i)
    if (game.StarY == StarRows[i]) return i;
  return -1;
}

// Moves the star by `step` items, wrapping; false when StarY was on no item.
bool MoveStar(GameScreens& game, int step) {
  const int item = StarItem(game);
  if (item < 0) return false;
  game.StarX = StarLeft;
  game.StarY = StarRows[(item + step + ItemCount) % ItemCount];
  PlayCue(game.Platform, Cue::Pause, CueMode::Sync);
  return true;
}

// The timer stops for good here: no menu step runs behind the closing window.
void LeaveProgram(GameScreens& game) {
  game.Timer_Game.Enabled = false;
  PlayCue(game.Platform, Cue::Exit, CueMode::Async);
  game.Platform.ShowModal(*game.FReklama);
  game.Platform.CloseGameWindow();
}

void HandleEnter(GameScreens& game) {
  PlayCue(game.Platform, Cue::Pause, CueMode::Async);
  if (game.StarY == StarRows[NewGameItem] && game.EnterGuard == 0) NewGame(game);
  if (game.StarY == StarRows[OptionsItem] && game.EnterGuard == 0) {
    game.EnterGuard = 1;
    game.Platform.ShowModal(*game.FOpcii);
    ReadOptions(game);
    PlayCue(game.Platform, Cue::Pause, CueMode::Sync);
    game.EnterGuard = 0;
  }
  if (game.StarY == StarRows[AboutItem] && game.EnterGuard == 0) {
    game.EnterGuard = 1;
    game.Platform.ShowModal(*game.FEto);
    PlayCue(game.Platform, Cue::Pause, CueMode::Sync);
    game.EnterGuard = 0;
  }
  if (game.StarY == StarRows[ExitItem] && game.EnterGuard == 0) {
    game.EnterGuard = 1;  // left set: the program ends
    LeaveProgram(game);
  }
}

std::string RecordLine(const GameScreens& game) {
  return lang::Format(lang::Msg::RecordLine, {{"name", game.RecordName},
                                              {"level", std::to_string(LevelNumber(game.RecordLevel))},
                                              {"score", std::to_string(game.RecordScore)}});
}

void DrawRecordLine(GameScreens& game) {
  Canvas& canvas = game.BackBuffer;
  canvas.CanvasFont.FontColor = clLime;
  canvas.CanvasFont.Name = "Comic Sans MS";
  canvas.CanvasFont.SetSizePoints(RecordFontPoints);
  canvas.CanvasFont.Bold = true;
  canvas.SetBrushClear();
  const std::string line = RecordLine(game);
  canvas.TextOut(PlayWidth / 2 - canvas.TextWidth(line) / 2, RecordLineY, line);
}

// A dialog opened by a click holds the Enter guard too: the menu keeps ticking
// behind it, and Enter there must not show the same dialog again.
void ShowGuarded(GameScreens& game, Form& dialog) {
  game.EnterGuard = 1;
  game.Platform.ShowModal(dialog);
  game.EnterGuard = 0;
}

}  // namespace

void ReadOptions(GameScreens& game) {
  const TFOpcii& options = *game.FOpcii;
  if (options.RB_N.Checked) game.Speed = 0;
  if (options.RB_B.Checked) game.Speed = 1;
  if (options.RB_S.Checked) game.Speed = 2;
  if (game.GameMode == ModeMenu) game.PlayerName = options.E_Name.Text;
}

void MenuTick(GameScreens& game) {
  for (std::uint8_t& hover : game.ItemHover) hover = 0;
  game.Platform.SetCursor(Cursor::Default);
  HitTest(game);

  game.BackBuffer.Mode = CopyMode::SrcCopy;
  game.BackBuffer.CopyRect({0, 0, PlayWidth, PlayHeight}, game.ImMenu, {0, 0, PlayWidth, PlayHeight});

  // The highlight follows the pointer only; the keys move the star alone.
  for (int i = 0; i < ItemCount; ++i) {
    if (!game.ItemHover[i]) continue;
    game.StarX = StarLeft;
    game.StarY = StarRows[i];
    DrawHighlight(game, i);
  }

  if (game.AnyHover && game.ClickArmed) {
    PlayCue(game.Platform, Cue::Click, CueMode::Async);
    game.ClickArmed = 0;
  }

  DrawStar(game);

  if (game.KeyDown(VK_RETURN) && game.EnterGuard == 0) HandleEnter(game);

  // The synchronous cue paces a held key: one move per sound.
  bool moved = false;
  if (game.KeyDown(VK_UP) && !game.FOpcii->Visible) moved = MoveStar(game, -1);
  if (!moved && game.KeyDown(VK_DOWN) && !game.FOpcii->Visible) MoveStar(game, +1);

  DrawRecordLine(game);
  SetPlayFont(game.BackBuffer);
}

void NewGame(GameState& game) {
  game.Platform.SetCursor(Cursor::None);
  game.CurrentLevel = 0;
  game.Score = 0;
  game.Armed = false;
  game.Lives = 0;
  SetUpLevel(game, 0);
  game.Player.Energy = FullEnergy;
  game.GameMode = ModePlay;
}

void MenuClick(GameScreens& game) {
  if (PointerOnItem(game, ExitItem, ItemRightEdge)) LeaveProgram(game);
  if (PointerOnItem(game, NewGameItem, ItemRightEdge)) NewGame(game);
  if (PointerOnItem(game, OptionsItem, ItemRightEdge)) {
    ShowGuarded(game, *game.FOpcii);
    ReadOptions(game);
  }
  if (PointerOnItem(game, AboutItem, ItemRightEdge)) ShowGuarded(game, *game.FEto);
}
