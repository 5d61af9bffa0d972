#pragma once

#include "framework/DoingObjectEx.h"
#include "tables/rows/StageRows.h"

namespace ui {
class UIPopupCoffeeTime;
class UISelectReward;
}  // namespace ui

namespace doing {

// Counts play time on a stage's CAds and, while a long learning runs, offers a coffee that cuts it short.
class DCoffeeTime : public core::DoingObjectEx {
 protected:
  void OnInit() override;
  void OnDoing(float deltatime) override;

 private:
  bool IsWorthOffering() const;
  void Offer();
  void FillOption(ui::UISelectReward& option, const char* from, int seconds);
  void Pay(int seconds);

  table::RowStage RowStage;
};

}  // namespace doing
