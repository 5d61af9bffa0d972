#pragma once

#include <functional>
#include <vector>

#include "game/records/ContentWarapper.h"

// The timers and the counters of the player's record. It changes the record in memory and saves nothing.
class Contents {
 public:
  // The one timer of category DonationCostume.
  static constexpr int kDonationCostumeId = 1;
  static constexpr int kDonationCostumeLevel = 1;
  static constexpr int kDonationCostumeSec = 600;

  explicit Contents(User& user) : user_(user) {}

  std::vector<ContentWarapper> GetContents(const std::function<bool(const ContentWarapper&)>& condition) const;
  std::vector<ContentWarapper> GetContents(ContentCatetory catetory) const;
  ContentWarapper GetContent(ContentCatetory catetory, int id, int level) const;
  // The learning that has not been completed, whether or not its time is up.
  ContentWarapper GetLearningSkill() const;

  // Starts from now, reusing the timer of the same category and id whatever its level.
  ContentWarapper StartContent(ContentCatetory catetory, int id, int level, int durationSec);
  // Counts one reduction; the seconds come off through ContentWarapper::AddAdditive.
  ContentWarapper Reduce(ContentCatetory catetory, int id, int level);

  // Each of these adds a missing counter at 0 first.
  ProgressWrapper GetProgress(int id);
  ProgressWrapper AddProgress(int id, int add);
  // Sets the counter to 0.
  ProgressWrapper RemoveProgress(int id);

 private:
  std::shared_ptr<Content> Find(ContentCatetory catetory, int id, int level) const;

  User& user_;
};
