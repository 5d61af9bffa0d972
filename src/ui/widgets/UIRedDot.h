#pragma once

#include <string>

#include "framework/ui/UIObject.h"
#include "game/services/RedDot.h"

namespace ui {

// A badge, which the badge service shows and hides by its tag.
class UIRedDot : public core::UIObject, public IRedDot {
 public:
  std::string Tag;  // Such as "levelup".

  void Check(std::string_view input, bool show) override;
  bool IsActive(std::string_view tag) const override { return Tag == tag && GetNode()->IsActive(); }

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace ui
