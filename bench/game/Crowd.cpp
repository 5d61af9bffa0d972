#include "Crowd.h"

#include <algorithm>
#include <stdexcept>

#include "Arena.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "game/records/Inventory.h"
#include "tables/RowEx.h"
#include "tools/driver/Driver.h"
#include "world/attacks/CProjectile.h"
#include "world/attacks/DProjectile.h"
#include "world/hero/DPlayerState.h"
#include "world/items/CItem.h"
#include "world/items/ItemDrops.h"
#include "world/monsters/DMonsterChase.h"

namespace bench {
namespace {

using controller::CMonster;
using core::Shortcuts;
using engine::Vec3;

constexpr int kMonsterIds[] = {101, 102, 104, 109};  // slime, skeleton, rat and goblin
constexpr int kMonsterLevel = 5;
constexpr int kArrow = 3014;  // it pierces, as the yardstick's shots do
constexpr int kEndlessHealth = 1'000'000'000;
constexpr float kForEver = 1e9f;
constexpr float kRadiansPerFrame = 1.0f / 60;
// Shots and coins come gradually at first, or they would all run out together ever after.
constexpr int kGatheringFrames = 200;
constexpr int kWarmUpFrames = 600;

int InUse(const std::vector<core::SceneObject*>& objects) {
  return static_cast<int>(std::ranges::count_if(objects, [](const auto* object) { return object->IsAlloc; }));
}

}  // namespace

Crowd::Crowd(Size size) : wanted_(size) {
  StartInArena();
  driver::Driver hands([this] {
    game_.Step();
    engine::Screen::Draw();
  });
  if (!hands.StepUntilPlaying()) throw std::runtime_error("the game never reached its playing page");

  hero_ = controller::CPlayer::Current;
  hero_->OnTakeDamage = {hero_, [this] { ++tally_.Hits; }};
  for (int i = 0; i < size.Monsters; ++i) AddMonster(i);
  while (frame_ < kWarmUpFrames) {
    Frame();
    // This waits for all the art in view, so that none is left to be rasterised while the clock runs.
    if (frame_ == kGatheringFrames) engine::Screen::Capture();
  }
}

const Crowd::Tally& Crowd::Frame() {
  Steer();
  Replenish();
  tally_.Hits = tally_.Triangles = 0;
  game_.Step();
  const engine::DrawList& list = engine::Screen::Draw();
  tally_.DrawCalls = static_cast<int>(list.Batches.size());
  for (const auto& batch : list.Batches) tally_.Triangles += batch.IndexCount / 3;
  Count();
  ++frame_;
  return tally_;
}

Vec3 Crowd::AroundHero() const {
  const float reach = 4.5f * std::sqrt(static_cast<float>(wanted_.Monsters) / 100);
  return hero_->Position() + Vec3(engine::Random::InUnitCircle() * reach, 0);
}

void Crowd::AddMonster(int index) {
  table::RowMonster row =
      table::RowEx::GetRowMonster(Shortcuts::Rows(), kMonsterIds[index % std::size(kMonsterIds)], kMonsterLevel);
  row.Health = kEndlessHealth;
  auto* body = Shortcuts::AssetFactory()->Alloc<actor::AMonster>(row.Path);
  if (!body) throw std::runtime_error("a monster of the crowd is missing from the content");
  body->SetTeam("Monster");
  body->SetScale(table::Thousandths(row.Scale));

  auto* monster = Shortcuts::Factory()->Alloc<CMonster>();
  monster->Bind(body);
  monster->SetUp(row, AroundHero(), kForEver);
  monster->SetPosition(monster->StartPos);
  // In the yardstick all of them chase. Here those at the back would not see the hero, or would freeze.
  monster->SearchPlayerAt = kForEver;
  monster->Play();
  monster->ClearDoings();
  monster->Doing<doing::DMonsterChase>()->Target = hero_.Get();
}

void Crowd::Steer() {
  const float turn = static_cast<float>(frame_) * kRadiansPerFrame;
  driver::Driver::Steer({std::cos(turn), std::sin(turn)});
  hero_->SetMaxHealth(kEndlessHealth);
  hero_->SetFullHP();
  // A fever would slow time down, and so make frames cheaper.
  if (auto* normal = hero_->GetRunning<doing::DNormalState>()) normal->MaxProgress = kEndlessHealth;
}

// What went in the last frame will go in this one too, so it is made up for in advance.
void Crowd::Replenish() {
  const auto missing = [this](int Size::*kind) {
    const int wanted = wanted_.*kind * std::min(frame_, kGatheringFrames) / kGatheringFrames;
    return added_.*kind = std::max(0, wanted - tally_.Live.*kind + lost_.*kind);
  };
  for (int left = missing(&Size::Projectiles); left > 0; --left) {
    const Vec3 heading = engine::Rotated({1, 0, 0}, engine::Random::Float(0, 360));
    hero_->Doing<doing::DProjectile>()->SetUp(kArrow, 1, hero_->GetHitPosition(), heading);
  }
  const auto coin = table::RowEx::GetRowItem(Shortcuts::Rows(), ItemCatetory::Currency, Inventory::kCoin, 1);
  for (int left = missing(&Size::Pickups); left > 0; --left)
    table::RowEx::CreateItem(coin, 1, AroundHero(), Vec3(0), true);
}

void Crowd::Count() {
  for (const auto& made = Shortcuts::Factory()->Made(); sorted_ < made.size(); ++sorted_) {
    core::SceneObject* object = made[sorted_].get();
    if (engine::As<CMonster>(object)) monsters_.push_back(object);
    if (engine::As<controller::CProjectile>(object)) projectiles_.push_back(object);
    if (engine::As<controller::CItem>(object)) pickups_.push_back(object);
  }
  const Size before = std::exchange(tally_.Live, {InUse(monsters_), InUse(projectiles_), InUse(pickups_)});
  for (const auto kind : {&Size::Projectiles, &Size::Pickups})
    lost_.*kind = before.*kind + added_.*kind - tally_.Live.*kind;
}

}  // namespace bench
