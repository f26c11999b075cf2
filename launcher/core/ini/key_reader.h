#pragma once

#include <functional>
#include <string>

namespace pelldrake {

// Reads the value of a key of the launcher's section.
using KeyReader = std::function<std::string(const std::string& key)>;

}  // namespace pelldrake
