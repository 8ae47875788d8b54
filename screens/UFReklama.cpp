/*
 * Fills the window with one picture and ends it with mrOk on a click there or on any key, whatever
 * its code, Shift or Ctrl state.
 */
#include "screens/UFReklama.h"

using namespace platform;
using namespace ui;

TFReklama::TFReklama(const Canvas* picture) {
  BorderWidth = 3;
  ClientWidth = 586;
  ClientHeight = 360;
  FormColor = clBtnFace;

  Add(Image1);
  Image1.SetBounds(0, 0, ClientWidth, ClientHeight);
  Image1.Picture = picture;
  Image1.OnClick = [this] { Image1Click(); };
}

void TFReklama::Image1Click() { ModalResult = mrOk; }

// Any key at all closes the window.
void TFReklama::FormKeyDown() { ModalResult = mrOk; }

void TFReklama::KeyDown(int, bool, bool) { FormKeyDown(); }
