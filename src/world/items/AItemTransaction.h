#pragma once

#include <string_view>

#include "engine/tasks/Tween.h"
#include "framework/ActorObject.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace actor {

// An icon that flies between the hero and a deposit point or an exchanger. Each flight runs on unscaled time; at its
// end the icon goes back to its pool, and then `completed` is called.
class AItemTransaction final : public core::ActorObject {
 public:
  engine::Handle<engine::SpriteRenderer> Icon;  // is given the item's sprite

  // One from the pool with that icon, or null.
  static AItemTransaction* Take(std::string_view icon);

  void Describe(engine::Fields& f) override;

  AItemTransaction* SetIcon(std::string_view path);
  AItemTransaction* ConsumAnimation(engine::Vec3 start, engine::Vec3 end, float power, float duration,
                                    engine::Callback<> completed);
  AItemTransaction* ExchangeInputAniamtion(engine::Vec3 start, engine::Vec3 end, float duration,
                                           engine::Callback<> completed);
  AItemTransaction* ExchangeOutputAniamtion(engine::Vec3 start, engine::Vec3 end, float duration,
                                            engine::Callback<> completed);

 private:
  // The growing and the landing, for the caller to join the way to.
  engine::Tween Fly(engine::Vec3 start, float duration, engine::Callback<> completed);

  engine::Callback<> completed_;
};

}  // namespace actor
