/*
 * Records progress on the beginner quests, opens their days and pays their rewards. Events in the
 * game either add one to a counter or raise a best value, and Login moves the quest day on.
 * IsClear holds a record against the table row of a day, and Reward relies on it before paying.
 * There is one record per quest type and not per day, so the same total is measured against the
 * goals of each day. Objects hold no progress themselves, so a new one carries on where the last
 * stopped.
 */
#include "game/services/CBeginnerQuest.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "engine/platform/Preferences.h"
#include "framework/Logger.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "game/services/AnalyticsWrapper.h"
#include "tables/RowEx.h"

namespace controller {
namespace {

using engine::DateTime;
using engine::Preferences;
using table::QuestType;

// In the order of QuestType.
constexpr std::array kRecordKeys{"CBeginnerQuest.DayClear",    "CBeginnerQuest.Login",   "CBeginnerQuest.StageClear",
                                 "CBeginnerQuest.KillMonster", "CBeginnerQuest.Levelup", "CBeginnerQuest.LearnSkill",
                                 "CBeginnerQuest.OpenChest",   "CBeginnerQuest.ViewAd",  "CBeginnerQuest.CoffeeTime"};
// The moment when the last quest day was opened, kept as its tick count in decimal text.
constexpr const char* kOpenDayKey = "CBeginnerQuest.OpenDay";

// The enum's value is the index, so a new quest type needs its key at the same position. The type
// must be in range; GetRecord checks that for its callers.
const char* RecordKey(QuestType type) { return kRecordKeys[static_cast<size_t>(type)]; }

void Report(QuestType type, int record) {
  // Testing for a listener first saves building the text when nobody reads it.
  if (core::Logger::onLog) core::Logger::Log(fmt::format("Quest {}: {}", engine::EnumName(type), record));
}

void Count(QuestType type) { Report(type, Preferences::AddInt(RecordKey(type), 1)); }

void StoreOpenDay(DateTime moment) { Preferences::SetString(kOpenDayKey, std::to_string(moment.Ticks())); }

std::optional<DateTime> ReadOpenDay() {
  const std::string text = Preferences::GetString(kOpenDayKey);
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text has to be a number. Empty text sets the error, and "123x" stops short of the
  // end; both give no date instead of a wrong one.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return DateTime::FromTicks(ticks);
}

}  // namespace

CBeginnerQuest* CBeginnerQuest::Current() {
  const auto* dungeon = NowScene<scene::SceneDungeon>();
  return dungeon ? dungeon->CBeginnerQuest.Get() : nullptr;
}

void CBeginnerQuest::OpenChest() { Count(QuestType::OpenChest); }

void CBeginnerQuest::KillMonster() { Count(QuestType::KillMonster); }

void CBeginnerQuest::ViewAd() { Count(QuestType::ViewAd); }

void CBeginnerQuest::CoffeeTime() { Count(QuestType::CoffeeTime); }

void CBeginnerQuest::Levelup(int nowLevel) { KeepHighest(QuestType::LevelUp, nowLevel); }

void CBeginnerQuest::LearnSkill(int totalSkillLevel) { KeepHighest(QuestType::LearnSkill, totalSkillLevel); }

void CBeginnerQuest::StageClear(int stageId) { KeepHighest(QuestType::StageClear, stageId); }

void CBeginnerQuest::KeepHighest(QuestType type, int value) {
  // With 5 stored, a 3 or another 5 changes and reports nothing, while a 7 replaces it.
  if (value <= GetRecord(type)) return;
  Preferences::SetInt(RecordKey(type), value);
  Report(type, value);
}

void CBeginnerQuest::Login() {
  if (!FrameworkEx::GameFramework()) return;
  const DateTime now = FrameworkEx::SyncTime();
  const char* dayKey = RecordKey(QuestType::Login);
  // The first call ever dates the opening to yesterday's midnight, so that the test below passes
  // at once. On a Monday at 09:00 it stores Sunday 00:00; a day later is Monday 00:00, which has
  // passed, and day 1 opens.
  if (!Preferences::HasKey(dayKey)) {
    Preferences::SetInt(dayKey, 0);
    StoreOpenDay(now.Date().AddDays(-1));
  }
  // A login count without an opening moment starts from now, so the next quest day waits for a
  // later calendar day.
  if (!Preferences::HasKey(kOpenDayKey)) StoreOpenDay(now);

  const std::optional<DateTime> opened = ReadOpenDay();
  // Dates are compared, not spans of 24 hours: after an opening on Monday at 23:50, a call on
  // Tuesday at 00:10 opens the next day. Days away are not made up for, as one call adds one at
  // most, and the count stops at the table's last day.
  if (opened && opened->Date().AddDays(1) < now && GetDay() < table::RowEx::GetBeginnerQuestMaxDay(Rows())) {
    Preferences::AddInt(dayKey, 1);
    StoreOpenDay(now);
  }
}

int CBeginnerQuest::GetRecord(QuestType type) const {
  // A type beyond the keys reads as 0 instead of indexing past the array.
  return static_cast<size_t>(type) < kRecordKeys.size() ? Preferences::GetInt(RecordKey(type)) : 0;
}

bool CBeginnerQuest::IsClear(int day, QuestType type) const {
  const table::RowBeginnerQuest row = table::RowEx::GetRowBeginnerQuest(Rows(), day, type);
  // An ordinary quest is judged by its own record. DayClear has none that counts here: it is clear
  // when the day's other types all are.
  if (type != QuestType::DayClear) return row.IsClear(GetRecord(type));
  // Starting at 1 skips DayClear itself, which would otherwise call this method without end.
  for (size_t goal = 1; goal < kRecordKeys.size(); ++goal) {
    if (!IsClear(day, static_cast<QuestType>(goal))) return false;
  }
  // Meeting the goals is not enough if the table has no DayClear row for that day.
  return row.IsValid();
}

std::string CBeginnerQuest::GetRewardKey(int day, QuestType type) {
  return fmt::format("CBeginnerQuest.Reward_{}_{}", day, engine::EnumName(type));
}

// The key's presence is the mark; its value is not looked at.
bool CBeginnerQuest::IsRewared(int day, QuestType type) const { return Preferences::HasKey(GetRewardKey(day, type)); }

bool CBeginnerQuest::Reward(int day, QuestType type) {
  // Everything is checked before anything is paid, so a refusal changes nothing and a second claim
  // fails on the mark.
  if (!FrameworkEx::HasUser() || !IsClear(day, type) || IsRewared(day, type)) return false;

  const table::RowBeginnerQuest row = table::RowEx::GetRowBeginnerQuest(Rows(), day, type);
  if (row.RewardType == table::QuestRewardType::Costume) {
    FrameworkEx::Inventory()->BuyCostume(row.RewardId, 1);
  } else {
    FrameworkEx::Inventory()->AddCurrency(row.RewardId, row.RewardLevel, row.RewardAmount);
  }
  Preferences::SetInt(GetRewardKey(day, type), 1);
  // The mark is written out with the preferences whenever anything flushes them, a finished guide for one. The reward
  // goes with it in the same write, or a kill in between would leave the quest paid and its reward lost.
  FrameworkEx::GameFramework()->Save();
  FrameworkEx::GameFramework()->Analytics->RewardBeginnerQuest(day, type);
  return true;
}

}  // namespace controller
