#pragma once

#include "tables/rows/SkillRows.h"
#include "world/hero/DPlayer.h"

namespace doing {

class DPlayerSkillSlot;

// The base of a skill's doings. Each belongs to a slot, and ends without acting once that has finished.
class DPlayerSkill : public DPlayer {
 public:
  DPlayerSkill* SetUp(const table::RowSkill& skill);
  const table::RowSkill& RowSkill() const { return row; }

  void Doing(float deltatime, core::IController* subject) override;

 protected:
  bool HasSlot() const;

  // Queues a T of the same skill and slot.
  template <class T>
  void Start() {
    DPlayerSkill* next = Hero().Doing<T>();
    next->SetUp(row)->slot_ = slot_;
  }
  template <class T>
  void GoOnWith() {
    Finish();
    Start<T>();
  }

  table::RowSkill row;
  engine::Lease<DPlayerSkillSlot> slot_;
};

// Starts what the skill's type needs, and stays queued for as long as the skill plays.
class DPlayerSkillSlot final : public DPlayerSkill {
 public:
  void Init() override;

 private:
  void OnInit() override;
};

// Makes monsters drop something when they are hit.
class DPlayerLucky final : public DPlayerSkill {
 public:
  // A fever skill acts only during the fever.
  bool CanAction() const;
};

}  // namespace doing
