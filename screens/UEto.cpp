#include "screens/UEto.h"

#include <iterator>
#include <string>

using namespace platform;

namespace {

const char* const Story[] = {
    "================ НЕМНОГО ИСТОРИИ...",
    "Однажды ночью маленький бобер крепко спал в своей",
    "кровати. Вдруг он увидел, как из дыры в стене",
    "вылез огромный таракан. А может, это ему приснилось?",
    "Бобер вскочил и бросился за тараканом в погоню.",
    "Таракан бежал по темному коридору, бобер за ним,",
    "до самой двери старой кладовки. Там таракан пропал.",
    "Бобер толкнул дверь, шагнул в темноту, оступился",
    "и кубарем покатился вниз по крутым ступенькам,",
    "прямо в темный сырой подвал.",
    "Сначала он немного поревел: было темно и страшно.",
    "Потом вытер слезы, огляделся и отправился искать",
    "выход. Помоги ему выбраться наверх!",
    "================",
    "Игру для вас сделала команда проекта Tarvik:",
    "код игры мы написали сами, от первой строчки,",
    "а картинки, звуки и уровни делает код этого проекта.",
    "Ни один таракан при создании игры не пострадал.",
    "================",
    "Написано в декабре 2026 года.",
};

}  // namespace

TFEto::TFEto(Platform& platform, MakerContacts maker) : platform_(platform), mail_(maker.Mail) {
  ClientWidth = 506;
  ClientHeight = 515;
  FormColor = clBlack;
  Caption = "Про Это";

  Add(Panel1);
  Panel1.SetBounds(0, 0, ClientWidth, ClientHeight);
  Panel1.ControlColor = clGray;
  Panel1.BevelOuter = Panel::Bevel::Raised;
  Panel1.BevelInner = Panel::Bevel::Lowered;
  Panel1.BevelWidth = 3;
  Panel1.BorderWidth = 2;

  Add(Button1, &Panel1);
  Button1.SetBounds(216, 432, 75, 25);
  Button1.Caption = "Понятно!";
  Button1.ControlFont.Bold = true;
  Button1.OnClick = [this] { Button1Click(); };

  Add(Memo1, &Panel1);
  Memo1.SetBounds(12, 12, 481, 413);
  Memo1.ControlColor = clGray;
  Memo1.ControlFont = {"Comic Sans MS", 13, clWindowText, false};
  Memo1.Lines.assign(std::begin(Story), std::end(Story));
  if (!maker.Mail.empty()) Memo1.Lines.push_back("mailto:" + maker.Mail);
  if (!maker.Web.empty()) Memo1.Lines.push_back("http://" + maker.Web);

  struct Link {
    Label& label;
    int top;
    std::string caption;
    bool given;
    void (TFEto::*handler)();
  } links[] = {{Label1, 465, maker.Web, !maker.Web.empty(), &TFEto::Label1Click},
               {Label2, 485, "Написать письмо >>>", !maker.Mail.empty(), &TFEto::Label2Click}};
  for (const Link& link : links) {
    Add(link.label, &Panel1);
    link.label.SetBounds(117, link.top, 273, 16);
    link.label.Caption = link.caption;
    link.label.Visible = link.given;  // no address, no link
    link.label.ControlColor = clGray;
    link.label.ControlFont = {"Courier", 13, clBlue, true};
    link.label.ControlCursor = Cursor::Hand;
    link.label.OnClick = [this, handler = link.handler] { (this->*handler)(); };
  }
}

void TFEto::Button1Click() { ModalResult = mrOk; }

void TFEto::Label1Click() { platform_.OpenUrl("http://" + Label1.Caption); }

void TFEto::Label2Click() { platform_.OpenUrl("mailto:" + mail_); }
