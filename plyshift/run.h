#pragma once

#include <cstddef>

#include "plyshift/plyshift.h"
#include "plyshift/transform.h"

namespace plyshift {

// Runs the tool on its command line (argv[0] is the program) and returns how it ended.
Status Run(int argc, const char* const* argv, std::size_t blockSize = kDefaultBlockSize);

}  // namespace plyshift
