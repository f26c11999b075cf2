#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "testing/scratch_folder.h"
#include "ui/tests/test_platform.h"

namespace pelldrake::ui::testing {

// A compilation folder of one test case, in a temporary folder whose name has blanks and mixed
// case; the process works in it while the object lives, as the launcher is started there.
class Compilation {
public:
    Compilation();
    ~Compilation();
    Compilation(const Compilation&) = delete;
    Compilation& operator=(const Compilation&) = delete;

    const std::filesystem::path& Root() const { return folder.Root(); }

    // Writes Pelldrake.ini with exactly these bytes.
    void WriteIni(const std::string& bytes);
    // Writes a file below the root. Names below the root are UTF-8 on every platform.
    void WriteFile(const std::string& relative, const std::string& bytes);
    // Puts a copy of the stand-in program at relative (e.g. "GAME1/game.exe").
    std::filesystem::path PlaceStandIn(const std::string& relative);

private:
    test_support::ScratchFolder folder;
    std::filesystem::path previousDirectory;
};

// A name no other test process uses (for the instance lock), so cases can run side by side.
std::string UniqueName(const std::string& stem);

// Every start the stand-in at path has recorded, oldest first.
std::vector<StartRecord> ReadStartRecords(const std::filesystem::path& standIn);

// WaitUntil the stand-in at path has recorded count starts; what it recorded by then.
std::vector<StartRecord> WaitForStartRecords(const std::filesystem::path& standIn,
                                             std::size_t count);

// Polls until done says so, for as long as a stalled Wine process may take; false if it never
// does.
bool WaitUntil(const std::function<bool()>& done);

// WaitUntil the file exists.
bool WaitForFile(const std::filesystem::path& path);

// Makes the stand-in at path wait, once started, until Release.
void Hold(const std::filesystem::path& standIn);
void Release(const std::filesystem::path& standIn);
// The file the held stand-in creates once it runs.
std::filesystem::path StartedMarker(const std::filesystem::path& standIn);

}  // namespace pelldrake::ui::testing
