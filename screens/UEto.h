#pragma once
// The about box: how the beaver got into the cellar, the credits and two links.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "platform/Platform.h"

class TFEto : public platform::Form {
 public:
  explicit TFEto(platform::Platform& platform);
  platform::Panel Panel1;
  platform::Button Button1;
  platform::Memo Memo1;
  platform::Label Label1, Label2;

  void Button1Click();
  void Label1Click();
  void Label2Click();

 private:
  platform::Platform& platform_;
};
