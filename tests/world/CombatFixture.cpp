/*
 * Builds the small game that the fixture's tests play in. The constructor swaps the combat tables
 * for short ones before anything runs, so a test can still replace a table of its own ahead of
 * Start. Start plays a record with the chosen skills, and Spawn then takes a monster and its body
 * straight from the pools, with no spawner involved.
 */
#include "world/CombatFixture.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/pools/AssetFactory.h"
#include "world/hero/DPlayerState.h"

CombatFixture::CombatFixture() {
  UseArena();
  // Rows 50 to 55 are dealt by hand in tests, while the low ids pair with skills of the same id.
  // The 2000000000 of row 55 still fits a 32-bit int, but a multiplier of 2 already passes its
  // limit.
  Replace("Tables/Hit.json", R"([
    {"Id": 50, "Level": 1, "Damage": 10, "FeverUp": 30}, {"Id": 51, "Level": 1, "Damage": 10, "Force": 8000},
    {"Id": 52, "Level": 1, "Damage": 10, "Force": 8000, "Stun": 1000}, {"Id": 53, "Level": 1, "Damage": 10, "Slow": 9000},
    {"Id": 54, "Level": 1, "Damage": 10, "Slow": 500}, {"Id": 55, "Level": 1, "Damage": 2000000000, "Force": 8000},
    {"Id": 3, "Level": 1, "Damage": 1}, {"Id": 4, "Level": 1, "Damage": 1}, {"Id": 4, "Level": 2, "Damage": 100},
    {"Id": 6, "Level": 1, "Damage": 2}, {"Id": 7, "Level": 1, "Damage": 3}, {"Id": 9, "Level": 1, "Damage": 1}])");
  Replace("Tables/Skill.json", R"([
    {"Id": 1, "Level": 1, "SkillType": "Hit", "Cooltime": 1000}, {"Id": 3, "Level": 1, "SkillType": "Emit", "Cooltime": 1000},
    {"Id": 4, "Level": 1, "SkillType": "Emit", "Cooltime": 1000}, {"Id": 4, "Level": 2, "SkillType": "Emit", "Cooltime": 1000},
    {"Id": 5, "Level": 1, "SkillType": "StatUp"}, {"Id": 5, "Level": 2, "SkillType": "StatUp"},
    {"Id": 6, "Level": 1, "SkillType": "AttachHit"}, {"Id": 7, "Level": 1, "SkillType": "AttachHit"},
    {"Id": 8, "Level": 1, "SkillType": "Lucky"}, {"Id": 9, "Level": 1, "SkillType": "Emit", "Cooltime": 1000, "Fever": true},
    {"Id": 10, "Level": 1, "SkillType": "Lucky", "Fever": true}])");
  // Ends with the brace that closes the row, so the lines below open an object and leave its end
  // to this piece.
  const std::string strike =
      R"("Repeat": 1, "Direction": "Near", "EmitType": "Hit", "EmitEffect": "Actors/Effect/Fx_HitSpark"})";
  Replace("Tables/Emit.json", R"([{"Id": 3, "Level": 1, )" + strike + R"(, {"Id": 4, "Level": 1, )" + strike +
                                  R"(, {"Id": 4, "Level": 2, )" + strike + R"(, {"Id": 9, "Level": 1, )" + strike +
                                  R"(, {"Id": 50, "Level": 1, )" + strike + "]");
  Replace("Tables/StatUp.json", R"([{"Id": 5, "Level": 1, "StatType": "AttackPower", "Value": 500},
    {"Id": 5, "Level": 2, "StatType": "AttackPower", "Value": 800}, {"Id": 50, "Level": 1, "StatType": "MoveSpeed", "Value": 500}])");

  std::string stats;
  // Makes six rows, a normal and a fever one for each costume level. The two differ in the flag
  // and in AttackPower, so reading 1000 or 2000 tells a test which one the hero has.
  for (const auto* key : {R"("Id": 1001, "Level": 1, "Health": 100)", R"("Id": 1001, "Level": 2, "Health": 120)",
                          R"("Id": 1002, "Level": 1, "Health": 100)"})
    for (const auto* mode : {R"("AttackPower": 1000)", R"("AttackPower": 2000, "Fever": true)"})
      stats += std::string(stats.empty() ? "[{" : ", {") + key + ", " + mode + R"(, "AttackRange": 3000,
        "AttackSpeed": 1000, "MoveSpeed": 3000, "Lucky": 1000, "FeverSkillId": 9, "FeverSkillLevel": 1,
        "FeverDuration": 3000, "FeverMaxGuage": 100, "FeverUpDamaged": 5})";
  Replace("Tables/CostumeStat.json", stats + "]");
}

void CombatFixture::Start(std::initializer_list<int> skills) {
  User user = driver::SettledRecord();
  for (const int id : skills) Inventory{user}.LearnSkill(id, 1);
  Play(user);
  StepSeconds(2.1f);
}

controller::CMonster* CombatFixture::Spawn(engine::Vec2 at, const std::string& attacks, table::RowMonster row) {
  // The attacks sit in a parent template, so the caller's whole object can be spliced in without
  // merging the Model child into it.
  Replace("Armed.json", R"({"Extends": "Actors/Monster/Base", "Children": )" + attacks + "}");
  Replace("Dummy.json", R"({"Extends": "Armed", "Children": {"Model": {"Extends": "Models/Skeleton"}}})");
  // Overrides whatever health and attack the caller's row held; the row is a copy, so the caller's
  // own stays as it was.
  row.Health = row.Attack = 1000;
  core::Factory& pool = *FrameworkEx::Factory();
  controller::CMonster* monster = row.Boss ? pool.Alloc<controller::CBoss>() : pool.Alloc<controller::CMonster>();
  auto* body = FrameworkEx::AssetFactory()->Alloc<actor::AMonster>("Dummy");
  body->SetTeam("Monster");
  body->SetScale(1);
  monster->Bind(body);
  monster->SetUp(row, {at, 0}, 5)->SetPosition({at, 0});
  monster->Play();
  // A monster whose shape is still off could not be touched yet. The wait steps the whole game, so
  // monsters spawned earlier live through it too.
  StepUntil([body] { return body->Shape->IsEnabled() && body->Model->IsIdle(); }, 2);
  return monster;
}

float CombatFixture::Zoom() { return Camera().GetCamera()->Size; }

// Works while the hero is in its normal state, since the progress goes through that running doing.
// The amount is far beyond the gauge's 100.
void CombatFixture::FillFeverGauge() { Hero().GetRunning<doing::DNormalState>()->AddProgress(99999999); }
