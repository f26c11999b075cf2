/*
 * Checks the order and filtering of candidate paths as plain strings; no folder is looked at.
 */
#include "core/start/program_search.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

using Paths = std::vector<std::string>;

TEST(EmulatorCandidates, CompilationFirstThenEachHostEmulatorAlongThePath) {
    struct Case {
        const char* path;
        Paths expected;
    };
    // The slash at the end of /opt/games/ is dropped before the name is joined on, and the root
    // folder gives /dosbox with a single slash. An empty PATH leaves only the bundled emulator.
    const Case cases[] = {
        {"/usr/bin:/opt/games/",
         {"/c/dosbox-0.74/dosbox", "/usr/bin/dosbox", "/opt/games/dosbox",
          "/usr/bin/dosbox-staging", "/opt/games/dosbox-staging", "/usr/bin/dosbox-x",
          "/opt/games/dosbox-x"}},
        // The current directory is the compilation: empty and relative entries are skipped.
        {":bin:/usr/bin:",
         {"/c/dosbox-0.74/dosbox", "/usr/bin/dosbox", "/usr/bin/dosbox-staging",
          "/usr/bin/dosbox-x"}},
        {"", {"/c/dosbox-0.74/dosbox"}},
        {"/", {"/c/dosbox-0.74/dosbox", "/dosbox", "/dosbox-staging", "/dosbox-x"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmulatorCandidates("/c/dosbox-0.74/dosbox", c.path), c.expected) << c.path;
    }
}

// Null stands for an unset PATH and selects the default folders, unlike an empty string, which
// yields none.
TEST(SearchPathCandidates, UsesTheSystemPathWhenPathIsUnset) {
    EXPECT_EQ(SearchPathCandidates({"wine"}, nullptr),
              (Paths{"/usr/local/bin/wine", "/usr/bin/wine", "/bin/wine"}));
}

}  // namespace
}  // namespace pelldrake
