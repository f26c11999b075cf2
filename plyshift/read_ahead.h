#pragma once

#include <cstdio>

#include "plyshift/block_filler.h"

namespace plyshift {

// Whether filling the next blocks on a second thread while one is written pays here: where the
// build has threads and the program may run on more than one processor.
bool ReadAheadPays();

// Writes the blocks filler fills to output, as WriteInTurn does, but with the next blocks
// filled meanwhile on a second thread where the build has threads; returns the status of the
// first fault.
Status WriteWithReadAhead(BlockFiller& filler, std::FILE* output);

}  // namespace plyshift
