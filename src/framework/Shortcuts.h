#pragma once

#include "framework/BaseFramework.h"

namespace core {

// What scene objects and actors reach through the running application. Each is looked up at every call, and is
// null while there is nothing to reach.
class Shortcuts {
 public:
  template <class T = BaseFramework>
  static T* Framework() {
    return Narrow<T>(BaseFramework::Instance.Get());
  }
  template <class T = BaseScene>
  static T* NowScene() {
    return Framework() ? Narrow<T>(Framework()->NowScene.get()) : nullptr;
  }
  template <class T = IController>
  static T* Player() {
    return NowScene() ? Narrow<T>(NowScene()->Player.Get()) : nullptr;
  }
  static core::GameRoot* GameRoot() { return NowScene() ? NowScene()->GameRoot.Get() : nullptr; }
  static core::UIRoot* UIRoot() { return NowScene() ? NowScene()->UIRoot.Get() : nullptr; }
  static core::AssetFactory* AssetFactory() { return NowScene() ? NowScene()->AssetFactory() : nullptr; }
  static core::Factory* Factory() { return NowScene() ? &NowScene()->Factory : nullptr; }
  static IUpdater* Updater() { return NowScene() ? &NowScene()->Updater : nullptr; }
  static IRowContainer* Rows() { return BaseScene::Rows(); }

 private:
  template <class T, class Base>
  static T* Narrow(Base* object) {
    if constexpr (std::is_same_v<T, Base>)
      return object;
    else
      return engine::As<T>(object);
  }
};

}  // namespace core
