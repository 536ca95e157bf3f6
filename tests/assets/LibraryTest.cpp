#include <gmock/gmock.h>

#include "harness/Workshop.h"
#include "runtime/assets/Audit.h"

namespace {

TEST(ShippedAssets, EveryDrawingClipAndPuppetLoads) {
  for (const std::string& mistake : rt::auditLibrary(harness::sharedLibrary())) ADD_FAILURE() << mistake;
}

}  // namespace
