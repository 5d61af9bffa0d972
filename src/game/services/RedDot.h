#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/rows/ProgressRows.h"

class GameFramework;

// A badge: a component that shows that something can be done.
class IRedDot {
 public:
  std::string Key;  // Tells apart badges of the same tag.

  // The badge decides whether the tag concerns it.
  virtual void Check(std::string_view tag, bool show) = 0;
  virtual bool IsActive(std::string_view tag) const = 0;

 protected:
  ~IRedDot() = default;
};

// Knows every badge, and sets the tags "levelup", "donation.costume", "donation.stage" and "beginner" from the state of
// the game every few seconds. It also starts the guides that lead to a level-up and to a costume.
class RedDot : public engine::Component {
 public:
  void Regeist(IRedDot* dot);
  void Unregeist(IRedDot* dot);
  void Check(std::string_view tag, bool show);
  bool IsActive(std::string_view tag) const;

  // The application root, or null.
  static GameFramework* Framework();
  // Whether the bronze coins and the videos counted toward an owned costume pay for its next level. The poll leaves
  // it out: no badge stands for it.
  static bool CanCostumeLevelup(int costumeId);

  void OnFrame() override;

 private:
  struct View {
    engine::Owner Life;
    IRedDot* Dot;
  };

  void PollLevelup();
  // False when the poll has to stop there.
  bool PollCostume();
  void PollQuests();

  std::vector<View> Container;
  float check = 0;                                                // The real time of the next poll.
  std::optional<std::vector<table::RowBeginnerQuest>> rowQuests;  // Those not yet paid.
};
