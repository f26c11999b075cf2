/*
 * Serves the check on POSIX systems, with texts from Qt catalogues and files from the host layer.
 * The first call of UserWording loads the catalogues, and the help, the messages and the text
 * report are worded through it. A path that exists and is no folder goes to the disc image check;
 * other paths go through EnterFolderToCheck, which changes the directory of the whole process.
 * Output is written straight to the standard descriptors.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "check/check_system.h"
#include "check/image_check.h"
#include "core/start/start_plan.h"
#include "host/base_directory.h"
#include "host/disk_files.h"
#include "host/write_all_posix.h"
#include "ui/posix/start_texts_posix.h"
#include "ui/qt/command_line_texts_qt.h"
#include "ui/qt/translations_qt.h"

namespace pelldrake::check {

const char* const kProgramName = "pelldrake-check";

namespace {

// The catalogues' wording, with the launcher's own words for what it shows where it cannot start.
class DesktopWording : public ReportWording {
public:
    // Two catalogues are needed: the check's own texts, and the launcher's for the start problems
    // that StartProblemText words.
    DesktopWording() {
        ui::qt::LoadTranslations({QStringLiteral("pelldrake-check"), QStringLiteral("pelldrake")});
    }
    std::string Pattern(const char* englishPattern) const override {
        return ui::qt::LoadedWording().Pattern(englishPattern);
    }
    std::string StartProblemText(const StartProblem& problem) const override {
        return ui::posix::StartProblemMessage(problem);
    }
};

}  // namespace

const ReportWording& UserWording() {
    // Built once, at the first call, and kept until the program ends, so callers may hold the
    // reference.
    static const DesktopWording wording;
    return wording;
}

std::string BadUsageText(const LauncherArguments& arguments) {
    (void)UserWording();  // the catalogues loaded
    // This call is not handed a wording, so the catalogues must be loaded first. Run needs that:
    // it evaluates this text as an argument of Complain, before Complain itself asks for
    // UserWording.
    return ui::qt::BadUsageText(arguments);
}

std::string SystemUsage() {
    return Worded(
        TRANSLATABLE("Message",
                     "\n"
                     "FOLDER may also be a disc image: an .iso, or a .cue sheet (or the .bin "
                     "beside it).\n"
                     "Its compilation is checked as the player's Windows reads the disc (its "
                     "Joliet tree,\n"
                     "or the plain ISO 9660 tree where it has none) and as DOSBox on Linux reads "
                     "it (the\n"
                     "plain tree), in one report. UDF trees are not read, and other kinds of "
                     "image\n"
                     "(.chd, .mds, .nrg, ...) are refused.\n"),
        {}, UserWording());
}

std::vector<std::string> SystemHelpOptions() {
    return {};
}

bool IsImageToCheck(const std::string& path) {
    // Anything there that is not a folder: the image reader says what it reads where it is none.
    struct stat info;
    // stat follows links, so a link to a folder counts as a folder. A missing path gives false and
    // is reported by EnterFolderToCheck instead.
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::optional<CheckReport> CheckImageToCheck(const std::string& path, std::string* why) {
    return CheckDiscImageFile(path, std::getenv("PATH"), why);
}

std::optional<std::string> EnterFolderToCheck(const std::string& folder) {
    // Only the not-a-folder case has a translatable text; the other refusals carry the system's
    // own words.
    if (const std::optional<FolderRefusal> refusal = EnterFolder(folder)) {
        return refusal->reason == FolderRefusal::Reason::NotAFolder
                   ? Worded(TRANSLATABLE("Message", "%1: not a folder"), {folder}, UserWording())
                   : folder + ": " + refusal->systemText;
    }
    // Names are found regardless of case by listing folders, so an unlistable one cannot be
    // checked.
    DIR* listing = opendir(".");
    // "." is the folder just entered, so this test must follow EnterFolder. On failure the process
    // stays in that folder.
    if (listing == nullptr) {
        return folder + ": " + std::strerror(errno);
    }
    closedir(listing);
    return std::nullopt;
}

std::optional<WindowsBase> WindowsBaseOf(const std::string& /*baseDir*/) {
    return std::nullopt;
}

std::function<HostStartPlan(const GameEntry&)> LinuxStartPlanner(const std::string& baseDir) {
    // baseDir is copied into the planner, which outlives this call. The environment is read anew
    // for each entry, and unset variables are passed on as null.
    return [baseDir](const GameEntry& entry) {
        return PlanGameStart(DiskFiles(), entry, baseDir, std::getenv("PATH"),
                             UserFoldersFrom(std::getenv("HOME"), std::getenv("XDG_CACHE_HOME")));
    };
}

void WriteText(const std::string& utf8) {
    WriteAll(STDOUT_FILENO, utf8.data(), utf8.size());
}

void WriteErrorText(const std::string& utf8) {
    WriteAll(STDERR_FILENO, utf8.data(), utf8.size());
}

void WriteBytes(const std::string& bytes) {
    WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

void HoldOwnConsole() {}

}  // namespace pelldrake::check
