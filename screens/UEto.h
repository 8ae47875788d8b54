#pragma once
// The about box: how the beaver got into the cellar, the credits and two links.
#include <string>

#include "ui/Controls.h"
#include "ui/Form.h"
#include "platform/Platform.h"

// Where players reach the game's maker: set when the game is configured, empty
// in a build that has none; the about box leaves out what is empty.
struct MakerContacts {
  std::string Web;   // without the scheme
  std::string Mail;
};

class TFEto : public ui::Form {
 public:
  explicit TFEto(platform::Platform& platform, MakerContacts maker = {TARVIK_MAKER_WEB, TARVIK_MAKER_MAIL});
  ui::Panel Panel1;
  ui::Button Button1;
  ui::Memo Memo1;
  ui::Label Label1, Label2;

  void Button1Click();
  void Label1Click();
  void Label2Click();

 private:
  platform::Platform& platform_;
  std::string mail_;
};
