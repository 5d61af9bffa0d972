#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
class Fields;
}

// A part of the saved record. It has its own place in memory, so a wrapper stays good when its list grows, and
// harmless when the part is dropped from the record.
template <class Record>
class Shared {
 public:
  Shared() : Shared(Record{}) {}
  Shared(Record record) : record_(std::make_shared<Record>(std::move(record))) {}

  Record& operator*() const { return *record_; }
  Record* operator->() const { return record_.get(); }
  const std::shared_ptr<Record>& Pointer() const { return record_; }

  void Describe(engine::Fields& f) { record_->Describe(f); }

 private:
  std::shared_ptr<Record> record_;
};

// The first record of a list that matches, or null.
template <class Record, class Matches>
std::shared_ptr<Record> FindRecord(const std::vector<Shared<Record>>& list, Matches matches) {
  const auto found = std::ranges::find_if(list, [&](const Shared<Record>& record) { return matches(*record); });
  return found == list.end() ? nullptr : found->Pointer();
}

// The first record with that id, which is appended when there is none.
template <class Record>
std::shared_ptr<Record> FindOrAddRecord(std::vector<Shared<Record>>& list, int id) {
  if (auto found = FindRecord(list, [id](const Record& record) { return record.Id == id; })) return found;
  return list.emplace_back(Record{.Id = id}).Pointer();
}

// A wrapper for each record of a list that meets the condition.
template <class Wrapper, class Record, class Condition>
std::vector<Wrapper> WrapRecords(const std::vector<Shared<Record>>& list, const Condition& condition) {
  std::vector<Wrapper> matches;
  for (const Shared<Record>& record : list) {
    if (Wrapper wrapper{record.Pointer()}; condition(wrapper)) matches.push_back(std::move(wrapper));
  }
  return matches;
}

// The base of the wrappers: a copyable reference to one record, or to none. The empty wrapper reads as a record of
// defaults and ignores every change.
template <class Record>
class RecordWrapper {
 public:
  RecordWrapper() = default;
  explicit RecordWrapper(std::shared_ptr<Record> record) : record_(std::move(record)) {}

 protected:
  const Record& Read() const {
    static const Record none{};
    return record_ ? *record_ : none;
  }

  std::shared_ptr<Record> record_;
};
