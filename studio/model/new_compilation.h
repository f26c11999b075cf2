#pragma once

// What a new compilation starts with: the files the studio lays out in an empty folder.

#include <string>
#include <vector>

namespace pelldrake::studio {

struct NewFile {
    std::string path;  // relative to the compilation's folder, '/' between the names
    std::string bytes;
};

// Pelldrake.ini naming the compilation (in UTF-8, written in Windows-1252) and showing no slot,
// and dosbox-0.74/README.txt saying what goes there; the folders Manuals/ and dosbox-0.74/ hold
// them or stand beside them. Empty where the name cannot be written (see SaveCompilation).
std::vector<NewFile> NewCompilationFiles(const std::string& name);

// The folders of a new compilation, made before its files.
std::vector<std::string> NewCompilationFolders();

// The Windows programs a new compilation takes from the folder of the studio's Windows
// programs: the launcher, for the compilation's root.
std::vector<std::string> WindowsProgramsOfACompilation();

}  // namespace pelldrake::studio
