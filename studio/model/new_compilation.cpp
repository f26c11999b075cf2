#include "studio/model/new_compilation.h"

#include "studio/model/compilation.h"

namespace pelldrake::studio {

namespace {

// For the publisher who opens the folder on Windows, where the emulator is not ours to ship: its
// licence comes with it.
constexpr const char* kDosBoxReadme =
    "DOSBox 0.74\r\n"
    "===========\r\n"
    "\r\n"
    "Put DOSBox 0.74 for Windows into this folder: dosbox.exe, the files it needs and its\r\n"
    "licence, DosBoxEULA.txt. They come from the DOSBox project (www.dosbox.com), its release\r\n"
    "0.74 for Windows, whose installer puts them into its folder: copy that folder's files "
    "here.\r\n"
    "\r\n"
    "The launcher starts \"dosbox-0.74\\dosbox.exe\" for every game marked \"dosbox\" in\r\n"
    "Pelldrake.ini. On Linux it uses the system's DOSBox instead.\r\n";

}  // namespace

std::vector<NewFile> NewCompilationFiles(const std::string& name) {
    Compilation compilation;
    compilation.name = name;
    const SavedFile ini = SaveCompilation("", compilation);
    if (!ini.refusals.empty()) {
        return {};
    }
    return {NewFile{"Pelldrake.ini", ini.bytes}, NewFile{"dosbox-0.74/README.txt", kDosBoxReadme}};
}

std::vector<std::string> NewCompilationFolders() {
    return {"Manuals", "dosbox-0.74"};
}

std::vector<std::string> WindowsProgramsOfACompilation() {
    return {"Pelldrake.exe"};
}

}  // namespace pelldrake::studio
