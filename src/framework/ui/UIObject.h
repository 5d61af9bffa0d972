#pragma once

#include "engine/scene/Node.h"

namespace core {

class UIRoot;

class IUIObject {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;

 protected:
  ~IUIObject() = default;
};

// The base of every UI element. It is open while its node is active.
class UIObject : public engine::Component, public IUIObject {
 public:
  void Open() override { OnOpen(); }
  void Close() override { OnClose(); }
  virtual void OnOpen() { GetNode()->SetActive(true); }
  virtual void OnClose() { GetNode()->SetActive(false); }

  bool IsOpened() const { return GetNode()->IsActiveInHierarchy(); }
  bool IsClosed() const { return !IsOpened(); }
  // The root that this element sits under, or null.
  core::UIRoot* UIRoot() const;
};

// A full screen; the root keeps one open at a time.
class UIPage : public UIObject {};
// A piece of the HUD, found by its type.
class UIHUD : public UIObject {};
class UIScene : public UIObject {};
// The container of the HUD, and the top-most layer.
class HUDRoot : public UIObject {};
class TopUIRoot : public UIObject {};

// Marks a camera's node.
class UICamera : public engine::Component {};

// What steers the hero.
class IUserInput : public UIObject {
 public:
  // At most 1 long.
  virtual engine::Vec2 LeverPosition() const = 0;
  // Ends the current gesture.
  virtual void EndControl() = 0;
};

}  // namespace core
