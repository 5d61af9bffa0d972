/*
 * Lets the player pick a skill to learn. OnInit opens the popup and wires its buttons; the refresh
 * paths all end in RefreshSkills, which deals new cards. Choose then starts the timer, raises or
 * creates the skill, records it in the inventory and moves on to DSkillLearning.
 */
#include "world/skills/DSkillLearnSelect.h"

#include "engine/base/Log.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/CAds.h"
#include "game/services/CBeginnerQuest.h"
#include "tables/RowEx.h"
#include "ui/popups/UIPopupSelectSkill.h"
#include "ui/popups/UISelectSkill.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UISkill.h"
#include "world/hero/CPlayer.h"
#include "world/skills/DSkillLearning.h"
#include "world/skills/SkillManager.h"

namespace doing {

namespace {
constexpr int kOffers = 3;
constexpr int kBronze = 1;
}  // namespace

int DSkillLearnSelect::Fibonacci(int n) {
  int now = 0, next = 1;
  // The sum is formed before now is overwritten. Fibonacci(0) is 0 and Fibonacci(11) is 89, so the
  // first re-roll costs 89 coins at TryCount 1 and the second 144.
  for (int i = 0; i < n; ++i) now = std::exchange(next, core::Math::Add(now, next));
  return now;
}

void DSkillLearnSelect::OnInit() {
  TryCount = 1;
  Rolls = 0;
  auto* ui = UIRoot() ? UIRoot()->OpenPopup<ui::UIPopupSelectSkill>() : nullptr;
  if (!ui) return;
  if (FrameworkEx::Inventory()->GetSkills().size() > 1)
    ui->SetNormalStyle();
  else
    ui->SetFirstStyle();

  ui->OnSelectSkill = {this, [this](int skillId, int level) { Choose(skillId, level); }};
  ui->OnRefreshSkill = {this, [this, ui] { RefreshSkills(ui->SetAdStyle()); }};
  ui->OnRefreshAdSkill = {this, [this, ui] { RefreshSkillsByVideo(ui); }};
  // Gold() is worked out at the click, so it follows the TryCount of that moment.
  ui->OnRefreshGoldSkill = {this, [this, ui] { RefreshSkillsByGold(ui, Gold()); }};
  RefreshSkills(ui);
}

void DSkillLearnSelect::RefreshSkills(ui::UIPopupSelectSkill* ui) {
  // Closing the cards first leaves the spare ones hidden when fewer skills are offered than there
  // are cards.
  for (ui::UISelectSkill* card : ui->skills) card->Close();
  auto next = ui->skills.begin();
  // The first draw passes 0 and each later one a number higher, whichever button asked for it.
  for (const table::RowSkill& row : FrameworkEx::Inventory()->PickLevelupSkill(kOffers, Rolls++)) {
    if (row.IsInvalid() || next == ui->skills.end()) continue;
    ui::UISelectSkill* card = *next++;
    card->Open();
    const bool isNew = row.Level == 1;
    // The card shows the step from the present level to the offered one: an offer of level 3 reads
    // 2 to 3, while a new skill reads 1 to 1.
    card->GetSkill()->SetRow(row)->SetNewSkill(isNew)->UIItem()->SetLevel(isNew ? row.Level : row.Level - 1, row.Level);
  }
}

void DSkillLearnSelect::RefreshSkillsByVideo(ui::UIPopupSelectSkill* ui) {
  const auto* dungeon = NowScene<scene::SceneDungeon>();
  if (!dungeon) return;
  dungeon->CAds->ShowRewardAd("refresh_skill",
                              {this,
                               [this, ui](bool succeed) {
                                 // Cards are dealt again only once the video has succeeded;
                                 // otherwise the present offer stands.
                                 if (succeed) RefreshSkills(ui->SetNoRefreshStyle());
                               }},
                              false);
}

bool DSkillLearnSelect::RefreshSkillsByGold(ui::UIPopupSelectSkill* ui, int reqire) {
  Inventory& inventory = *FrameworkEx::Inventory();
  const bool enough = inventory.GetCurrency(Inventory::kCoin, kBronze).Amount() >= reqire;
  ui->SetGoldStyle(reqire, enough);
  // Leaves before TryCount, the cards or the coins are touched, so a refused re-roll doesn't raise
  // the price.
  if (!enough) return false;
  ++TryCount;
  RefreshSkills(ui);
  inventory.RemoveCurrency(Inventory::kCoin, kBronze, reqire);
  return true;
}

void DSkillLearnSelect::Choose(int skillId, int level) {
  NowScene()->IsActive = true;
  Inventory& inventory = *FrameworkEx::Inventory();
  const auto row = table::RowEx::GetRowSkill(Rows(), skillId, level);
  // The total is read before LearnSkill below records this choice, so the learning time goes by
  // the levels held until now.
  const int seconds = table::RowEx::GetRowTime(Rows(), inventory.SkillTotalLevel()).SkillLearnSec;
  FrameworkEx::Contents()->StartContent(ContentCatetory::LearnSkill, row.Id, row.Level, seconds);
  // Has to follow StartContent, as the bar is filled from the record made there.
  OpenProgressBar();

  SkillManager& skills = *GetController<controller::CPlayer>()->GetSkillManager();
  Skill* skill = skills.GetSkill(skillId);
  // A skill the hero lacks is created at level 1; one already there is raised in place.
  if (!skill)
    skill = skills.CreateSkill(skillId, 1);
  else if (!skill->LevelUp())
    return engine::Log::Error("Fail Levelup Skill {0}, {1}", skill->Id, skill->Level);
  skill->Play();
  // Takes the level from the skill itself, after it was raised.
  inventory.LearnSkill(skill->Id, skill->Level);

  // The total is read again, now that the choice is recorded.
  if (auto* quests = controller::CBeginnerQuest::Current()) quests->LearnSkill(inventory.SkillTotalLevel());
  FrameworkEx::GameFramework()->Analytics->LearnSkill(skill->Id);
  FrameworkEx::GameFramework()->CoffeeTime->IncreaseIfNecessary();
  FinishAndDoing<DSkillLearning>();
}

}  // namespace doing
