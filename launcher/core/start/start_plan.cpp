#include "core/start/start_plan.h"

#include <algorithm>
#include <cstdint>

#include "core/disc/cue_sheet.h"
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

// Runs the emulator found with arguments in directory: a Flatpak is given readFolders to read
// and the cache folder; a Snap that may not see seenByGame is watched for ending at once.
HostStartPlan RunEmulator(const FoundEmulator& emulator, const std::vector<std::string>& arguments,
                          const std::string& directory, const std::vector<std::string>& readFolders,
                          const std::string& seenByGame, const UserFolders& user) {
    switch (emulator.way) {
        case FoundEmulator::Way::Native:
            break;
        case FoundEmulator::Way::Flatpak: {
            // A Flatpak sees nothing of the host's files but what it is given: the compilation,
            // read-only, for the emulator has no business changing the games it mounts, and the
            // launcher's cache folder in the home folder (the Flatpak has a /tmp of its own).
            std::vector<std::string> flatpakArguments{"run"};
            for (const std::string& folder : readFolders) {
                flatpakArguments.push_back("--filesystem=" + folder + ":ro");
            }
            if (!user.cache.empty()) {
                flatpakArguments.push_back("--filesystem=" + user.cache);
            }
            flatpakArguments.push_back("--cwd=" + directory);
            flatpakArguments.push_back(emulator.flatpakId);
            flatpakArguments.insert(flatpakArguments.end(), arguments.begin(), arguments.end());
            return Run(emulator.file, emulator.flatpak, std::move(flatpakArguments), directory);
        }
        case FoundEmulator::Way::Snap:
            // Confinement hides the compilation from the Snap where it lies outside the home
            // folder or in a hidden folder there. DOSBox then fails to mount it and ends at once,
            // which is when the user is told why.
            if (!user.home.empty() && !SnapSeesPath(user.home, seenByGame)) {
                return Run(emulator.file, emulator.file, arguments, directory,
                           About(Kind::SnapCannotSee, seenByGame));
            }
            break;
    }
    return Run(emulator.file, emulator.file, arguments, directory);
}

// The folder of an absolute host path: "/a/b" is "/a", "/a" is "/".
std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Whether DOS finds the program exe (a file, or a command to which it adds .COM, .EXE or .BAT)
// in folder, names compared as DOS compares them.
bool HoldsDosProgram(const HostFiles& files, const std::string& folder, const std::string& exe) {
    const std::string program = ResolveHostPath(files, JoinHostPath(folder, exe));
    if (files.Kind(program) == EntryKind::File) {
        return true;
    }
    if (exe.find('.') != std::string::npos) {
        return false;
    }
    for (const char* extension : {".COM", ".EXE", ".BAT"}) {
        if (files.Kind(ResolveHostPath(files, JoinHostPath(folder, exe + extension))) ==
            EntryKind::File) {
            return true;
        }
    }
    return false;
}

// The name of the corrected copy of the cue sheet at cuePath in the cache folder: the sheet's
// own, and a hash of its path, so that sheets of the same name in other folders do not meet.
std::string CorrectedCueName(const std::string& cuePath) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : cuePath) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (int shift = 60; shift >= 0; shift -= 4) {
        hex += kDigits[(hash >> shift) & 0xF];
    }
    std::string stem = HostBaseName(cuePath);
    const std::string::size_type dot = stem.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        stem.resize(dot);
    }
    // Short enough that the sheet's own path stays one DOSBox can mount, cut between characters.
    constexpr std::size_t kLongestStem = 64;
    if (stem.size() > kLongestStem) {
        std::size_t cut = kLongestStem;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        stem.resize(cut);
    }
    return stem + '-' + hex + ".cue";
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
        case Kind::NotOnImage:
            return file +
                   " is not on the disc image as DOSBox reads it: DOSBox sees the disc's ISO "
                   "9660 names, 8.3 names in capitals.";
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
    return RunEmulator(*emulator, *arguments, directory, {start.baseDir}, start.baseDir, user);
}

namespace {

// The sheet with each FILE line naming its file whole: only where DOSBox would not find a file
// as named, or always.
std::optional<std::string> SheetNamingFilesWhole(const std::string& cueText,
                                                 const std::string& cuePath,
                                                 const std::vector<std::string>& trackFiles,
                                                 bool always) {
    std::string why;
    const std::optional<CueSheet> sheet = ParseCueSheet(cueText, &why);
    if (!sheet) {
        return std::nullopt;
    }
    // The file of each FILE line: the one its first track lies in, as the reader found it.
    std::vector<std::string> found;
    std::size_t track = 0;
    bool asNamed = true;
    const std::string folder = cuePath.substr(0, cuePath.rfind('/'));
    for (const CueFile& file : sheet->files) {
        const std::string named =
            !file.name.empty() && file.name[0] == '/' ? file.name : JoinHostPath(folder, file.name);
        found.push_back(track < trackFiles.size() && !file.tracks.empty() ? trackFiles[track]
                                                                          : named);
        track += file.tracks.size();
        // DOSBox looks for the file as named, then beside the sheet, in that case and with '/'
        // alone between folders.
        asNamed = asNamed && found.back() == named;
    }
    if (asNamed && !always) {
        return std::nullopt;
    }
    // The sheet as it stands, each FILE line naming its file whole; the other lines (tracks,
    // indexes, titles) stay byte for byte.
    std::string corrected;
    std::size_t fileLine = 0;
    std::string::size_type start = 0;
    while (start < cueText.size()) {
        std::string::size_type end = cueText.find('\n', start);
        end = end == std::string::npos ? cueText.size() : end + 1;
        const std::string line = cueText.substr(start, end - start);
        start = end;
        std::string::size_type word = line.find_first_not_of(" \t");
        if (fileLine < found.size() && word != std::string::npos &&
            EqualIgnoringAsciiCase(line.substr(word, 5), "FILE ")) {
            const std::string& path = found[fileLine];
            const std::string& type = sheet->files[fileLine].type;
            ++fileLine;
            for (char c : path + type) {
                if (c == '"' || static_cast<unsigned char>(c) < 0x20) {
                    return std::string();
                }
            }
            const bool crlf = line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0;
            corrected +=
                line.substr(0, word) + "FILE \"" + path + "\" " + type + (crlf ? "\r\n" : "\n");
            continue;
        }
        corrected += line;
    }
    return corrected;
}

// An .iso as a sheet of one data track, so that DOSBox can be given it by another path.
std::string SheetOfIso(const std::string& isoPath) {
    for (char c : isoPath) {
        if (c == '"' || static_cast<unsigned char>(c) < 0x20) {
            return std::string();
        }
    }
    return "FILE \"" + isoPath + "\" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n";
}

// DOSBox 0.74 overruns a buffer of its own on an imgmount path this long or longer, and aborts;
// a FILE line of a sheet takes such a path.
constexpr std::size_t kImagePathDosBoxAbortsOn = 247;

}  // namespace

std::optional<std::string> CueSheetForDosBox(const std::string& cueText, const std::string& cuePath,
                                             const std::vector<std::string>& trackFiles) {
    return SheetNamingFilesWhole(cueText, cuePath, trackFiles, false);
}

ImageDosBoxPlan PlanImageDosBoxStart(const HostFiles& host, const HostFiles& plainTree,
                                     const DosBoxImage& image, const DosBoxStart& start,
                                     const char* pathVariable, const UserFolders& user) {
    const std::optional<FoundEmulator> emulator =
        FindEmulator(host, std::string(), pathVariable, user);
    if (!emulator) {
        return ImageDosBoxPlan{Problem(About(Kind::NoDosBox)), std::nullopt};
    }

    // The game is entered as DOS sees the disc: by the plain tree's names, which must hold the
    // folder and the program.
    const std::vector<std::string> folder = ResolveFolderBelow(plainTree, image.path, start.path);
    const std::string hostFolder = JoinHostPath(image.path, folder);
    if (plainTree.Kind(hostFolder) != EntryKind::Folder) {
        StartProblem problem;
        problem.kind = Kind::NotOnImage;
        problem.file = DisplayText(start.path);
        return ImageDosBoxPlan{Problem(problem), std::nullopt};
    }
    if (!HoldsDosProgram(plainTree, hostFolder, start.exe)) {
        StartProblem problem;
        problem.kind = Kind::NotOnImage;
        const std::vector<std::string> names = SplitWindowsPath(start.path + '\\' + start.exe);
        for (const std::string& name : names) {
            problem.file += (problem.file.empty() ? "" : "\\") + DisplayText(name);
        }
        return ImageDosBoxPlan{Problem(problem), std::nullopt};
    }

    // A sheet whose FILE lines DOSBox would not find is given as a copy that names them whole,
    // in the cache folder: nothing is ever written beside the image.
    std::string mounted = image.path;
    std::optional<FileToWrite> cue;
    if (!image.cueText.empty() && !user.cache.empty()) {
        if (std::optional<std::string> text =
                CueSheetForDosBox(image.cueText, image.path, image.trackFiles)) {
            if (text->empty()) {
                return ImageDosBoxPlan{Problem(About(Kind::DosBoxCannotTake)), std::nullopt};
            }
            mounted = JoinHostPath(user.cache, CorrectedCueName(image.path));
            cue = FileToWrite{mounted, std::move(*text)};
        }
    }
    // An image too long a path for DOSBox to mount is mounted through a sheet in the cache folder
    // that names it whole.
    if (!cue && mounted.size() >= kImagePathDosBoxAbortsOn && !user.cache.empty()) {
        std::string text = image.cueText.empty() ? SheetOfIso(image.path)
                                                 : SheetNamingFilesWhole(image.cueText, image.path,
                                                                         image.trackFiles, true)
                                                       .value_or(std::string());
        if (text.empty()) {
            return ImageDosBoxPlan{Problem(About(Kind::DosBoxCannotTake)), std::nullopt};
        }
        mounted = JoinHostPath(user.cache, CorrectedCueName(image.path));
        cue = FileToWrite{mounted, std::move(text)};
    }
    if (mounted.size() >= kImagePathDosBoxAbortsOn) {
        return ImageDosBoxPlan{Problem(About(Kind::DosBoxCannotTake)), std::nullopt};
    }

    const std::optional<std::vector<std::string>> arguments =
        ComposeDosBoxImageArguments(mounted, folder, start.exe, start.cmd);
    if (!arguments) {
        return ImageDosBoxPlan{Problem(About(Kind::DosBoxCannotTake)), std::nullopt};
    }

    // The image's folder, and those its tracks lie in, are all the emulator reads of the disk.
    std::vector<std::string> readFolders{FolderOf(image.path)};
    for (const std::string& file : image.trackFiles) {
        const std::string trackFolder = FolderOf(file);
        if (std::find(readFolders.begin(), readFolders.end(), trackFolder) == readFolders.end()) {
            readFolders.push_back(trackFolder);
        }
    }
    const std::string directory = user.cache.empty() ? FolderOf(image.path) : user.cache;
    return ImageDosBoxPlan{
        RunEmulator(*emulator, *arguments, directory, readFolders, image.path, user),
        std::move(cue)};
}

std::optional<ImageCopyOut> PlanImageCopyOut(const HostFiles& imageFiles, const std::string& root,
                                             const StartCommand& start) {
    const std::string file = ResolveHostPath(imageFiles, start.file);
    const std::string directory = ResolveHostPath(imageFiles, start.directory);
    const std::optional<std::vector<std::string>> fileBelow = ComponentsBelow(root, file);
    const std::optional<std::vector<std::string>> folderBelow = ComponentsBelow(root, directory);
    if (imageFiles.Kind(file) == EntryKind::Missing || !fileBelow || !folderBelow) {
        return std::nullopt;
    }
    // The manual is a document of its own; a game may need every file of its folder.
    const bool manual =
        folderBelow->size() == 1 && EqualIgnoringAsciiCase(folderBelow->front(), kManualsFolder);
    const std::vector<std::string>& copied = manual ? *fileBelow : *folderBelow;
    std::string inImage;
    for (const std::string& name : copied) {
        inImage += (inImage.empty() ? "" : "/") + name;
    }
    return ImageCopyOut{inImage, StartCommand{file, directory, start.parameters}};
}

StartCommand StartOnCopy(const ImageCopyOut& copyOut, const std::string& root,
                         const std::string& copy) {
    const std::string original = JoinHostPath(root, copyOut.inImage);
    const auto onCopy = [&](const std::string& path) {
        const std::optional<std::vector<std::string>> below = ComponentsBelow(original, path);
        // The manual's folder lies above its copied file: the copy's own folder stands for it.
        return below ? JoinHostPath(copy, *below) : FolderOf(copy);
    };
    return StartCommand{onCopy(copyOut.start.file), onCopy(copyOut.start.directory),
                        copyOut.start.parameters};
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
