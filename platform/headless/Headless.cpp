/*
 * Stands in for a window system by recording calls and driving the timer directly, with no clock
 * or waiting. Ticks run back to back, in RunTicks or between the turns of a modal loop.
 */
#include "platform/headless/Headless.h"

#include <stdexcept>

#include "ui/Form.h"

namespace platform {

void HeadlessPlatform::OpenGameWindow(GameWindowEvents& events, const Rect& gameBox) {
  Events = &events;
  GameBoxPlace = gameBox;
  GameWindowOpen = true;
}

void HeadlessPlatform::Present(const Canvas& frame) {
  ++Presents;
  LastFrame = frame;
}

int HeadlessPlatform::RunTicks(int maxTicks) {
  int ticks = 0;
  // The timer is looked up again before each tick, since OnTimer may disable it or close the
  // window.
  while (!GameWindowClosed && ticks < maxTicks && GetTimer() && GetTimer()->Enabled) {
    GetTimer()->OnTimer();
    ++ticks;
  }
  return ticks;
}

void HeadlessPlatform::ShowModal(ui::Form& form) {
  if (form.Visible) throw std::logic_error("a visible window cannot be shown modally");
  Modals.push_back({&form, GetTimer() && GetTimer()->Enabled});
  form.ModalResult = ui::mrNone;
  form.Visible = true;
  form.Shown();
  for (int turn = 0; form.ModalResult == ui::mrNone; ++turn) {
    if (turn >= MaxModalTurns) throw std::runtime_error("modal window never closed");
    if (OnModalTurn)
      OnModalTurn(form, turn);
    else
      form.ModalResult = ui::mrOk;
    // A turn that closes the window gets no tick, so without a script the timer never fires here.
    if (form.ModalResult != ui::mrNone) break;
    if (GetTimer() && GetTimer()->Enabled) GetTimer()->OnTimer();
  }
  form.Visible = false;
}

}  // namespace platform
