/*
 * Keeps the tally of donation videos in the player's contents: a progress value under each
 * costume's own id, and one timed entry shared by all costumes as the wait. Add writes both and
 * buys the costume once the tally reaches its price.
 */
#include "ui/popups/CostumeDonations.h"

#include "game/FrameworkEx.h"
#include "tables/RowEx.h"

namespace ui {

int CostumeDonations::Count(int costumeId) { return FrameworkEx::Contents()->GetProgress(costumeId).Value(); }

table::RowCost CostumeDonations::Price(int costumeId) {
  return table::RowEx::GetRowCost(FrameworkEx::Rows(), costumeId, 1, table::CostCategory::BuyByAd);
}

ContentWarapper CostumeDonations::Cooldown() {
  return FrameworkEx::Contents()->GetContent(ContentCatetory::DonationCostume, Contents::kDonationCostumeId,
                                             Contents::kDonationCostumeLevel);
}

bool CostumeDonations::Add(int costumeId) {
  Contents& contents = *FrameworkEx::Contents();
  contents.StartContent(ContentCatetory::DonationCostume, Contents::kDonationCostumeId, Contents::kDonationCostumeLevel,
                        Contents::kDonationCostumeSec);
  // The tally includes this video: at a cost of 3, the first two calls return false and the third
  // buys.
  if (contents.AddProgress(costumeId, 1).Value() < Price(costumeId).Cost) return false;
  FrameworkEx::Inventory()->BuyCostume(costumeId, 1);
  return true;
}

}  // namespace ui
