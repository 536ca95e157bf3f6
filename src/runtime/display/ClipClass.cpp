/*
 * Keeps a table from class names to factories, filled by constructing `ClipClass` objects, and
 * uses it to make a clip as the class that its data names.
 */
#include "runtime/display/ClipClass.h"

#include "runtime/Runtime.h"
#include "runtime/assets/ClipData.h"

namespace rt {

ClipClass::ClipClass(std::string name, Factory factory) {
  factories().emplace(std::move(name), std::move(factory));
}

// The map is built on the first call, so static objects in other files can register in any order.
std::map<std::string, ClipClass::Factory>& ClipClass::factories() {
  static std::map<std::string, Factory> all;
  return all;
}

std::shared_ptr<Clip> ClipClass::construct(const ClipData& data) {
  // A rehearsal gets plain clips, even where a class is named.
  if (data.className.empty() || Rehearsal::underWay()) return std::make_shared<Clip>(data);
  const auto factory = factories().find(data.className);
  if (factory == factories().end())
    throw AssetError(data.where, "there is no clip class '" + data.className + "'");
  return factory->second(data);
}

}  // namespace rt
