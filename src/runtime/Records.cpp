/*
 * Loads a JSON object of text lists when a record is opened and writes all of it back on `flush`.
 * Reads and changes in between touch only memory, so what is not flushed is lost with the record.
 */
#include "runtime/Records.h"

#include <nlohmann/json.hpp>

#include "runtime/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/core/Strings.h"
#include "runtime/host/Files.h"

namespace rt {

Record::Record(const std::string& name) : Record(Runtime::current().host().files, name) {}

Record::Record(Files& files, const std::string& name)
    : files_(files), path_(files.storageFolder() + "/" + name + ".json") {
  const auto content = files_.read(path_);
  if (!content) return;
  try {
    // Text that does not parse, or has another shape, throws before the assignment, so the members
    // stay empty.
    members_ = nlohmann::json::parse(*content).get<Members>();
  } catch (const nlohmann::json::exception& error) {
    log(path_ + " is damaged: " + error.what());
  }
}

std::optional<std::string> Record::text(const std::string& member) const {
  const auto texts = list(member);
  // A single text is stored as a list of one, so a member that holds two texts or an empty list
  // gives nothing here.
  return texts.size() == 1 ? std::optional(texts.front()) : std::nullopt;
}

std::optional<int> Record::integer(const std::string& member) const {
  return toInt(text(member).value_or(""));
}

std::vector<std::string> Record::list(const std::string& member) const {
  const auto found = members_.find(member);
  return found == members_.end() ? std::vector<std::string>() : found->second;
}

bool Record::flush() {
  try {
    // Some texts come from the network and need not be UTF-8.
    const auto badBytes = nlohmann::json::error_handler_t::replace;
    // By default `dump` would throw a `type_error` on such bytes, which is no `std::runtime_error`
    // and would get past the catch below.
    files_.replace(path_, nlohmann::json(members_).dump(-1, ' ', false, badBytes) + "\n");
    return true;
  } catch (const std::runtime_error& error) {
    log(error.what());
    return false;
  }
}

}  // namespace rt
