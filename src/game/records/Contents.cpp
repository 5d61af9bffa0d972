/*
 * Finds, starts and changes two kinds of entry in the player's record: timers, told apart by
 * category, id and mostly level, and counters, told apart by id alone. The wrappers it returns
 * share the stored entry, so a change through one shows in the record. A timer lookup that finds
 * nothing gives an empty wrapper, but a counter lookup appends the counter.
 */
#include "game/records/Contents.h"

#include "engine/base/Time.h"
#include "framework/Math.h"

std::vector<ContentWarapper> Contents::GetContents(const std::function<bool(const ContentWarapper&)>& condition) const {
  return WrapRecords<ContentWarapper>(user_.Contents, condition);
}

std::vector<ContentWarapper> Contents::GetContents(ContentCatetory catetory) const {
  return GetContents([catetory](const ContentWarapper& content) { return content.Category() == catetory; });
}

std::shared_ptr<Content> Contents::Find(ContentCatetory catetory, int id, int level) const {
  return FindRecord(user_.Contents, [&](const Content& content) {
    return content.Category == catetory && content.Id == id && content.Level == level;
  });
}

ContentWarapper Contents::GetContent(ContentCatetory catetory, int id, int level) const {
  return ContentWarapper{Find(catetory, id, level)};
}

ContentWarapper Contents::GetLearningSkill() const {
  return ContentWarapper{FindRecord(user_.Contents, [](const Content& content) {
    return content.Category == ContentCatetory::LearnSkill && !content.Completed;
  })};
}

ContentWarapper Contents::StartContent(ContentCatetory catetory, int id, int level, int durationSec) {
  // Starting level 3 takes over the entry of level 2, so a restart adds no second timer for the
  // same category and id.
  auto content =
      FindRecord(user_.Contents, [&](const Content& old) { return old.Category == catetory && old.Id == id; });
  if (!content) content = user_.Contents.emplace_back().Pointer();

  // One clock reading keeps End exactly the duration after Start. The assignment below puts
  // unnamed members such as Additive, ReduceCount and Completed back to their defaults; only the
  // listener is carried over.
  const engine::DateTime now = engine::Time::DeviceClock();
  *content = {.Category = catetory,
              .Id = id,
              .Level = level,
              .Start = now,
              .End = now.AddSeconds(durationSec),
              .OnUpdateAdditive = content->OnUpdateAdditive};
  return ContentWarapper{content};
}

ContentWarapper Contents::Reduce(ContentCatetory catetory, int id, int level) {
  const auto content = Find(catetory, id, level);
  if (content) content->ReduceCount = core::Math::Add(content->ReduceCount, 1);
  return ContentWarapper{content};
}

ProgressWrapper Contents::GetProgress(int id) { return ProgressWrapper{FindOrAddRecord(user_.Progress, id)}; }

ProgressWrapper Contents::AddProgress(int id, int add) {
  const auto progress = FindOrAddRecord(user_.Progress, id);
  progress->Value = core::Math::Add(progress->Value, add);
  return ProgressWrapper{progress};
}

// The counter stays in the list, so wrappers already held go on pointing at it.
ProgressWrapper Contents::RemoveProgress(int id) {
  const auto progress = FindOrAddRecord(user_.Progress, id);
  progress->Value = 0;
  return ProgressWrapper{progress};
}
