/*
 * Reads a JSON table into the caller's rows and gathers every value that can't be read as a line
 * of text. ReadTable sizes the rows through the sink, reads each member into its field, and only
 * then asks the sink where the row is.
 */
#include "tools/check/TableRead.h"

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"

namespace check {

std::vector<std::string> ReadTable(std::string_view text, const std::string& file, const RowSink& rows) {
  const engine::Json document = engine::ParseJson(text, file);
  const engine::FieldSource list = engine::FieldSource(document, file).Lenient();
  if (list.IsNull()) list.Fail("holds nothing but null");
  rows.Resize(list.Count());
  std::vector<std::string> faults;
  for (size_t i = 0; i < list.Count(); ++i) {
    std::vector<std::string> unread;
    try {
      const engine::FieldSource element = list.At(i);
      const engine::Fields fields = rows.FieldsOf(i);
      // The inner try holds one member, so a bad value leaves the rest of its row to be read.
      for (size_t k = 0, count = element.MemberCount(); k < count; ++k) try {
          const engine::FieldSource member = element.Member(k);
          if (const engine::Fields::Field* field = fields.Find(member.Key(), true))
            field->Is->Read(member, field->Value);
        } catch (const engine::ContentError& error) {
          unread.emplace_back(error.what());
        }
    } catch (const engine::ContentError& error) {
      faults.emplace_back(error.what());  // not a row at all
    }
    // The key is known once the rest of the row is read.
    const std::string index = fmt::format("{}: [{}]", file, i);
    // Swaps the leading file and index, such as "Tables/Monster.json: [0]", for the fuller place;
    // this counts on each message starting with exactly that text.
    for (std::string& fault : unread) faults.push_back(fault.replace(0, index.size(), rows.PlaceOf(i)));
  }
  return faults;
}

}  // namespace check
