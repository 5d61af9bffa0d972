/*
 * Makes a reader from its name, and cuts a complaint down to the words that similar complaints
 * share.
 */
#include "fuzz/Target.h"

#include <algorithm>
#include <cctype>

#include "fuzz/ContentTargets.h"
#include "fuzz/PreferencesTarget.h"
#include "fuzz/RecordTarget.h"

namespace fuzz {

std::unique_ptr<Target> MakeTarget(std::string_view name) {
  if (name == "preferences") return std::make_unique<PreferencesTarget>();
  if (name == "record") return std::make_unique<RecordTarget>();
  if (name == "table") return std::make_unique<TableTarget>();
  if (name == "template") return std::make_unique<TemplateTarget>(false);
  if (name == "map") return std::make_unique<TemplateTarget>(true);
  return nullptr;
}

std::string Gist(std::string_view complaint) {
  std::string gist;
  bool quoted = false;
  // A parser's complaint goes on with the bytes that it read last.
  complaint = complaint.substr(0, std::min(complaint.find("; last read"), size_t{160}));
  for (const char c : complaint) {
    // The state flips before the test below, so an opening quote is dropped with the name and the
    // closing one stays: 'no "Id" at 12' becomes 'no " at '.
    if (c == '"') quoted = !quoted;
    if (!quoted && !std::isdigit(static_cast<unsigned char>(c))) gist += c;
  }
  return gist;
}

}  // namespace fuzz
