#include "tools/check/KeyRules.h"

#include <map>
#include <set>

#include "tables/AllRows.h"
#include "tools/check/EachRow.h"

namespace check {
namespace {

using namespace table;

// The key that the single-row lookup of a table matches, where it has one.
template <class Row>
std::optional<core::RowKey> OneRowKey(const Row& row) {
  if constexpr (std::same_as<Row, RowSpeechBubble> || std::same_as<Row, RowItemDrop>)
    return std::nullopt;  // drawn by weight among the rows of a key
  else if constexpr (std::same_as<Row, RowBeginnerQuest>)
    return core::RowKey{row.Day, static_cast<int>(row.QuestType)};  // a day holds one quest of each type
  else if constexpr (requires { row.IndexKey(); })
    return row.IndexKey();
  else
    return std::nullopt;  // a row whose index is its key
}

template <class Row>
void CheckRepeats(const Context& context) {
  std::map<core::RowKey, size_t> first;
  const auto rows = context.Rows.GetRows<Row>();
  for (size_t i = 0; i < rows.size(); ++i)
    if (const auto key = OneRowKey(rows[i]))
      if (const auto [earlier, isFirst] = first.try_emplace(*key, i); !isFirst)
        context.Found.Add(RowPlace(i, rows[i]),
                          fmt::format("the same key as [{}], which the game reads instead, so this row is never used",
                                      earlier->second));
}

// After stage n comes stage n + 1, or stage 1 again where there is none. A gap is named at the first row beyond it.
void CheckStageChain(const Context& context) {
  const auto stages = context.Rows.GetRows<RowStage>();
  std::set<int> ids;
  for (const RowStage& stage : stages) ids.insert(stage.Id);
  int last = 0;
  while (ids.contains(last + 1)) ++last;
  std::optional<size_t> first;
  std::string unplayed;
  for (size_t i = 0; i < stages.size(); ++i)
    if (stages[i].Id < 1 || stages[i].Id > last) {
      first = first.value_or(i);
      unplayed += fmt::format("{}{}", unplayed.empty() ? "" : ", ", stages[i].Id);
    }
  if (!first) return;
  const std::string end =
      last == 0 ? "there is no stage 1, where the chain starts"
                : fmt::format("after stage {} the chain goes back to 1, as there is no stage {}", last, last + 1);
  context.Found.Add(
      RowPlace(*first, stages[*first]),
      fmt::format("the ids run on from 1 without a gap, but {}: stages {} are never played", end, unplayed));
}

}  // namespace

void CheckKeys(const Context& context) {
  std::apply([&](auto... rows) { (CheckRepeats<decltype(rows)>(context), ...); }, AllRows{});
  CheckStageChain(context);
}

}  // namespace check
