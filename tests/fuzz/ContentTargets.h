#pragma once

#include "fuzz/Target.h"

namespace fuzz {

// A table file, read as the rows of the table that its kind names ("Skill").
class TableTarget : public Target {
 public:
  std::vector<Input> Seeds() const override;
  std::string Read(const Input& input) override;
};

// A template, or a stage map, built into nodes and cloned, as the scenes load them: the clone runs the components'
// creation. Each input gets a path of its own, as the templates are kept for the run.
class TemplateTarget : public Target {
 public:
  explicit TemplateTarget(bool maps) : maps_(maps) {}
  std::vector<Input> Seeds() const override;
  std::string Read(const Input& input) override;

 private:
  bool maps_;
  int count_ = 0;
};

}  // namespace fuzz
