/*
 * Hands out table slots whose counters outlive their objects.
 */
#include "engine/base/Object.h"

#include <vector>

#include "engine/Census.h"

namespace engine {
namespace {

struct SlotTable {
  std::vector<ObjectSlot> Slots;
  std::vector<uint32_t> Free;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& table = Table();
  if (table.Free.empty()) {
    slot_ = static_cast<uint32_t>(table.Slots.size());
    table.Slots.emplace_back();
    // Growing may move the table, so the shared pointer is refreshed.
    slots_ = table.Slots.data();
  } else {
    // A reused slot keeps its counters, so stamps taken from its former object still don't match.
    slot_ = table.Free.back();
    table.Free.pop_back();
  }
}

Object::~Object() {
  Retire();
  Table().Free.push_back(slot_);
}

size_t LiveObjectCount() { return Table().Slots.size() - Table().Free.size(); }

void Object::Retire() {
  retired_ = true;
  ++slots_[slot_].Life;
  ++slots_[slot_].Use;
}

}  // namespace engine
