#pragma once

// What Windows makes of a file the launcher hands to its shell: by the name's extension, as the
// shell decides, and for programs by their header, as the system loads them.

#include <string>

namespace pelldrake {

// The extension of a file name, from its last dot, in small letters (".exe"); "" without one.
std::string LowerExtension(const std::string& name);

// A program the shell runs itself: ".exe", ".com", ".bat", ".cmd", ".pif", ".lnk".
bool IsWindowsProgramName(const std::string& name);

// A document that every Windows from XP on opens with a program of its own (a web page, a text,
// a picture, a sound, a video, a help file), so no player is asked which program to use.
bool IsOpenedOutOfTheBox(const std::string& name);

enum class ProgramFormat {
    Windows,      // a 32- or 64-bit Windows program ("PE")
    Windows16,    // a 16-bit Windows program ("NE"), which 64-bit Windows cannot run
    Dos,          // a DOS program, which 64-bit Windows cannot run
    NotAProgram,  // an ".exe" file without a program's header
};

// The format of a program file named name whose first bytes are head (at least the first 64,
// and the 4 bytes that the header's offset at 0x3C points to, where the file has them).
ProgramFormat ClassifyProgram(const std::string& name, const std::string& head);

// How many bytes ClassifyProgram needs to be sure.
inline constexpr std::size_t kProgramHeadBytes = 4096;

}  // namespace pelldrake
