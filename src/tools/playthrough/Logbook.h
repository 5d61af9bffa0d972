#pragma once

#include <optional>
#include <string>

namespace playthrough {

// Watches a run frame by frame, measures its pace, and prints a line for each stage cleared. Times are on the virtual
// clock and include popups and camera tours, as a player's watch would.
class Logbook {
 public:
  void Watch();

  int StagesCleared() const { return cleared_; }
  // Since a trigger last moved on or a stage began.
  float SecondsWithoutProgress() const;
  // The figures of the stage being played.
  std::string Figures() const;

 private:
  struct Visit {
    int StageId = 0;
    float Began = 0;
    float Fighting = 0;  // seconds with a monster in range
    float InFever = 0;
    float AtBoss = 0;
    float HealthLost = 0;  // in whole health bars
    int Deaths = 0;
    int Fevers = 0;
    bool Cleared = false;
  };

  void WatchHero();
  void WatchProgress();
  void NoteFirst(bool& noted, const char* what);

  std::optional<Visit> visit_;
  int cleared_ = 0;
  std::optional<float> controlAt_;
  bool fought_ = false, offered_ = false, fevered_ = false;

  // As of the last frame.
  float health_ = 1;
  bool fever_ = false;
  int progress_ = 0;
  float progressAt_ = 0;
};

}  // namespace playthrough
