#pragma once

#include "framework/IRowContainer.h"
#include "framework/JsonEx.h"
#include "tables/Enums.h"
#include "tables/RowString.h"

namespace table {

// A plain value; a missing row is the all-zero one.
struct Row : core::IRowObject, core::IJsonObject {};

// One level of one skill, attack body or monster.
struct LevelRow : Row {
  int Id = 0;
  int Level = 0;

  core::RowKey IndexKey() const { return {Id, Level}; }
  void Describe(engine::Fields& f);
};

// Milliseconds as seconds, or per mille as a factor.
constexpr float Thousandths(int value) { return static_cast<float>(value) * 0.001f; }

}  // namespace table
