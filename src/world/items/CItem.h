#pragma once

#include "framework/ControllerObject.h"
#include "tables/Enums.h"

namespace controller {

enum class ItemState { Idle, Abserb, Consum };

// A pickup: it hops out of its source, is drawn to the hero, and grants what it holds on contact.
class CItem final : public core::ControllerObject {
 public:
  engine::Vec3 AppearOffset{0};
  controller::ItemState ItemState = controller::ItemState::Idle;
  engine::Lease<core::IController> Target;  // what it flies to
  ItemCatetory Category{};
  int Id = 0;
  int Level = 0;
  int Amount = 0;
  bool KeyItem = false;
  bool AutoAbserb = false;  // flies to the hero without waiting to be attracted

  void Play() override;
  // Starts the flight, unless it has started already.
  void ReadyAbserb(core::IController* target);
  // Grants what it holds and leaves. Only the first call does anything.
  void Consum();

 private:
  void GrantCurrency() const;
};

}  // namespace controller
