/*
 * Keeps the list of registered badges and, about every three seconds, works out from the
 * inventory, the progress and the tables which tags are lit. Each result goes through Check to the
 * badges that are still alive. OnFrame runs the polls in a fixed order and gives up early when the
 * application root, the tables or the dungeon page is missing; a tag that is not reached keeps its
 * last state. Two of the polls also start a guide when their condition holds.
 */
#include "game/services/RedDot.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "framework/Math.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/CBeginnerQuest.h"
#include "tables/RowEx.h"
#include "ui/hud/UIPagePlayingDungeon.h"
#include "ui/menus/UIDonation.h"
#include "ui/menus/UIMenuGrid.h"
#include "ui/widgets/UIGuide.h"

using table::CostCategory;
using ui::Guide;
using ui::UIGuide;
namespace RowEx = table::RowEx;

namespace {

constexpr float kPollSeconds = 3;

// True as soon as one costume is not owned and has a valid BuyByAd price at level 1.
bool HasCostumeForVideos() {
  return std::ranges::any_of(RowEx::GetRowCostumes(FrameworkEx::Rows()), [](const table::RowCostume& costume) {
    return !FrameworkEx::Inventory()->HasCostume(costume.Id) &&
           RowEx::GetRowCost(FrameworkEx::Rows(), costume.Id, 1, CostCategory::BuyByAd).IsValid();
  });
}

}  // namespace

// The interface does not derive from Object, so the cast crosses over to the component behind it.
// Its Owner tells later whether the badge still lives, without touching the raw pointer.
void RedDot::Regeist(IRedDot* dot) { Container.push_back({engine::Owner::Lasting(dynamic_cast<Object*>(dot)), dot}); }

void RedDot::Unregeist(IRedDot* dot) {
  std::erase_if(Container, [dot](const View& view) { return view.Dot == dot; });
}

void RedDot::Check(std::string_view tag, bool show) {
  // Dead badges have to go before the loop, which uses Dot without looking at Life.
  std::erase_if(Container, [](const View& view) { return !view.Life.IsAlive(); });
  // By index: showing a badge may create others, which register meanwhile.
  for (size_t i = 0; i < Container.size(); ++i) Container[i].Dot->Check(tag, show);
}

bool RedDot::IsActive(std::string_view tag) const {
  // This method is const and cannot prune the list, so it skips dead badges instead.
  return std::ranges::any_of(Container,
                             [tag](const View& view) { return view.Life.IsAlive() && view.Dot->IsActive(tag); });
}

GameFramework* RedDot::Framework() { return FrameworkEx::GameFramework(); }

// Coins and videos count one for one: a price of 100 is met by 70 coins and 30 videos. No user, a
// costume not owned, the top level or a missing price all give false.
bool RedDot::CanCostumeLevelup(int costumeId) {
  if (!FrameworkEx::HasUser() || !FrameworkEx::Inventory()->HasCostume(costumeId)) return false;
  const int level = FrameworkEx::Inventory()->GetCostume(costumeId).Level();
  if (level >= RowEx::GetCostumeMaxLevel(FrameworkEx::Rows(), costumeId)) return false;
  const table::RowCost cost = RowEx::GetRowCost(FrameworkEx::Rows(), costumeId, level, CostCategory::Levelup);
  if (!cost.IsValid()) return false;
  const ItemWrapper coins = FrameworkEx::Inventory()->GetCurrency(Inventory::kCoin, 1);
  if (coins.IsInvalid()) return false;
  const ProgressWrapper videos = FrameworkEx::Contents()->GetProgress(costumeId);
  return videos.IsValid() && core::Math::Add(coins.Amount(), videos.Value()) >= cost.Cost;
}

void RedDot::OnFrame() {
  if (engine::Time::Real() <= check) return;
  // Set before the checks below, so a poll that stops early also waits its full turn: one made at
  // 10.0 allows the next after 13.0.
  check = engine::Time::Real() + kPollSeconds;
  // The polls use the inventory, the contents and the rows without testing them, so all of them
  // are required here.
  if (const GameFramework* framework = Framework();
      !framework || !framework->Inventory || !framework->Contents || !FrameworkEx::Rows())
    return;

  PollLevelup();
  if (!PollCostume()) return;

  const core::UIRoot* root = FrameworkEx::UIRoot();
  const auto* page = root ? root->GetPage<ui::UIPagePlayingDungeon>() : nullptr;
  if (!page) return;
  // With no donation button on the page the tag is left as it is, not switched off.
  if (auto* donation = page->UIMenuGrid ? page->UIMenuGrid->GetMenuButton<ui::UIDonation>() : nullptr) {
    Check("donation.stage", donation->IsMax());
  }
  if (UIGuide::HasGuide(Guide::BeginnerQuest)) PollQuests();
}

// What was already paid toward the level counts with the coins: at a price of 500, 200 paid and
// 300 coins light the badge.
void RedDot::PollLevelup() {
  const int level = FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value();
  const int paid = FrameworkEx::Contents()->GetProgress(Progress::kPaidTowardLevel).Value();
  const table::RowCost cost =
      RowEx::GetRowCost(FrameworkEx::Rows(), table::RowCost::kHeroLevelId, level, CostCategory::Levelup);
  // The top level has no price, and the badge of the level before must not stay lit there.
  if (!cost.IsValid()) return Check("levelup", false);
  const ItemWrapper coins = FrameworkEx::Inventory()->GetCurrency(cost.CurrencyId, cost.CurrencyLevel);
  if (coins.IsInvalid()) return;

  // A price of zero does not light the badge, though any sum would cover it.
  const bool affordable = cost.Cost > 0 && core::Math::Add(paid, coins.Amount()) >= cost.Cost;
  Check("levelup", affordable);
  if (affordable && UIGuide::HasGuide(Guide::FreeReward)) UIGuide::StartGuide(Guide::Levelup, false);
}

bool RedDot::PollCostume() {
  const ContentWarapper cooldown = FrameworkEx::Contents()->GetContent(
      ContentCatetory::DonationCostume, Contents::kDonationCostumeId, Contents::kDonationCostumeLevel);
  // The offer needs both a costume left to win and a cooldown that exists and has run out.
  const bool offered = HasCostumeForVideos() && cooldown.IsValid() && cooldown.IsFinish();
  if (offered) {
    const core::UIRoot* root = FrameworkEx::UIRoot();
    if (!root) return false;
    // An open popup holds back the guide only; the tag below is set all the same.
    if (!root->GetTopPopup()) UIGuide::StartGuide(Guide::Costume, false);
  }
  Check("donation.costume", offered);
  return true;
}

void RedDot::PollQuests() {
  const controller::CBeginnerQuest* quests = controller::CBeginnerQuest::Current();
  if (!quests) return;
  using Row = table::RowBeginnerQuest;
  // The rows are copied once, at the first poll that finds the quests, and the copy only shrinks
  // after that.
  if (!rowQuests) {
    const std::span<const Row> all = FrameworkEx::Rows()->GetRows<Row>();
    rowQuests.emplace(all.begin(), all.end());
  }
  // A rewarded quest is dropped for good, so later polls have fewer rows to test.
  std::erase_if(*rowQuests, [&](const Row& row) { return quests->IsRewared(row.Day, row.QuestType); });
  // On day 3 a cleared, unpaid quest of day 2 lights the badge, while a cleared one of day 4 does
  // not yet.
  Check("beginner", std::ranges::any_of(*rowQuests, [&](const Row& row) {
          return row.Day <= quests->GetDay() && quests->IsClear(row.Day, row.QuestType);
        }));
}
