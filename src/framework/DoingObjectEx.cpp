#include "framework/DoingObjectEx.h"

namespace core {

void DoingObjectEx::Init() {
  DoingObject::Init();
  Controller = nullptr;
}

void DoingObjectEx::Doing(float deltatime, IController* subject) {
  if (!Controller) {
    Controller = subject;
    OnInit();
    // OnInit may have emptied the queue, and the pool may have handed this doing out again.
    if (!Controller) return;
  }
  OnDoing(deltatime);
}

}  // namespace core
