#include "core/start/dosbox_invocation.h"

#include <cstring>

#include "core/files/host_path.h"

namespace pelldrake {

namespace {

bool IsDosNameChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return c != '\0' && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

// The emulator reads each -c command as a line of its startup batch file: a line break would
// start a further command of the INI author's or the folder name's choosing, and other control
// characters are dropped or end the file. A tab survives as it is.
bool FitsOnOneLine(const std::string& command) {
    for (char c : command) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t') {
            return false;
        }
    }
    return true;
}

// The batch file expands %NAME% and %1; doubled, every percent sign stays literal.
std::string DoublePercent(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        result += c;
        if (c == '%') {
            result += '%';
        }
    }
    return result;
}

// The emulator's command parser ends a word at a blank unless the word starts with a double
// quote, in which case it runs to the next double quote; there is no escape, so a path that
// holds a double quote itself cannot be written at all.
std::optional<std::string> QuoteHostPath(const std::string& path) {
    if (path.empty() || path.find('"') != std::string::npos) {
        return std::nullopt;
    }
    return '"' + DoublePercent(path) + '"';
}

// Each command as a -c argument, then the emulator's window options; none where a command does
// not fit on one line.
std::optional<std::vector<std::string>> AsArguments(const std::vector<std::string>& commands) {
    std::vector<std::string> arguments;
    for (const std::string& command : commands) {
        if (!FitsOnOneLine(command)) {
            return std::nullopt;
        }
        arguments.push_back("-c");
        arguments.push_back(command);
    }
    arguments.push_back("-fullscreen");
    arguments.push_back("-noconsole");
    return arguments;
}

}  // namespace

bool IsDosName(const std::string& component) {
    const std::string::size_type dot = component.find('.');
    const std::string name = component.substr(0, dot);
    const std::string extension =
        dot == std::string::npos ? std::string() : component.substr(dot + 1);
    if (name.empty() || name.size() > 8 || extension.size() > 3) {
        return false;
    }
    if (dot != std::string::npos && extension.empty()) {
        return false;
    }
    for (char c : name + extension) {
        if (!IsDosNameChar(c)) {
            return false;  // a second dot lands here too
        }
    }
    return true;
}

std::optional<std::vector<std::string>> ComposeDosBoxArguments(
    const std::string& hostBaseDir, const std::vector<std::string>& gameFolder,
    const std::string& exe, const std::string& cmd) {
    if (hostBaseDir.empty()) {
        return std::nullopt;
    }
    // A folder reachable by its own names is entered with cd below the mounted base, so the game
    // sees the whole compilation as drive C. Any other name would need the emulator's generated
    // short alias, which depends on the order of the directory's entries and cannot be known
    // here; such a folder is mounted as drive C itself.
    bool enterByName = true;
    std::string dosFolder = "\\";
    for (const std::string& component : gameFolder) {
        if (component.empty()) {
            continue;
        }
        if (!IsDosName(component)) {
            enterByName = false;
            break;
        }
        if (dosFolder.size() > 1) {
            dosFolder += '\\';
        }
        dosFolder += component;
    }

    const std::optional<std::string> mountPath =
        QuoteHostPath(enterByName ? hostBaseDir : JoinHostPath(hostBaseDir, gameFolder));
    if (!mountPath) {
        return std::nullopt;
    }

    std::vector<std::string> commands;
    commands.push_back("mount C " + *mountPath);
    commands.push_back("C:");
    if (enterByName) {
        commands.push_back("cd " + DoublePercent(dosFolder));
    }
    commands.push_back(DoublePercent(exe + ' ' + cmd));
    commands.push_back("exit");
    return AsArguments(commands);
}

std::optional<std::vector<std::string>> ComposeDosBoxImageArguments(
    const std::string& hostImage, const std::vector<std::string>& gameFolder,
    const std::string& exe, const std::string& cmd) {
    const std::optional<std::string> imagePath = QuoteHostPath(hostImage);
    if (!imagePath) {
        return std::nullopt;
    }
    // The plain tree's names are what DOS sees on the drive; one that is no DOS name could only
    // be reached by an alias the emulator makes up, and a disc cannot be mounted deeper down as
    // a folder can.
    std::string dosFolder = "\\";
    for (const std::string& component : gameFolder) {
        if (component.empty()) {
            continue;
        }
        if (!IsDosName(component)) {
            return std::nullopt;
        }
        if (dosFolder.size() > 1) {
            dosFolder += '\\';
        }
        dosFolder += component;
    }
    const std::string drive(1, kImageDrive);
    // Mounted as a CD-ROM drive, so that a game that looks for its disc finds it there, with the
    // audio tracks a cue sheet names.
    return AsArguments({"imgmount " + drive + ' ' + *imagePath + " -t iso", drive + ':',
                        "cd " + DoublePercent(dosFolder), DoublePercent(exe + ' ' + cmd), "exit"});
}

}  // namespace pelldrake
