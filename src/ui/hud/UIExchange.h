#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/UIGame.h"
#include "ui/widgets/UIIcon.h"

namespace ui {

// One side of a trade.
class UIExchangeIcon : public engine::Component {
 public:
  engine::Handle<ui::UIIcon> UIIcon;
  engine::Handle<engine::Label> text_count;

  UIExchangeIcon* SetIcon(std::string_view path);
  UIExchangeIcon* SetCount(int count);

  void Describe(engine::Fields& f) override;
};

// The sign over an exchanger: what goes in, and what comes out.
class UIExchange : public core::UIGame {
 public:
  engine::Handle<UIExchangeIcon> Input;
  engine::Handle<UIExchangeIcon> Output;

  UIExchangeIcon* GetInputUI() const { return Input; }
  UIExchangeIcon* GetOutputUI() const { return Output; }

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
