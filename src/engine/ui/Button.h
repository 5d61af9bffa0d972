/*
 * Turns the tap that Pressable reports into an event.
 */
#pragma once

#include "engine/ui/Pressable.h"

namespace engine {

class Button final : public Pressable {
 public:
  Event<> OnClick;

 private:
  void OnTap() override { OnClick(); }
};

}  // namespace engine
