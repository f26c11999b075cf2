#pragma once

// How the Linux launcher starts a file that the Windows shell would "open".

#include <string>

namespace pelldrake {

enum class DirectStartKind {
    Missing,         // nothing there to start
    NativeProgram,   // run it, in its folder, with its parameters
    WindowsProgram,  // run it through Wine
    Document,        // open it with the desktop's program for it
};

// What the file system says about the file to start.
struct FileFacts {
    bool exists = false;
    bool isDirectory = false;
    bool executable = false;  // the user may execute it
    std::string head;         // its first bytes, at least four where the file has them
};

// A file whose name the Windows shell runs as a program: ".exe", ".bat" or ".com", any case.
bool HasWindowsProgramExtension(const std::string& file);

// A file the kernel runs by itself: an ELF program or a script with a "#!" line.
bool IsNativeProgramHeader(const std::string& head);

// A DOS or Windows program file ("MZ").
bool IsWindowsProgramHeader(const std::string& head);

DirectStartKind ChooseDirectStart(const std::string& file, const FileFacts& facts);

}  // namespace pelldrake
