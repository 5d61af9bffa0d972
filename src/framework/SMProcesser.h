#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/IStateMachine.h"

namespace core {

// Runs a scene's pages one at a time, in a frame loop of its own that neither a pause nor an inactive scene holds.
class SMProcesser : public engine::Object {
 public:
  engine::Handle<IStateMachine> Current;  // the page being run
  engine::Handle<IStateMachine> Next;     // the page asked for and not yet entered
  bool IsLoop = false;

  // Makes a page and keeps it under `key`.
  template <class Page, class... Args>
  Page* Add(std::string key, Args&&... args) {
    auto& page = pages_[std::move(key)] = std::make_unique<Page>(std::forward<Args>(args)...);
    return static_cast<Page*>(page.get());
  }

  // Asks for a page: the running one is left, and a frame later this one is entered. Null for an unknown key.
  IStateMachine* Enter(std::string_view key);

  // Ends the loop, and whatever the pages are waiting for, without leaving the current page.
  void Stop();

 private:
  engine::Task Loop();

  std::map<std::string, std::unique_ptr<IStateMachine>, std::less<>> pages_;
};

}  // namespace core
