/*
 * Builds the about box in its constructor: a panel holding a memo, an OK button and two link
 * labels. The texts come from the language catalogue, and the maker's contacts are added only
 * where they are not empty. Clicks on the labels go to the platform's OpenUrl, while the button
 * ends the dialog through ModalResult.
 */
#include "screens/UEto.h"

#include <string>
#include <vector>

#include "lang/Language.h"

using namespace platform;
using namespace ui;

namespace {

// The memo's lines: the catalogue keeps them as one text, a line to a line.
std::vector<std::string> Lines(const std::string& text) {
  // Splits at each '\n' and drops it. The piece after the last one is kept even when empty, so
  // "a\n" gives "a" and "", and an empty text gives one empty line.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

TFEto::TFEto(Platform& platform, MakerContacts maker) : platform_(platform), mail_(maker.Mail) {
  ClientWidth = 506;
  ClientHeight = 515;
  FormColor = clBlack;
  Caption = lang::Tr(lang::Msg::AboutCaption);

  Add(Panel1);
  Panel1.SetBounds(0, 0, ClientWidth, ClientHeight);
  Panel1.ControlColor = clGray;
  Panel1.BevelOuter = Panel::Bevel::Raised;
  Panel1.BevelInner = Panel::Bevel::Lowered;
  Panel1.BevelWidth = 3;
  Panel1.BorderWidth = 2;

  Add(Button1, &Panel1);
  Button1.SetBounds(216, 432, 75, 25);
  Button1.Caption = lang::Tr(lang::Msg::AboutOk);
  Button1.ControlFont.Bold = true;
  Button1.OnClick = [this] { Button1Click(); };

  Add(Memo1, &Panel1);
  Memo1.SetBounds(12, 12, 481, 413);
  Memo1.ControlColor = clGray;
  Memo1.ControlFont = {"Comic Sans MS", 13, clWindowText, false};
  Memo1.Lines = Lines(lang::Tr(lang::Msg::AboutText));
  if (!maker.Mail.empty()) Memo1.Lines.push_back("mailto:" + maker.Mail);
  if (!maker.Web.empty()) Memo1.Lines.push_back("http://" + maker.Web);

  struct Link {
    Label& label;
    int top;
    std::string caption;
    bool given;
    void (TFEto::*handler)();
  } links[] = {{Label1, 465, maker.Web, !maker.Web.empty(), &TFEto::Label1Click},
               {Label2, 485, lang::Tr(lang::Msg::AboutWrite), !maker.Mail.empty(), &TFEto::Label2Click}};
  for (const Link& link : links) {
    Add(link.label, &Panel1);
    link.label.SetBounds(117, link.top, 273, 16);
    link.label.Caption = link.caption;
    link.label.Visible = link.given;  // no address, no link
    link.label.ControlColor = clGray;
    link.label.ControlFont = {"Courier", 13, clBlue, true};
    link.label.ControlCursor = Cursor::Hand;
    // The handler is copied into the lambda because links is a local array, gone by the time a
    // click arrives.
    link.label.OnClick = [this, handler = link.handler] { (this->*handler)(); };
  }
}

void TFEto::Button1Click() { ModalResult = mrOk; }

// The caption doubles as the target, so it must stay the bare web address without a scheme.
void TFEto::Label1Click() { platform_.OpenUrl("http://" + Label1.Caption); }

// Label2 shows translated words, so the address comes from the copy in mail_.
void TFEto::Label2Click() { platform_.OpenUrl("mailto:" + mail_); }
