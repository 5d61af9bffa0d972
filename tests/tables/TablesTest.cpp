/*
 * Feeds the table loaders short JSON texts and checks what the row lookups return, from lenient
 * reading and failed loads to drop rolls and translated labels. Tests that need rows call Load
 * first: it overrides the table's file, runs the loadable with that path and steps one frame,
 * after which RowEx reads through Rows(). A lookup that finds nothing gives a default row instead
 * of failing. The last test changes the process environment too and puts it back when it ends.
 */
#include <map>

#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "framework/FrameworkTest.h"
#include "tables/AllRows.h"
#include "tables/TableLoadable.h"
#include "tables/localisation/UILocalize.h"

namespace table {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TablesTest : public FrameworkTest {
 protected:
  // Loads one table from that text, or from no file at all.
  void Load(const std::string& name, std::optional<std::string> json) {
    engine::Content::Override("Tables/" + name + ".json", std::move(json));
    for (const auto& loadable : page::MakeTableLoadables())
      if (loadable->Path() == "Tables/" + name) {
        loadable->Load();
        Step();
      }
  }
};

TEST_F(TablesTest, RowsAreReadLenientlyAndTheFirstOfAKeyWins) {
  // Field names match in any case, an unknown field such as Extra is passed over, and an enum may
  // be a name or a number: 9 reads as Laser. The row with Id 2 has no Level, so asking for its
  // level 1 finds nothing.
  Load("Skill", R"([{"Id": 1, "level": 1, "COOLTIME": 1500, "SkillType": "StatUp", "Extra": [1], "Icon": "first"},
                    {"Id": 1, "Level": 1, "Icon": "second"}, {"Id": 1, "Level": 2, "SkillType": 9}, {"Id": 2}])");
  const RowSkill skill = RowEx::GetRowSkill(Rows(), 1, 1);
  EXPECT_EQ(skill.Icon, "first");
  EXPECT_EQ(skill.CooltimeSec(), 1.5f);
  EXPECT_TRUE(skill.IsPassive());
  const RowSkill next = RowEx::GetNextLevelRowSkill(Rows(), skill);
  EXPECT_EQ(next.SkillType, SkillType::Laser);
  EXPECT_TRUE(RowEx::GetNextLevelRowSkill(Rows(), next).IsInvalid());
  EXPECT_EQ(RowEx::GetRowSkill(Rows(), 2, 1).Id, 0);
  EXPECT_EQ(RowEx::GetRowMonster(Rows(), 1, 1).Id, 0);
}

TEST_F(TablesTest, AFailedTableIsNamedAndNothingOfItIsKept) {
  // One bad row rejects the whole table: the fifth case starts with a good row 1, and that row
  // must not be found afterwards either.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "no such file"},
      {"null", "null"},
      {"{}", "expected a list"},
      {"[{", "parse error"},
      {R"([{"Id": 1}, {"Id": "one"}])", "[1].Id"},
      {R"([null, {"Id": 1}])", "[0]: expected an object"},
      {R"([{"Id": 1}, 1])", "[1]: expected an object"},
      {R"([[{"Id": 1}]])", "[0]: expected an object"}};
  for (const auto& [json, problem] : cases) {
    Load("Stage", json);
    // The last line is the failure reaching an awaiter that isn't there.
    EXPECT_THAT(TakeErrors(), ElementsAre("Table Load Failed: Tables/Stage", HasSubstr(problem), HasSubstr(problem)));
    EXPECT_FALSE(RowEx::GetRowStage(Rows(), 1).IsValid());
  }
  Load("Stage", R"([{"Id": 1}])");
  // Failed loads leave the table free to load, but after a good one a second load is refused and
  // row 1 stays, though the new list is empty.
  Load("Stage", "[]");
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("loaded already")));
  EXPECT_TRUE(RowEx::GetRowStage(Rows(), 1).IsValid());
}

TEST_F(TablesTest, LearningTimeFallsBackToTheLastRow) {
  EXPECT_FALSE(RowEx::GetRowTime(Rows(), 0).IsValid());
  Load("Time", R"([{"SkillLearnSec": 10}, {"SkillLearnSec": 0}, {"SkillLearnSec": 30}])");
  // Index 1 has a row, but its 0 seconds counts as unset; 7 and -1 lie outside the three rows. All
  // three take the last row's 30.
  for (const auto& [index, seconds] : {std::pair{0, 10}, {1, 30}, {7, 30}, {-1, 30}})
    EXPECT_EQ(RowEx::GetRowTime(Rows(), index).SkillLearnSec, seconds);
}

TEST_F(TablesTest, ADropTableGivesEveryMustEntryAndAtMostOneByChance) {
  Load("ItemDrop", R"([{"Id": 1, "DropType": "Chance", "ItemId": 7, "AmountMin": 1, "AmountMax": 1, "Chance": 0},
    {"Id": 1, "DropType": "Must", "ItemId": 5, "AmountMin": 3, "AmountMax": 3},
    {"Id": 1, "DropType": "Chance", "ItemId": 8, "AmountMin": 1, "AmountMax": 1, "Chance": 5},
    {"Id": 1, "DropType": "Chance", "ItemId": 0, "Chance": 4}])");
  std::map<int, int> drawn;
  const auto roll = RowEx::ItemDrops(Rows(), 1, 1500);
  // The weights 0, 5 and 4 add up to 9 and the draw runs from 0 to 9, ten values: 0 picks item 7,
  // 1 to 5 item 8, and 6 to 9 the entry with ItemId 0, which drops nothing. Over 10000 walks that
  // makes about 1000, 5000 and 4000.
  for (int walk = 0; walk < 10000; ++walk) {
    const std::vector<RowEx::Drop> drops(roll.begin(), roll.end());
    ASSERT_THAT(drops.size(), testing::AnyOf(1u, 2u));
    // The must entry comes first though it is listed second. 1500 scales the amount in
    // thousandths: 3 * 1.5 = 4.5, which becomes 4.
    ASSERT_EQ(drops[0].Amount, 4);
    ++drawn[drops.size() == 2 ? drops[1].Id : 0];
  }
  // The first entry takes the draw of 0, though it has no weight.
  EXPECT_NEAR(drawn[7], 1000, 150);
  EXPECT_NEAR(drawn[8], 5000, 200);
  EXPECT_NEAR(drawn[0], 4000, 200);
}

TEST_F(TablesTest, ADropRollRollsOnEachWalkAndNotBefore) {
  const auto walk = [](const auto& roll) {
    std::vector<int> amounts;
    for (const RowEx::Drop& drop : roll) amounts.push_back(drop.Amount);
    return amounts;
  };
  // Made before its table is there, it reads the table when walked.
  const auto roll = RowEx::ItemDrops(Rows(), 1, 1000);
  Load("ItemDrop", R"([{"Id": 1, "DropType": "Must", "ItemId": 5, "AmountMin": 1, "AmountMax": 1000000},
    {"Id": 1, "DropType": "Must", "ItemId": 6, "AmountMin": 1, "AmountMax": 1000000}])");
  engine::Random::Seed(7);
  // The first number after this seed. If making the roll below drew anything, the next number
  // would differ from it.
  const int unrolled = engine::Random::Int(0, 1'000'000);
  engine::Random::Seed(7);
  RowEx::ItemDrops(Rows(), 1, 1000);
  EXPECT_EQ(engine::Random::Int(0, 1'000'000), unrolled);

  engine::Random::Seed(7);
  const std::vector<int> first = walk(roll);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(walk(roll), first);
  engine::Random::Seed(7);
  EXPECT_EQ(walk(roll), first);
}

TEST_F(TablesTest, LabelsFollowTheLanguage) {
  Load("Text",
       R"([{"Key": "Hi", "Language": 0, "Text": "Hi\\nthere"}, {"Key": "Hi", "Language": "KR", "Text": "안녕"}])");
  auto* label = engine::Node::Create("Label")->Add<engine::Label>();
  EXPECT_EQ(ui::UILocalizeEx::Localize(label, "Hi"), "Hi\nthere");
  RowText::SetLanguage(Language::KR);
  // A language already chosen is kept; the default applies only when none is stored. The label
  // follows without another Localize.
  RowText::SetDefaultLanguage();
  EXPECT_EQ(label->Text(), "안녕");
  RowText::SetLanguage(Language::JP);
  EXPECT_EQ(label->Text(), "???Hi???");
  engine::Preferences::SetInt("Language", 99);
  EXPECT_EQ(RowText::GetLanguage(), Language::US);
}

TEST_F(TablesTest, ANewPlayerGetsTheDesktopsLanguage) {
  // The desktop is only what these variables say; the rest of the process's environment is put back after.
  struct Desktop {
    std::map<std::string, std::optional<std::string>> Was;
    void Set(const char* name, const char* value) {
      if (!Was.contains(name))
        Was[name] = std::getenv(name) ? std::optional<std::string>{std::getenv(name)} : std::nullopt;
      value ? setenv(name, value, true) : unsetenv(name);
    }
    ~Desktop() {
      // Set finds each name in Was already, so it adds nothing to the map during this loop.
      for (const auto& [name, value] : Was) Set(name.c_str(), value ? value->c_str() : nullptr);
    }
  } desktop;
  const struct {
    const char* Lang;
    const char* LanguageList;
    Language Expected;
  } cases[] = {
      {"ko_KR.UTF-8", nullptr, Language::KR}, {nullptr, "ja:en", Language::JP}, {"de_DE.UTF-8", nullptr, Language::US},
      {"C", nullptr, Language::US},           {nullptr, nullptr, Language::US},
  };
  for (const auto& [lang, languageList, expected] : cases) {
    desktop.Set("LANG", lang);
    desktop.Set("LANGUAGE", languageList);
    // Without this, the language stored by the case before would be kept.
    engine::Preferences::DeleteAll();
    RowText::SetDefaultLanguage();
    EXPECT_EQ(RowText::GetLanguage(), expected) << (lang ? lang : "-") << " " << (languageList ? languageList : "-");
  }
  // A stand-in for the desktop goes before its variables.
  engine::Device::OverrideSystemLanguage("ko");
  // The last case left both variables unset, so Korean can only come from the override.
  engine::Preferences::DeleteAll();
  RowText::SetDefaultLanguage();
  EXPECT_EQ(RowText::GetLanguage(), Language::KR);
}

}  // namespace
}  // namespace table
