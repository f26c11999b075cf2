#include "core/start/start_plan.h"

#include "core/start/direct_start_kind.h"
#include "core/start/dosbox_invocation.h"
#include "core/files/host_path.h"
#include "core/start/program_search.h"
#include "core/text/ascii_case.h"
#include "core/text/shell_words.h"
#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {

// A DOSBox for Linux in the compilation's emulator folder.
const std::string kNativeEmulator = std::string(kDosBoxFolder) + "\\dosbox";

// A path as a message shows it; its components may be in either encoding.
std::string Quoted(const std::string& path) {
    return "\"" + HostPathText(path) + "\"";
}

HostStartPlan Problem(const std::string& text) {
    return HostStartPlan{std::nullopt, text};
}

HostStartPlan Run(const std::string& file, const std::string& program,
                  std::vector<std::string> arguments, const std::string& directory,
                  std::string helperFailure = std::string()) {
    return HostStartPlan{
        HostStart{file, program, std::move(arguments), directory, std::move(helperFailure)},
        std::string()};
}

// The kinds of file a desktop may lack a program for, by extension, and the program a user
// would install for each.
struct OpenedKind {
    const char* extensions[5];
    const char* kind;
    const char* program;
};
constexpr OpenedKind kOpenedKinds[] = {
    {{".html", ".htm", ".xhtml"}, "web pages", "a web browser"},
    {{".pdf"}, "PDF documents", "a PDF viewer"},
    {{".txt", ".nfo", ".diz"}, "text files", "a text editor"},
    {{".jpg", ".jpeg", ".png", ".gif", ".bmp"}, "pictures", "an image viewer"},
    {{".doc", ".docx", ".odt", ".rtf"}, "word processor documents", "a word processor"},
};

// What the desktop's opener lacks when it ends with a failure at once: a program for the file's
// kind (or, for a folder, a file manager).
std::string OpenerFailure(const std::string& file, bool folder) {
    std::string kind;
    std::string program;
    if (folder) {
        kind = "folders";
        program = "a file manager";
    } else {
        const std::string name = HostPathText(file.substr(file.rfind('/') + 1));
        const std::string::size_type dot = name.rfind('.');
        const std::string extension = dot == std::string::npos ? "" : LowerAscii(name.substr(dot));
        for (const OpenedKind& opened : kOpenedKinds) {
            for (const char* known : opened.extensions) {
                if (known != nullptr && extension == known) {
                    kind = opened.kind;
                    program = opened.program;
                }
            }
        }
        if (kind.empty()) {
            kind = extension.empty() ? "files without an extension" : "\"" + extension + "\" files";
        }
    }
    return Quoted(file) + " could not be opened: no program on this computer opens " + kind +
           ". Install one" + (program.empty() ? "" : ", such as " + program) + ".";
}

std::optional<std::string> FindOnPath(const HostFiles& files, const char* name,
                                      const char* pathVariable) {
    return FirstNativeExecutable(files, SearchPathCandidates({name}, pathVariable));
}

}  // namespace

HostStartPlan PlanShellOpen(const HostFiles& files, const StartCommand& start,
                            const char* pathVariable) {
    // The INI file names paths the Windows way; here every component is found regardless of
    // case and '\' separates.
    const std::string file = ResolveHostPath(files, start.file);
    const std::string directory = ResolveHostPath(files, start.directory);

    const DirectStartKind kind = ChooseDirectStart(file, InspectFile(files, file));
    switch (kind) {
        case DirectStartKind::Missing:
            return Problem(Quoted(file) + " was not found.");

        case DirectStartKind::NativeProgram:
        case DirectStartKind::WindowsProgram: {
            // Split as a shell would split the command line, but run without one: nothing in
            // the INI file is expanded or executed on the way. Programs here, Wine included, take
            // their arguments in UTF-8, where Windows hands on the INI file's code page.
            const std::string parameters = DisplayText(start.parameters);
            const std::optional<std::vector<std::string>> words = SplitShellWords(parameters);
            if (!words) {
                return Problem("The parameters \"" + parameters + "\" of " + Quoted(file) +
                               " cannot be read: a quote is not closed.");
            }
            if (kind == DirectStartKind::NativeProgram) {
                return Run(file, file, *words, directory);
            }
            const std::optional<std::string> wine = FindOnPath(files, "wine", pathVariable);
            if (!wine) {
                return Problem(Quoted(file) +
                               " is a Windows program, and Wine was not found. Install the wine "
                               "package to run it.");
            }
            std::vector<std::string> arguments{file};
            arguments.insert(arguments.end(), words->begin(), words->end());
            return Run(file, *wine, arguments, directory,
                       "Wine could not run " + Quoted(file) +
                           ": it ended at once. Check that Wine is set up, for instance by "
                           "running winecfg once.");
        }

        case DirectStartKind::Document: {
            const std::optional<std::string> opener = FindOnPath(files, "xdg-open", pathVariable);
            if (!opener) {
                return Problem("No program was found to open " + Quoted(file) +
                               ". Install the xdg-utils package.");
            }
            return Run(file, *opener, {file}, directory,
                       OpenerFailure(file, files.Kind(file) == EntryKind::Folder));
        }
    }
    return Problem(Quoted(file) + " cannot be started.");
}

HostStartPlan PlanDosBoxStart(const HostFiles& files, const DosBoxStart& start,
                              const char* pathVariable) {
    // A DOSBox for Linux put into the compilation's emulator folder comes first, as the
    // compilation's own emulator does on Windows; the Windows dosbox.exe there is no use here.
    const std::string bundled =
        JoinHostPath(start.baseDir, ResolveFolderBelow(files, start.baseDir, kNativeEmulator));
    const std::optional<std::string> emulator =
        FirstNativeExecutable(files, EmulatorCandidates(bundled, pathVariable));
    if (!emulator) {
        return Problem(
            "DOSBox was not found. Install the dosbox package or put a DOSBox for Linux into "
            "dosbox-0.74.");
    }

    const std::optional<std::vector<std::string>> arguments = ComposeDosBoxArguments(
        start.baseDir, ResolveFolderBelow(files, start.baseDir, start.path), start.exe, start.cmd);
    if (!arguments) {
        return Problem(
            "The game cannot be started in DOSBox: its folder or command holds characters that "
            "DOSBox cannot take.");
    }

    // The emulator runs in the compilation's emulator folder, as on Windows, so that a
    // dosbox.conf the compilation keeps there applies; the arguments need no working
    // directory of their own.
    const std::string emulatorFolder =
        JoinHostPath(start.baseDir, ResolveFolderBelow(files, start.baseDir, kDosBoxFolder));
    return Run(*emulator, *emulator, *arguments,
               files.Kind(emulatorFolder) == EntryKind::Folder ? emulatorFolder : start.baseDir);
}

HostStartPlan PlanGameStart(const HostFiles& files, const GameEntry& entry,
                            const std::string& baseDir, const char* pathVariable) {
    if (IsDosBoxStart(entry.prog)) {
        return PlanDosBoxStart(files, DosBoxStart{baseDir, baseDir, entry.path, entry.exe, entry.cmd},
                               pathVariable);
    }
    return PlanShellOpen(files, ComposeDirectStart(entry.path, entry.exe, baseDir, entry.cmd),
                         pathVariable);
}

}  // namespace pelldrake
