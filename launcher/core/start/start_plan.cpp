#include "core/start/start_plan.h"

#include "core/files/host_path.h"
#include "core/start/direct_start_kind.h"
#include "core/start/dosbox_invocation.h"
#include "core/start/program_search.h"
#include "core/text/ascii_case.h"
#include "core/text/shell_words.h"
#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {

// A DOSBox for Linux in the compilation's emulator folder.
const std::string kNativeEmulator = std::string(kDosBoxFolder) + "\\dosbox";

using Kind = StartProblem::Kind;
using Opened = StartProblem::Opened;

HostStartPlan Problem(StartProblem cause) {
    std::string text = StartProblemText(cause);
    return HostStartPlan{std::nullopt, std::move(text), std::move(cause)};
}

// A problem, about path where one is given, named as a message shows it: its components may be
// in either encoding.
StartProblem About(Kind kind, const std::string& path = std::string()) {
    StartProblem problem;
    problem.kind = kind;
    problem.file = HostPathText(path);
    return problem;
}

HostStartPlan Run(const std::string& file, const std::string& program,
                  std::vector<std::string> arguments, const std::string& directory,
                  StartProblem helperCause = StartProblem()) {
    std::string helperFailure =
        helperCause.kind == Kind::None ? std::string() : StartProblemText(helperCause);
    return HostStartPlan{HostStart{file, program, std::move(arguments), directory,
                                   std::move(helperFailure), std::move(helperCause)},
                         std::string(), StartProblem()};
}

// The kinds of file a desktop may lack a program for, by extension.
struct OpenedKind {
    const char* extensions[5];
    Opened opened;
};
constexpr OpenedKind kOpenedKinds[] = {
    {{".html", ".htm", ".xhtml"}, Opened::WebPages},
    {{".pdf"}, Opened::PdfDocuments},
    {{".txt", ".nfo", ".diz"}, Opened::TextFiles},
    {{".jpg", ".jpeg", ".png", ".gif", ".bmp"}, Opened::Pictures},
    {{".doc", ".docx", ".odt", ".rtf"}, Opened::WordProcessorDocuments},
};

// What the desktop's opener lacks when it ends with a failure at once: a program for the file's
// kind (or, for a folder, a file manager).
StartProblem OpenerFailure(const std::string& file, bool folder) {
    StartProblem problem = About(Kind::NothingOpens, file);
    if (folder) {
        problem.opened = Opened::Folders;
        return problem;
    }
    const std::string name = HostPathText(file.substr(file.rfind('/') + 1));
    const std::string::size_type dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : LowerAscii(name.substr(dot));
    problem.opened = extension.empty() ? Opened::NoExtension : Opened::OtherExtension;
    for (const OpenedKind& opened : kOpenedKinds) {
        for (const char* known : opened.extensions) {
            if (known != nullptr && extension == known) {
                problem.opened = opened.opened;
            }
        }
    }
    if (problem.opened == Opened::OtherExtension) {
        problem.extension = extension;
    }
    return problem;
}

// What each kind of file is called, and the program a user would install for it.
struct OpenedWords {
    const char* kind;
    const char* program;
};
OpenedWords WordsFor(const StartProblem& problem) {
    switch (problem.opened) {
        case Opened::Folders:
            return {"folders", "a file manager"};
        case Opened::WebPages:
            return {"web pages", "a web browser"};
        case Opened::PdfDocuments:
            return {"PDF documents", "a PDF viewer"};
        case Opened::TextFiles:
            return {"text files", "a text editor"};
        case Opened::Pictures:
            return {"pictures", "an image viewer"};
        case Opened::WordProcessorDocuments:
            return {"word processor documents", "a word processor"};
        case Opened::NoExtension:
            return {"files without an extension", nullptr};
        case Opened::OtherExtension:
            break;
    }
    return {nullptr, nullptr};
}

std::optional<std::string> FindOnPath(const HostFiles& files, const char* name,
                                      const char* pathVariable) {
    return FirstNativeExecutable(files, SearchPathCandidates({name}, pathVariable));
}

// A DOSBox of the host and how it is run.
struct FoundEmulator {
    enum class Way { Native, Flatpak, Snap };
    Way way = Way::Native;
    std::string file;  // the emulator: its program, or the launcher Flatpak exported for it
    std::string flatpak;
    std::string flatpakId;
};

std::optional<FoundEmulator> FindEmulator(const HostFiles& files, const std::string& bundled,
                                          const char* pathVariable, const UserFolders& user) {
    using Way = FoundEmulator::Way;
    if (const std::optional<std::string> native =
            FirstNativeExecutable(files, EmulatorCandidates(bundled, pathVariable))) {
        return FoundEmulator{Way::Native, *native, "", ""};
    }
    // An exported launcher is only a script around "flatpak run": flatpak itself is started,
    // so that the emulator can be given the folders it needs.
    if (const std::optional<std::string> flatpak = FindOnPath(files, "flatpak", pathVariable)) {
        for (const char* id : kFlatpakEmulatorIds) {
            for (const std::string& exported : FlatpakExportCandidates(id, user.home)) {
                if (files.IsExecutable(exported)) {
                    return FoundEmulator{Way::Flatpak, exported, *flatpak, id};
                }
            }
        }
    }
    if (files.IsExecutable(kSnapEmulator)) {
        return FoundEmulator{Way::Snap, kSnapEmulator, "", ""};
    }
    return std::nullopt;
}

}  // namespace

std::string StartProblemText(const StartProblem& problem) {
    const std::string file = "\"" + problem.file + "\"";
    switch (problem.kind) {
        case Kind::None:
            break;
        case Kind::FileMissing:
            return file + " was not found.";
        case Kind::UnreadableParameters:
            return "The parameters \"" + problem.parameters + "\" of " + file +
                   " cannot be read: a quote is not closed.";
        case Kind::NoWine:
            return file +
                   " is a Windows program, and Wine was not found. Install the wine package to "
                   "run it.";
        case Kind::NoOpener:
            return "No program was found to open " + file + ". Install the xdg-utils package.";
        case Kind::NoDosBox:
            return "DOSBox was not found. Install the dosbox package of your distribution, or "
                   "DOSBox from Flatpak (flatpak install flathub io.github.dosbox-staging), or "
                   "the Snap dosbox-x (snap install dosbox-x), or put a DOSBox for Linux into "
                   "dosbox-0.74.";
        case Kind::DosBoxCannotTake:
            return "The game cannot be started in DOSBox: its folder or command holds characters "
                   "that DOSBox cannot take.";
        case Kind::SnapCannotSee:
            return "DOSBox from the Snap ended at once: it may not see " + file +
                   ". A Snap sees no hidden folder in your home folder and nothing outside it "
                   "unless allowed with \"snap connect dosbox-x:removable-media\". Move the "
                   "compilation to a visible folder of your home folder, or install another "
                   "DOSBox.";
        case Kind::CannotStart:
            return file + " cannot be started.";
        case Kind::WineFailed:
            return "Wine could not run " + file +
                   ": it ended at once. Check that Wine is set up, for instance by running "
                   "winecfg once.";
        case Kind::NothingOpens: {
            const OpenedWords words = WordsFor(problem);
            const std::string kind =
                words.kind != nullptr ? words.kind : "\"" + problem.extension + "\" files";
            return file + " could not be opened: no program on this computer opens " + kind +
                   ". Install one" +
                   (words.program != nullptr ? std::string(", such as ") + words.program : "") +
                   ".";
        }
    }
    return std::string();
}

HostStartPlan PlanShellOpen(const HostFiles& files, const StartCommand& start,
                            const char* pathVariable) {
    // The INI file names paths the Windows way; here every component is found regardless of
    // case and '\' separates.
    const std::string file = ResolveHostPath(files, start.file);
    const std::string directory = ResolveHostPath(files, start.directory);

    const DirectStartKind kind = ChooseDirectStart(file, InspectFile(files, file));
    switch (kind) {
        case DirectStartKind::Missing:
            return Problem(About(Kind::FileMissing, file));

        case DirectStartKind::NativeProgram:
        case DirectStartKind::WindowsProgram: {
            // Split as a shell would split the command line, but run without one: nothing in
            // the INI file is expanded or executed on the way. Programs here, Wine included, take
            // their arguments in UTF-8, where Windows hands on the INI file's code page.
            const std::string parameters = DisplayText(start.parameters);
            const std::optional<std::vector<std::string>> words = SplitShellWords(parameters);
            if (!words) {
                StartProblem problem = About(Kind::UnreadableParameters, file);
                problem.parameters = parameters;
                return Problem(problem);
            }
            if (kind == DirectStartKind::NativeProgram) {
                return Run(file, file, *words, directory);
            }
            const std::optional<std::string> wine = FindOnPath(files, "wine", pathVariable);
            if (!wine) {
                return Problem(About(Kind::NoWine, file));
            }
            std::vector<std::string> arguments{file};
            arguments.insert(arguments.end(), words->begin(), words->end());
            return Run(file, *wine, arguments, directory, About(Kind::WineFailed, file));
        }

        case DirectStartKind::Document: {
            const std::optional<std::string> opener = FindOnPath(files, "xdg-open", pathVariable);
            if (!opener) {
                return Problem(About(Kind::NoOpener, file));
            }
            return Run(file, *opener, {file}, directory,
                       OpenerFailure(file, files.Kind(file) == EntryKind::Folder));
        }
    }
    return Problem(About(Kind::CannotStart, file));
}

HostStartPlan PlanDosBoxStart(const HostFiles& files, const DosBoxStart& start,
                              const char* pathVariable, const UserFolders& user) {
    // A DOSBox for Linux put into the compilation's emulator folder comes first, as the
    // compilation's own emulator does on Windows; the Windows dosbox.exe there is no use here.
    // A native one of the host comes before a Flatpak or Snap one, which sees less of the disk.
    const std::string bundled =
        JoinHostPath(start.baseDir, ResolveFolderBelow(files, start.baseDir, kNativeEmulator));
    const std::optional<FoundEmulator> emulator = FindEmulator(files, bundled, pathVariable, user);
    if (!emulator) {
        return Problem(About(Kind::NoDosBox));
    }

    const std::optional<std::vector<std::string>> arguments = ComposeDosBoxArguments(
        start.baseDir, ResolveFolderBelow(files, start.baseDir, start.path), start.exe, start.cmd);
    if (!arguments) {
        return Problem(About(Kind::DosBoxCannotTake));
    }

    // The emulator runs in the compilation's emulator folder, as on Windows, so that a
    // dosbox.conf the compilation keeps there applies; the arguments need no working
    // directory of their own.
    const std::string emulatorFolder =
        JoinHostPath(start.baseDir, ResolveFolderBelow(files, start.baseDir, kDosBoxFolder));
    const std::string directory =
        files.Kind(emulatorFolder) == EntryKind::Folder ? emulatorFolder : start.baseDir;

    switch (emulator->way) {
        case FoundEmulator::Way::Native:
            break;
        case FoundEmulator::Way::Flatpak: {
            // A Flatpak sees nothing of the host's files but what it is given: the compilation,
            // read-only, for the emulator has no business changing the games it mounts, and the
            // launcher's cache folder in the home folder (the Flatpak has a /tmp of its own).
            std::vector<std::string> flatpakArguments{"run",
                                                      "--filesystem=" + start.baseDir + ":ro"};
            if (!user.cache.empty()) {
                flatpakArguments.push_back("--filesystem=" + user.cache);
            }
            flatpakArguments.push_back("--cwd=" + directory);
            flatpakArguments.push_back(emulator->flatpakId);
            flatpakArguments.insert(flatpakArguments.end(), arguments->begin(), arguments->end());
            return Run(emulator->file, emulator->flatpak, std::move(flatpakArguments), directory);
        }
        case FoundEmulator::Way::Snap:
            // Confinement hides the compilation from the Snap where it lies outside the home
            // folder or in a hidden folder there. DOSBox then fails to mount it and ends at once,
            // which is when the user is told why.
            if (!user.home.empty() && !SnapSeesPath(user.home, start.baseDir)) {
                return Run(emulator->file, emulator->file, *arguments, directory,
                           About(Kind::SnapCannotSee, start.baseDir));
            }
            break;
    }
    return Run(emulator->file, emulator->file, *arguments, directory);
}

HostStartPlan PlanGameStart(const HostFiles& files, const GameEntry& entry,
                            const std::string& baseDir, const char* pathVariable,
                            const UserFolders& user) {
    if (IsDosBoxStart(entry.prog)) {
        return PlanDosBoxStart(files,
                               DosBoxStart{baseDir, baseDir, entry.path, entry.exe, entry.cmd},
                               pathVariable, user);
    }
    return PlanShellOpen(files, ComposeDirectStart(entry.path, entry.exe, baseDir, entry.cmd),
                         pathVariable);
}

}  // namespace pelldrake
