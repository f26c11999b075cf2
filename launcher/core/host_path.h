#pragma once

#include <string>
#include <vector>

namespace pelldrake {

// The host path that a path composed the Windows way names: '\' and '/' both separate, empty
// components vanish, and each component is found regardless of ASCII case. Components that
// cannot be found, and all after them, stay as written. A relative path stays relative; one
// without any component is "." (or "/" when it starts with a separator).
std::string ResolveHostPath(const std::string& composed);

// The components of folder, a path below base composed the Windows way, as they are spelled on
// the host (found as ResolveHostPath finds them); none for an empty folder.
std::vector<std::string> ResolveFolderBelow(const std::string& base, const std::string& folder);

}  // namespace pelldrake
