#include "core/start/direct_start_kind.h"

#include "core/text/ascii_case.h"

namespace pelldrake {

namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool HasWindowsProgramExtension(const std::string& file) {
    const std::string name = LowerAscii(file.substr(file.find_last_of('/') + 1));
    return EndsWith(name, ".exe") || EndsWith(name, ".bat") || EndsWith(name, ".com");
}

bool IsNativeProgramHeader(const std::string& head) {
    return head.rfind(
               "\x7F"
               "ELF",
               0) == 0 ||
           head.rfind("#!", 0) == 0;
}

bool IsWindowsProgramHeader(const std::string& head) {
    return head.rfind("MZ", 0) == 0;
}

DirectStartKind ChooseDirectStart(const std::string& file, const FileFacts& facts) {
    if (!facts.exists) {
        return DirectStartKind::Missing;
    }
    // An empty exe names the game's folder itself, which the shell shows in the file manager.
    if (facts.isDirectory) {
        return DirectStartKind::Document;
    }
    // Only a file the kernel can run is run: files copied from a Windows medium often carry the
    // execute bit whatever they hold, and a manual must open in its viewer, not fail to run.
    if (facts.executable && IsNativeProgramHeader(facts.head)) {
        return DirectStartKind::NativeProgram;
    }
    if (HasWindowsProgramExtension(file)) {
        return DirectStartKind::WindowsProgram;
    }
    return DirectStartKind::Document;
}

}  // namespace pelldrake
