#pragma once

#include "game/FrameworkEx.h"
#include "game/records/Inventory.h"
#include "tables/RowEx.h"

namespace doing {

// The row (id, level), unless the player owns a skill of `type` that replaces that id: then the skill's own row.
// Only ids are compared, so it applies whoever fires.
template <class Row, class Change>
Row ReplacedRow(int id, int level, table::SkillType type, Row (*getRow)(table::RowEx::Store, int, int),
                Change (*getChange)(table::RowEx::Store, int, int)) {
  const table::RowEx::Store rows = FrameworkEx::Rows();
  Change replacement;
  if (Inventory* inventory = FrameworkEx::Inventory())
    inventory->ForEachSkill(type, [&](int skillId, int skillLevel) {
      const Change change = getChange(rows, skillId, skillLevel);
      if (replacement.Id == 0 && change.AttachId == id) replacement = change;
    });
  return replacement.Id == 0 ? getRow(rows, id, level) : getRow(rows, replacement.Id, replacement.Level);
}

}  // namespace doing
