/*
 * Looks up icons by name and materials by share of health, straight from the content and without
 * launching a game.
 */
#include "engine/base/Content.h"
#include "game/services/Icons.h"
#include "game/services/Materials.h"
#include "support/EngineTest.h"

namespace {

using CatalogueTest = EngineTest;

TEST_F(CatalogueTest, IconsGoByExactNameAndMaterialsByHealthBand) {
  EXPECT_EQ(Icons::Get().GetSprite("Apple").Path(), "Art/Icons/Apple");
  EXPECT_FALSE(Icons::Get().GetSprite("apple"));

  const Materials& materials = Materials::Get();
  EXPECT_EQ(&materials.GetDefault(0.76f), &materials.Default);
  // A limit belongs to the band below it: 0.76 is still Default, while exactly 0.75 is already
  // HP_Middle.
  EXPECT_EQ(&materials.GetDefault(0.75f), &materials.HP_Middle);
  EXPECT_EQ(&materials.GetDefault(0.5f), &materials.HP_Low);
  EXPECT_EQ(&materials.GetDefault(0.25f), &materials.HP_Deadly);
}

TEST_F(CatalogueTest, AMissingCatalogueIsReportedOnceAndIsEmpty) {
  engine::Content::Override("Catalogues/Icons.json", std::nullopt);
  // The first lookup gives nothing, so || runs the second as well; two lookups must leave a single
  // error.
  EXPECT_FALSE(Icons::Get().GetSprite("Apple") || Icons::Get().GetSprite("Pie"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Catalogues/Icons")));
}

}  // namespace
