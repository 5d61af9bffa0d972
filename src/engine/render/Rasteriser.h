#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <span>
#include <thread>

#include "engine/render/Box.h"
#include "engine/render/SvgDocument.h"

namespace engine {

// Turns drawings into pixels. A large one takes longer than a frame may, so there is a thread to leave it to; that
// thread sees nothing but the drawings, which never change.
class Rasteriser {
 public:
  // One piece of a drawing, trimmed to its ink.
  struct Picture {
    Box At;         // Its place in the drawing, from 0 to 1, y up.
    Bitmap Pixels;  // Padded as the atlas keeps it, so that the game's thread need not copy it again.
  };
  using Pictures = std::vector<Picture>;
  enum class Need { Now, Later };

  static Rasteriser& Get();
  static Pictures Rasterise(const SvgDocument& drawing, float pixelsPerUnit);

  // A run that never draws never starts the thread.
  void Start();
  bool IsStarted() const { return thread_.joinable(); }
  std::future<Pictures> Order(std::shared_ptr<const SvgDocument> drawing, float pixelsPerUnit, Need need);
  // Any other picture work; `make` may read only what no other thread changes.
  std::future<Pictures> Order(std::function<Pictures()> make, Need need);
  // The memory work below is done in turn on a thread of its own, which a picture being made can't hold up: old atlas
  // pages would pile up, or the game's thread take the page faults after all.
  // Frees what this holds the last reference to; at once without the threads.
  void Discard(std::shared_ptr<const void> unused);
  // Makes memory that the game's thread is about to write ready, so that the game's thread does not take its page
  // faults, and then calls `then` (which may hold what owns the memory) and frees it. Without the threads, `then` is
  // called at once and the memory left as it is.
  void Populate(std::span<std::byte> memory, std::function<void()> then);

 private:
  void Work(const std::stop_token& stop);
  void KeepHouse(const std::stop_token& stop);
  void Chore(std::function<void()> chore);

  std::mutex mutex_;
  std::condition_variable_any ordered_;
  std::deque<std::packaged_task<Pictures()>> orders_;
  std::jthread thread_;  // After what it uses, so that it ends before that goes.
  std::mutex choresMutex_;
  std::condition_variable_any choresGiven_;
  std::vector<std::function<void()>> chores_;
  std::jthread keeper_;
};

}  // namespace engine
