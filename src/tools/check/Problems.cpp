/*
 * Gathers problem lines, folding those with the same picture and cause into a single line that
 * lists its users.
 */
#include "tools/check/Problems.h"

namespace check {

void Problems::Add(std::string line) {
  // "<place>: Art/UI/Bell.svg: <cause>", or the picture alone.
  constexpr std::string_view kPicture = ".svg: ";
  const size_t ending = line.find(kPicture);
  if (ending == std::string::npos) return Lines.push_back(std::move(line));
  const size_t separator = line.rfind(": ", ending);
  const size_t start = separator == std::string::npos ? 0 : separator + 2;
  const std::string picture = line.substr(start);
  // The index is taken before the empty line is added, so it points at that line. Later calls
  // rewrite it in place, so `Lines` must not be reordered or erased from in between.
  const auto [known, isNew] = pictures_.try_emplace(picture, Picture{Lines.size(), {}});
  if (isNew) Lines.emplace_back();
  if (start > 0) known->second.Users.push_back(line.substr(0, separator));
  std::string users;
  for (const std::string& user : known->second.Users) users += fmt::format("{}{}", users.empty() ? "" : "; ", user);
  Lines[known->second.Line] = users.empty() ? picture : fmt::format("{}; used by {}", picture, users);
}

}  // namespace check
