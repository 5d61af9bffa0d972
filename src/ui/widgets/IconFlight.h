#pragma once

#include <vector>

#include "framework/pools/NodeFactory.h"

namespace ui {

// Shows a payment or a reward as a handful of icons that scatter and then dart to where it goes.
class IconFlight : public engine::Object {
 public:
  struct Route {
    engine::Node* Icon;    // what is cloned
    engine::Node* Parent;  // what the clones are drawn with
    engine::Node* From;
    engine::Node* To;
  };

  // At least one icon flies, in real time. The first to arrive calls `arrived`.
  void Fly(const Route& route, int count, engine::Callback<> arrived);
  // Takes the icons out of the air; `arrived` is not called.
  void Cancel();

 private:
  void Launch(const Route& route);
  void Land(engine::Node* icon);

  core::NodeFactory factory_;
  std::vector<engine::Handle<engine::Node>> flying_;
  engine::Callback<> arrived_;
  bool announced_ = false;
};

}  // namespace ui
