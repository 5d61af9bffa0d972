/*
 * Takes the settled record of a stage and draws a purse, a hero level and skills on top of it,
 * through Inventory and Contents wrapped around the same User. The draws come from the caller's
 * generator one after another, so adding, removing or moving one changes what a seed gives from
 * there on.
 */
#include "tools/monkey/VariedRecord.h"

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "game/records/Contents.h"
#include "game/records/Inventory.h"
#include "tables/rows/ProgressRows.h"
#include "tools/driver/PreparedSave.h"

namespace monkey {
namespace {

// Content that cannot be read counts as an empty list, which the callers handle.
nlohmann::json Table(const char* file) { return nlohmann::json::parse(engine::Content::Read(file).value_or("[]")); }

int Between(std::mt19937_64& chance, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(chance);
}

// Four equally likely bands, ends included: nothing, 1 to 500, 500 to 200,000, and the last 1000
// below Item::MAX with the cap itself.
int AnyAmount(std::mt19937_64& chance) {
  switch (Between(chance, 0, 3)) {
    case 0:
      return 0;
    case 1:
      return Between(chance, 1, 500);
    case 2:
      return Between(chance, 500, 200'000);
    default:
      return Item::MAX - Between(chance, 0, 1000);
  }
}

}  // namespace

User VariedRecord(int stageId, std::mt19937_64& chance) {
  User user = driver::SettledRecord(stageId);
  Inventory inventory{user};
  Contents contents{user};
  for (const int level : {1, 2, 3}) inventory.AddCurrency(Inventory::kCoin, level, AnyAmount(chance));
  inventory.AddCurrency(Inventory::kLearningTime, 1, Between(chance, 0, 3) == 0 ? AnyAmount(chance) : 0);

  int topLevel = 1;
  for (const auto& cost : Table("Tables/Cost.json"))
    if (cost.at("Id") == table::RowCost::kHeroLevelId) topLevel = std::max(topLevel, cost.at("Level").get<int>());
  // The draw reaches one past the highest level in the cost table: a top of 30 gives 1 to 31, and
  // an empty table gives 1 or 2.
  contents.AddProgress(Progress::kHeroLevel, Between(chance, 1, topLevel + 1));
  if (Between(chance, 0, 1) == 0) contents.AddProgress(Progress::kPaidTowardLevel, AnyAmount(chance) % 5000);

  const nlohmann::json skills = Table("Tables/Skill.json");
  for (int learnt = Between(chance, 0, 6); learnt > 0 && !skills.empty(); --learnt) {
    const auto& skill = skills.at(Between(chance, 0, static_cast<int>(skills.size()) - 1));
    inventory.LearnSkill(skill.at("Id").get<int>(), skill.at("Level").get<int>());
  }
  if (Between(chance, 0, 2) == 0) user.Contents.clear();
  return user;
}

}  // namespace monkey
