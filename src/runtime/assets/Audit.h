#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace rt {

class Clip;
class Library;

/// Each begins with its file and line.
using Mistakes = std::set<std::string>;

/// Loads every drawing, clip and puppet of the files whose path holds `pathPart`.
Mistakes auditLibrary(Library& library, std::string_view pathPart = {});

/// Checks the cues of every clip that is inside `root` or could come to be: that each `call` has a clip to
/// answer it, that `soundExists` for each `sound`, and that each callback that a clip answers is called.
Mistakes auditCues(Clip& root, const std::function<bool(std::string_view)>& soundExists);

}  // namespace rt
