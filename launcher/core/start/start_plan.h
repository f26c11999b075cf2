#pragma once

// How the launcher carries out a start on a POSIX host, where there is no Windows shell: which
// program runs, with which arguments, in which folder - or what the user must be told instead.
// Planned from what files tells of the host's files; nothing is started here.

#include <optional>
#include <string>
#include <vector>

#include "core/files/host_files.h"
#include "core/start/program_search.h"
#include "core/start/start_command.h"

namespace pelldrake {

// What the user is told when a start cannot be made, or when its helper fails at once: the case
// and the values its message names, so that a program can word it in its user's language.
struct StartProblem {
    enum class Kind {
        None,
        FileMissing,           // file
        UnreadableParameters,  // parameters of file
        NoWine,                // file is a Windows program
        NoOpener,              // for file
        NoDosBox,
        DosBoxCannotTake,  // the game's folder or command
        NotOnImage,        // file: the game's folder or program, missing from the disc as DOS
                           // sees it
        SnapCannotSee,     // file is the compilation's folder, when the Snap DOSBox ended at once
        CannotStart,       // file
        WineFailed,        // file, when Wine ended at once
        NothingOpens,      // file, of the kind opened, when the desktop's opener ended at once
    };
    // The kinds of file a desktop may lack a program for; each names the program to install.
    enum class Opened {
        Folders,
        WebPages,
        PdfDocuments,
        TextFiles,
        Pictures,
        WordProcessorDocuments,
        OtherExtension,  // extension
        NoExtension,
    };
    Kind kind = Kind::None;
    // The file as a message shows it (UTF-8).
    std::string file;
    // UnreadableParameters: the parameters as a message shows them (UTF-8).
    std::string parameters;
    // NothingOpens: what the file is, and for OtherExtension its extension in small letters.
    Opened opened = Opened::OtherExtension;
    std::string extension;
};

// The problem in a sentence, in English.
std::string StartProblemText(const StartProblem& problem);

// A program to run without a shell: arguments follow the program's own name.
struct HostStart {
    // The file the start is about, as the host names it: the game, the document or the emulator.
    std::string file;
    std::string program;
    std::vector<std::string> arguments;
    std::string directory;
    // Where program is a helper that starts the file (Wine, the desktop's opener): what the user
    // is told when the helper ends with a failure at once, having started nothing - as Windows
    // says when it cannot open a file. Empty where program is the file itself, whose own
    // failures are the game's business.
    std::string helperFailure;
    // The problem helperFailure tells of (Kind::None where it is empty).
    StartProblem helperCause{};
};

// A start that can be made, or the message that says why it cannot.
struct HostStartPlan {
    std::optional<HostStart> start;
    // The message, in English, and the problem it tells of.
    std::string problem;
    StartProblem cause{};
};

// The Windows shell's "open" of start: a native program runs in its folder with the parameters
// split as a shell would split them, a Windows program runs in Wine, anything else opens with
// the desktop's opener. Helper programs are looked for along pathVariable (PATH; null for the
// system's default).
HostStartPlan PlanShellOpen(const HostFiles& files, const StartCommand& start,
                            const char* pathVariable);

// The host's DOSBox for start: the compilation's own native emulator first, then one found along
// pathVariable, then a Flatpak one run by flatpak (found along pathVariable) and then the Snap
// one, running in the compilation's emulator folder with the game mounted and entered. user
// tells where the user's Flatpaks are exported and which folder a Flatpak is given besides the
// compilation's.
HostStartPlan PlanDosBoxStart(const HostFiles& files, const DosBoxStart& start,
                              const char* pathVariable, const UserFolders& user);

// What a click on the Start button of a slot with these values starts, the compilation lying in
// baseDir: in DOSBox or with the shell's "open", as the launcher chooses. The POSIX host has no
// short names, so baseDir stands for its short form too.
HostStartPlan PlanGameStart(const HostFiles& files, const GameEntry& entry,
                            const std::string& baseDir, const char* pathVariable,
                            const UserFolders& user);

// A compilation on a disc image, as a DOSBox start mounts it.
struct DosBoxImage {
    // The .iso, or the .cue sheet, as an absolute host path: the image DOSBox mounts, and the
    // folder its files lie below as the image reader names them.
    std::string path;
    // For a cue sheet: its bytes, and the file of each of its tracks in turn as the image reader
    // found it (case-blind, beside the sheet); both empty for an .iso.
    std::string cueText;
    std::vector<std::string> trackFiles;
};

// A file a start needs written before it runs.
struct FileToWrite {
    std::string path;
    std::string bytes;
};

// A DOSBox start from a disc image: the start, run in a working folder outside the image (made
// first where it is missing), and the cue sheet to write there first, where DOSBox cannot be
// given the image's own.
struct ImageDosBoxPlan {
    HostStartPlan plan;
    std::optional<FileToWrite> cue;
};

// The host's DOSBox for start from the image, found as PlanDosBoxStart finds it (the image's own
// emulator folder aside: nothing on a disc may be run), with the image mounted as the CD-ROM drive
// and the game's folder entered there as the image's plain tree (plainTree, the image's files as
// DOS sees them) names it. start's baseDir is the image's path. The working folder is user's
// cache folder.
ImageDosBoxPlan PlanImageDosBoxStart(const HostFiles& host, const HostFiles& plainTree,
                                     const DosBoxImage& image, const DosBoxStart& start,
                                     const char* pathVariable, const UserFolders& user);

// The cue sheet DOSBox is given for a sheet of cueText at cuePath whose tracks lie in
// trackFiles: none where it finds each file as the sheet names it (beside the sheet, in the same
// case), else the sheet with each FILE line naming its file by its absolute path; an empty text
// where such a line cannot be written (a double quote or control character in a path).
std::optional<std::string> CueSheetForDosBox(const std::string& cueText, const std::string& cuePath,
                                             const std::vector<std::string>& trackFiles);

// What a direct start from a disc image copies out before it runs: the folder of a game, or the
// manual's file alone.
struct ImageCopyOut {
    // Below the image's root, as the image names it ('/' between names; "" for the whole disc).
    std::string inImage;
    // The start with its file and folder as the image names them.
    StartCommand start;
};

// What start, composed below the image's root (imageFiles: the image's files as the launcher
// reads them), copies out first; none where its file is not on the image, when the start is
// planned as it stands so that its problem is told.
std::optional<ImageCopyOut> PlanImageCopyOut(const HostFiles& imageFiles, const std::string& root,
                                             const StartCommand& start);

// copyOut's start with what lay below copyOut.inImage taken below copy, the copy of it on the
// host.
StartCommand StartOnCopy(const ImageCopyOut& copyOut, const std::string& root,
                         const std::string& copy);

}  // namespace pelldrake
