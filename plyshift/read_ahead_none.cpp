#include "plyshift/read_ahead.h"

// Builds without threads (the Windows programs, which stay plain single-threaded programs)
// fill and write their blocks in turn.
namespace plyshift {

bool ReadAheadPays() {
    return false;
}

Status WriteWithReadAhead(BlockFiller& filler, std::FILE* output) {
    return WriteInTurn(filler, output);
}

}  // namespace plyshift
