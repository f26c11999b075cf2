/*
 * Copies a folder tree or a single file and takes back what it made if the copy fails or is
 * cancelled. CopyTree first lists the whole source, which gives the byte total, then hands the
 * entries one by one to a Copier, which records each path it creates. That record drives both the
 * undo and the list returned to the caller. The order of the entries matters throughout: folders
 * are made before their contents and removed after them.
 */
#include "host/copy_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/files/host_path.h"
#include "host/disk_calls_posix.h"
#include "host/disk_reads_posix.h"

namespace pelldrake {

namespace {

// The facts come from lstat during the walk, so for a link they describe the link itself. Copy
// later picks its branch by them without asking again.
struct Entry {
    std::string relative;  // below the copied folder, '/' between the names
    struct stat facts;
};

// Every entry below folder, each folder before what it holds; what cannot be listed is named
// in unread. Listing a large folder on a slow disc takes its time: the user may cancel it after
// each folder (false then), told nothing counted yet.
bool Walk(const std::string& folder, const std::string& relative, std::vector<Entry>& entries,
          std::vector<std::string>& unread, const CopyProgress& progress) {
    if (!progress(0, 0)) {
        return false;
    }
    const std::string path = JoinHostPath(folder, relative);
    const FolderListing listing = ListFolder(path);
    if (!listing.failure.empty()) {
        // A failed listing is noted but does not end the walk: names it still gave are walked, and
        // CopyTree decides afterwards whether unread entries are fatal.
        unread.push_back(path + ": " + listing.failure);
    }
    for (const std::string& name : listing.names) {
        Entry entry{JoinHostPath(relative, name), {}};
        const std::string full = JoinHostPath(folder, entry.relative);
        if (lstat(full.c_str(), &entry.facts) != 0) {
            unread.push_back(full + ": " + std::strerror(errno));
            continue;
        }
        // The folder goes in before the walk descends into it. Copy relies on this, as its mkdir
        // makes one level only.
        entries.push_back(entry);
        if (S_ISDIR(entry.facts.st_mode) &&
            !Walk(folder, entry.relative, entries, unread, progress)) {
            return false;
        }
    }
    return true;
}

// A copy under way: what it has made, so that a copy that does not finish takes it away again.
class Copier {
public:
    Copier(std::string from, std::string to, const CopyProgress& progress, std::uint64_t total)
        : from(std::move(from)), to(std::move(to)), progress(progress), total(total) {}

    // The error of making the folder to, or 0; made says whether the copy made it.
    int MakeRoot() {
        errno = 0;
        // A folder that is already there gives EEXIST and is not recorded in made, so Undo leaves
        // it standing.
        if (Disk().mkdir(to.c_str(), 0700) == 0) {
            made.push_back(to);
            return 0;
        }
        return LastError();
    }

    // Copies one entry; why it could not be read (it is then left out) or written (the copy
    // fails), as the error's side.
    struct Problem {
        bool reading = false;
        std::string why;
    };
    std::optional<Problem> Copy(const Entry& entry) {
        const std::string source = JoinHostPath(from, entry.relative);
        const std::string target = JoinHostPath(to, entry.relative);
        const mode_t mode = entry.facts.st_mode;
        errno = 0;
        if (S_ISDIR(mode)) {
            // Owner rights are added so that the contents can be put inside: a source folder of
            // mode 0555 becomes 0755.
            if (Disk().mkdir(target.c_str(), (mode & 07777) | S_IRWXU) != 0) {
                return Problem{false, target + ": " + DiskErrorText(LastError())};
            }
            // Recorded before the chmod, so that a failure there still lets Undo remove the
            // folder.
            made.push_back(target);
            // The mode asked for went through the umask; the owner must be able to go on.
            if (chmod(target.c_str(), (mode & 07777) | S_IRWXU) != 0) {
                return Problem{false, target + ": " + DiskErrorText(errno)};
            }
            return std::nullopt;
        }
        if (S_ISLNK(mode)) {
            char link[PATH_MAX];
            const ssize_t length = readlink(source.c_str(), link, sizeof link - 1);
            if (length < 0) {
                return Problem{true, source + ": " + std::strerror(errno)};
            }
            errno = 0;
            // readlink writes no terminating NUL, so the target is cut to the returned length
            // first.
            if (Disk().symlink(std::string(link, static_cast<std::size_t>(length)).c_str(),
                               target.c_str()) != 0) {
                return Problem{false, target + ": " + DiskErrorText(LastError())};
            }
            made.push_back(target);
            return std::nullopt;
        }
        // Reported as a reading problem, so that kLeaveOut skips a pipe or device instead of
        // failing the copy.
        if (!S_ISREG(mode)) {
            return Problem{true, source + ": it is no file that can be copied (a pipe or device)"};
        }
        return CopyFile(source, target, mode);
    }

    // Asking also reports: each call hands the caller the current byte count. It does not set
    // cancelled; that is left to the code that asks.
    bool Cancelled() { return !progress(done, total); }

    // Takes away everything the copy made, the newest first.
    void Undo() {
        RemoveMade(made);
        made.clear();
    }

    std::vector<std::string> TakeMade() { return std::move(made); }

    // Returns no problem when the user cancels half-way, leaving the partial file in made. A
    // caller must therefore look at cancelled too before it takes the copy as done.
    std::optional<Problem> CopyFile(const std::string& source, const std::string& target,
                                    mode_t mode) {
        errno = 0;
        // O_NOFOLLOW makes the open fail if the name is a symbolic link by now, so a file swapped
        // for a link after the walk is not followed.
        const int in = Disk().open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0);
        if (in < 0) {
            return Problem{true, source + ": " + std::strerror(LastError())};
        }
        errno = 0;
        // O_EXCL refuses a target that exists. Nothing is overwritten, and made holds only files
        // this copy created, so Undo cannot delete someone else's.
        const int out = Disk().open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                    (mode & 07777) | S_IWUSR | S_IRUSR);
        if (out < 0) {
            const int error = LastError();
            close(in);
            return Problem{false, target + ": " + DiskErrorText(error)};
        }
        made.push_back(target);
        std::optional<Problem> problem;
        std::string chunk(1 << 20, '\0');
        while (!problem) {
            errno = 0;
            const ssize_t got = Disk().read(in, chunk.data(), chunk.size());
            // A read interrupted by a signal has taken nothing and is simply tried again.
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                problem = Problem{true, source + ": " + std::strerror(LastError())};
            } else if (got == 0) {
                break;
            } else if (const int error = WriteAllToDisk(
                           out, std::string_view(chunk.data(), static_cast<std::size_t>(got)))) {
                problem = Problem{false, target + ": " + DiskErrorText(error)};
            } else {
                // Bytes count only once they are written, so progress never runs ahead of the
                // target.
                done += static_cast<std::uint64_t>(got);
                if (Cancelled()) {
                    cancelled = true;
                    break;
                }
            }
        }
        close(in);
        // Some file systems report a failed write only at close, so this result counts as well. An
        // earlier problem is kept, being nearer the cause.
        if (close(out) != 0 && !problem) {
            problem = Problem{false, target + ": " + DiskErrorText(LastError())};
        }
        // The target is the last entry of made, so pop_back removes the right one. After a writing
        // problem the file stays listed, because the whole copy is then undone.
        if (problem && problem->reading) {
            // A file that could not be read whole is no copy of it.
            unlink(target.c_str());
            made.pop_back();
        }
        // The mode asked for at the open went through the umask; the copy takes the source's.
        if (!problem && !cancelled &&
            chmod(target.c_str(), (mode & 07777) | S_IWUSR | S_IRUSR) != 0) {
            problem = Problem{false, target + ": " + DiskErrorText(errno)};
        }
        return problem;
    }

public:
    bool cancelled = false;

private:
    std::string from;
    std::string to;
    // Held by reference: the caller's function must outlive the Copier.
    const CopyProgress& progress;
    std::uint64_t total;
    std::uint64_t done = 0;
    std::vector<std::string> made;
};

}  // namespace

TreeCopy CopyTree(const std::string& from, const std::string& to, UnreadEntries unread,
                  const CopyProgress& progress) {
    TreeCopy copy;
    const std::string source = CanonicalPath(from);
    if (ComponentsBelow(source, CanonicalPath(to))) {
        copy.why = to + " is inside " + from + ", which would copy it into itself";
        return copy;
    }
    std::vector<Entry> entries;
    // The whole tree is listed before anything is made, so a cancel or an unreadable entry up to
    // here leaves nothing to undo.
    if (!Walk(source, "", entries, copy.unread, progress)) {
        copy.outcome = TreeCopy::Outcome::kCancelled;
        return copy;
    }
    if (!copy.unread.empty() && unread == UnreadEntries::kFail) {
        copy.why = "cannot read " + copy.unread.front();
        return copy;
    }
    std::uint64_t total = 0;
    for (const Entry& entry : entries) {
        // Folders and links add nothing to the total, just as copying them does not move done.
        if (S_ISREG(entry.facts.st_mode)) {
            total += static_cast<std::uint64_t>(entry.facts.st_size);
        }
    }
    Copier copier(source, to, progress, total);
    // An existing target is accepted only if it can be listed and is empty; otherwise the copy
    // stops before it touches anything in it.
    if (const int error = copier.MakeRoot(); error == EEXIST) {
        const FolderListing there = ListFolder(to);
        if (!there.failure.empty() || !there.names.empty()) {
            copy.why = to + (there.failure.empty() ? " is not empty" : ": " + there.failure);
            return copy;
        }
    } else if (error != 0) {
        copy.why = "cannot make " + to + ": " + DiskErrorText(error);
        return copy;
    }
    for (const Entry& entry : entries) {
        if (copier.Cancelled()) {
            copier.cancelled = true;
        }
        std::optional<Copier::Problem> problem;
        if (!copier.cancelled) {
            problem = copier.Copy(entry);
        }
        // Reached by a cancel before the entry as well as by one inside CopyFile, which reports no
        // problem of its own.
        if (copier.cancelled) {
            copier.Undo();
            copy.outcome = TreeCopy::Outcome::kCancelled;
            return copy;
        }
        // Leaving out applies to reading only. A writing problem, such as a full disk, ends the
        // copy whatever the caller chose.
        if (problem && problem->reading && unread == UnreadEntries::kLeaveOut) {
            copy.unread.push_back(problem->why);
        } else if (problem) {
            copier.Undo();
            copy.why = (problem->reading ? "cannot read " : "cannot write ") + problem->why;
            return copy;
        }
    }
    copy.outcome = TreeCopy::Outcome::kCopied;
    copy.made = copier.TakeMade();
    return copy;
}

TreeCopy CopyNewFile(const std::string& from, const std::string& to, const CopyProgress& progress) {
    TreeCopy copy;
    struct stat facts {};
    const bool found = stat(from.c_str(), &facts) == 0;
    // Saved at once, since building the message may change errno. It is used only when stat
    // failed.
    const int error = errno;
    if (!found || !S_ISREG(facts.st_mode)) {
        copy.why = "cannot read " + from + ": " +
                   (!found                   ? std::string(std::strerror(error))
                    : S_ISDIR(facts.st_mode) ? std::string("it is a folder")
                                             : std::string("it is no file that can be copied"));
        return copy;
    }
    Copier copier(from, to, progress, static_cast<std::uint64_t>(facts.st_size));
    // If the target already exists, the open fails with made still empty, so Undo leaves that file
    // alone.
    if (const std::optional<Copier::Problem> problem = copier.CopyFile(from, to, facts.st_mode)) {
        copier.Undo();
        copy.why = (problem->reading ? "cannot read " : "cannot write ") + problem->why;
        return copy;
    }
    if (copier.cancelled) {
        copier.Undo();
        copy.outcome = TreeCopy::Outcome::kCancelled;
        return copy;
    }
    copy.outcome = TreeCopy::Outcome::kCopied;
    copy.made = copier.TakeMade();
    return copy;
}

void RemoveMade(const std::vector<std::string>& made) {
    // Backwards, so that a folder's contents are gone before the folder itself: rmdir removes only
    // empty ones.
    for (auto path = made.rbegin(); path != made.rend(); ++path) {
        // The list does not say what each path is. rmdir fails on a file or link, and unlink then
        // takes it; errors are passed over so that the rest is still removed.
        if (rmdir(path->c_str()) != 0) {
            unlink(path->c_str());
        }
    }
}

}  // namespace pelldrake
