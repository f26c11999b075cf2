// The shell's "open" on Linux: a native program runs, a Windows program runs in Wine, anything
// else opens with the desktop's program for it. Where Windows would show its own error, a short
// message says what is missing.
#include <cstdlib>
#include <cstring>

#include "core/host_path.h"
#include "core/shell_words.h"
#include "ui/qt/file_facts_posix.h"
#include "ui/qt/process_posix.h"
#include "ui/qt/program_search.h"

namespace pelldrake::ui::platform {

namespace {

constexpr const char* kCaption = "Pelldrake";

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

void Tell(const std::string& text) {
    ShowMessage(text, kCaption, MessageIcon::Stop);
}

std::optional<std::string> FindOnPath(const char* name) {
    return qt::FirstNativeExecutable(qt::SearchPathCandidates({name}, std::getenv("PATH")));
}

Process Start(const std::string& program, const std::vector<std::string>& arguments,
              const std::string& directory, const std::string& file) {
    qt::StartResult started = qt::StartDetached(program, arguments, directory);
    if (!started.process.IsValid()) {
        Tell(Quoted(file) + " could not be started: " + std::strerror(started.error) + ".");
    }
    return std::move(started.process);
}

}  // namespace

Process ShellOpen(const StartCommand& start) {
    // The INI file names paths the Windows way; here every component is found regardless of
    // case and '\' separates.
    const std::string file = ResolveHostPath(start.file);
    const std::string directory = ResolveHostPath(start.directory);

    const qt::DirectStartKind kind = qt::ChooseDirectStart(file, qt::InspectFile(file));
    switch (kind) {
        case qt::DirectStartKind::Missing:
            Tell(Quoted(file) + " was not found.");
            return Process();

        case qt::DirectStartKind::NativeProgram:
        case qt::DirectStartKind::WindowsProgram: {
            // Split as a shell would split the command line, but run without one: nothing in
            // the INI file is expanded or executed on the way.
            const std::optional<std::vector<std::string>> words = SplitShellWords(start.parameters);
            if (!words) {
                Tell("The parameters " + Quoted(start.parameters) + " of " + Quoted(file) +
                     " cannot be read: a quote is not closed.");
                return Process();
            }
            if (kind == qt::DirectStartKind::NativeProgram) {
                return Start(file, *words, directory, file);
            }
            const std::optional<std::string> wine = FindOnPath("wine");
            if (!wine) {
                Tell(Quoted(file) +
                     " is a Windows program, and Wine was not found. Install the wine package "
                     "to run it.");
                return Process();
            }
            std::vector<std::string> arguments{file};
            arguments.insert(arguments.end(), words->begin(), words->end());
            return Start(*wine, arguments, directory, file);
        }

        case qt::DirectStartKind::Document: {
            const std::optional<std::string> opener = FindOnPath("xdg-open");
            if (!opener) {
                Tell("No program was found to open " + Quoted(file) +
                     ". Install the xdg-utils package.");
                return Process();
            }
            return Start(*opener, {file}, directory, file);
        }
    }
    return Process();
}

}  // namespace pelldrake::ui::platform
