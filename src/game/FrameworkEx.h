#pragma once

#include <string_view>

#include "framework/Shortcuts.h"
#include "game/GameFramework.h"

// How the rest of the game reaches the root and its records. Rows(), UIRoot() and NowScene<T>() come with Shortcuts.
// Each is null while there is nothing to reach: the records before the login, and everything after the quit notice.
class FrameworkEx : public core::Shortcuts {
 public:
  static ::GameFramework* GameFramework() { return Framework<::GameFramework>(); }
  static ::Inventory* Inventory() { return Record(&::GameFramework::Inventory); }
  static ::Contents* Contents() { return Record(&::GameFramework::Contents); }
  static ::StageData* StageData() { return Record(&::GameFramework::StageData); }
  static bool HasUser() { return Inventory() && Contents(); }
  static engine::DateTime SyncTime() { return core::BaseFramework::SyncTime(); }

  // A sound effect from its start; nothing when there is no root.
  static void PlayAFX(std::string_view key);

 private:
  template <class T>
  static T* Record(std::unique_ptr<T>(::GameFramework::*member)) {
    ::GameFramework* root = GameFramework();
    return root ? (root->*member).get() : nullptr;
  }
};
