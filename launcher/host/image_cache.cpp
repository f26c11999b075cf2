#include "host/image_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "core/disc/image_cache_rules.h"
#include "core/files/host_path.h"
#include "host/disk_calls_posix.h"

namespace pelldrake {

namespace {

const char kCancelled[] = "the copy was cancelled";
// How often a copy that waits for another launcher's copy of the same image asks whether to go on.
constexpr auto kLockPoll = std::chrono::milliseconds(50);

bool Fail(std::string* why, const std::string& text) {
    if (why != nullptr) {
        *why = text;
    }
    return false;
}

// pathInImage as the names below the image's root, '/' between them ("" for the whole disc);
// none where it is not below the root or names "." or "..", which would leave it.
std::optional<std::string> PathBelowRoot(const DiscImageFiles& image,
                                         const std::string& pathInImage) {
    const bool absolute = !pathInImage.empty() && pathInImage[0] == '/';
    const auto names =
        ComponentsBelow(image.Root(), absolute ? pathInImage : image.Root() + "/" + pathInImage);
    if (!names) {
        return std::nullopt;
    }
    std::string below;
    for (const std::string& name : *names) {
        if (name == "." || name == "..") {
            return std::nullopt;
        }
        below += (below.empty() ? "" : "/") + name;
    }
    return below;
}

// A folder of the cache held open, to be locked or written through: a copy into an image's
// folder holds it locked, so that two launchers never make the same copy at once, a temporary found
// while it is held is one a crash left, and no other launcher removes the folder meanwhile.
class CacheFolder {
public:
    explicit CacheFolder(const std::string& folder)
        : fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
    ~CacheFolder() {
        if (fd >= 0) {
            close(fd);  // and the lock goes with it
        }
    }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

    bool TryLock() const { return fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0; }
    bool Opened() const { return fd >= 0; }
    int Fd() const { return fd; }

private:
    int fd;
};

void RemoveAll(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// The folder made, with the parents it needs; the error, or 0.
int MakeFolders(const std::string& folder) {
    std::size_t slash = 0;
    do {
        slash = folder.find('/', slash + 1);
        const std::string path = folder.substr(0, slash);
        errno = 0;
        if (Disk().mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            return LastError();
        }
    } while (slash != std::string::npos);
    struct stat facts {};
    return stat(folder.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode) ? 0 : ENOTDIR;
}

// Takes away the copies of every image but the most recently used: never the one in use, never
// one another launcher is copying into, never anything in the cache that is not an image's
// folder.
void RemoveOlderImages(const std::string& cacheFolder, const std::string& inUse) {
    DIR* folder = opendir(cacheFolder.c_str());
    if (folder == nullptr) {
        return;
    }
    std::vector<CacheFolderEntry> entries;
    while (const struct dirent* entry = readdir(folder)) {
        struct stat facts {};
        const std::string name = entry->d_name;
        if (IsImageCacheFolderName(name) &&
            lstat(JoinHostPath(cacheFolder, name).c_str(), &facts) == 0) {
            entries.push_back(CacheFolderEntry{name, S_ISDIR(facts.st_mode), facts.st_mtim.tv_sec,
                                               static_cast<std::uint32_t>(facts.st_mtim.tv_nsec)});
        }
    }
    closedir(folder);
    for (const std::string& name : ImageFoldersToRemove(entries, inUse)) {
        const std::string path = JoinHostPath(cacheFolder, name);
        const CacheFolder lock(path);
        if (lock.TryLock()) {
            RemoveAll(path);
        }
    }
}

// The copies that a launcher which ended half-way left in an image's folder; only while the
// folder is locked, when no copy is under way.
void RemoveLeftTemporaries(const std::string& imageFolder) {
    DIR* folder = opendir(imageFolder.c_str());
    if (folder == nullptr) {
        return;
    }
    std::vector<std::string> left;
    while (const struct dirent* entry = readdir(folder)) {
        if (IsImageCopyTemporaryName(entry->d_name)) {
            left.push_back(JoinHostPath(imageFolder, entry->d_name));
        }
    }
    closedir(folder);
    for (const std::string& path : left) {
        RemoveAll(path);
    }
}

// Writes the files a pass over the image hands it below a folder of the copy, each readable and
// writable by the user whatever the disc said, and written through to the disk before the copy
// counts as made.
class CopySink : public ImageFileSink {
public:
    CopySink(std::string below, std::string target, const CopyProgress& progress,
             std::uint64_t total)
        : below(std::move(below)), target(std::move(target)), progress(progress), total(total) {}
    ~CopySink() override { CloseAll(); }
    CopySink(const CopySink&) = delete;
    CopySink& operator=(const CopySink&) = delete;

    bool Begin(const std::vector<std::string>& paths, std::uint64_t /*size*/) override {
        for (const std::string& path : paths) {
            const std::string host = HostPath(path);
            errno = 0;
            const int fd =
                Disk().open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                            S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
            if (fd < 0) {
                return Fail(&why, "cannot write " + host + ": " + DiskErrorText(LastError()));
            }
            open.push_back({fd, host});
        }
        return true;
    }

    bool Take(const char* bytes, std::size_t count) override {
        for (const auto& [fd, host] : open) {
            if (const int error = WriteAllToDisk(fd, std::string_view(bytes, count))) {
                return Fail(&why, "cannot write " + host + ": " + DiskErrorText(error));
            }
        }
        done += count;
        if (!progress(done, total)) {
            return Fail(&why, kCancelled);
        }
        return true;
    }

    bool End() override {
        for (const auto& [fd, host] : open) {
            errno = 0;
            if (Disk().fsync(fd) != 0) {
                return Fail(&why, "cannot write " + host + ": " + DiskErrorText(LastError()));
            }
        }
        return CloseAll();
    }

    // Why the pass stopped, where the copy stopped it.
    std::string why;

private:
    // Where the file at path below the image's root goes.
    std::string HostPath(const std::string& path) const {
        return path.size() == below.size()
                   ? target
                   : JoinHostPath(target, below.empty() ? path : path.substr(below.size() + 1));
    }

    bool CloseAll() {
        bool closed = true;
        for (const auto& [fd, host] : open) {
            if (close(fd) != 0 && why.empty()) {
                closed = Fail(&why, "cannot write " + host + ": " + DiskErrorText(LastError()));
            }
        }
        open.clear();
        return closed;
    }

    std::string below;
    std::string target;
    const CopyProgress& progress;
    std::uint64_t total;
    std::uint64_t done = 0;
    std::vector<std::pair<int, std::string>> open;
};

// The folders below the image's folder at path made below target, empty ones too; the error,
// or 0.
int MakeFoldersBelow(const DiscImageFiles& image, const std::string& path,
                     const std::string& target) {
    for (const std::string& name : image.List(path)) {
        const std::string inner = JoinHostPath(path, name);
        if (image.Kind(inner) != EntryKind::Folder) {
            continue;
        }
        const std::string made = JoinHostPath(target, name);
        errno = 0;
        if (Disk().mkdir(made.c_str(), 0755) != 0) {
            return LastError();
        }
        if (const int error = MakeFoldersBelow(image, inner, made)) {
            return error;
        }
    }
    return 0;
}

std::string UniqueSuffix() {
    static std::atomic<unsigned> next{0};
    return std::to_string(getpid()) + "-" + std::to_string(next++);
}

// Makes the copy of the image's path (below the root: below) at final, through a temporary
// folder beside it that becomes final only once the copy is whole; the image's folder is locked.
bool MakeCopy(const DiscImageFiles& image, const std::string& path, const std::string& below,
              const std::string& imageFolder, const std::string& copyName,
              const CopyProgress& progress, std::string* why) {
    const std::string final = JoinHostPath(imageFolder, copyName);
    std::string temporary;
    for (;;) {
        temporary = JoinHostPath(imageFolder, ImageCopyTemporaryName(copyName, UniqueSuffix()));
        errno = 0;
        if (Disk().mkdir(temporary.c_str(), 0700) == 0) {
            break;
        }
        if (errno != EEXIST) {
            return Fail(why, "cannot make " + temporary + ": " + DiskErrorText(LastError()));
        }
    }
    const bool folder = image.Kind(path) == EntryKind::Folder;
    // The whole disc is the copy's folder itself; anything else keeps its own name in it.
    const std::string target =
        below.empty() ? temporary : JoinHostPath(temporary, HostBaseName(below));
    const auto giveUp = [&](const std::string& text) {
        RemoveAll(temporary);
        return Fail(why, text);
    };
    if (folder) {
        errno = 0;
        int error = below.empty() || Disk().mkdir(target.c_str(), 0755) == 0 ? 0 : LastError();
        if (error == 0) {
            error = MakeFoldersBelow(image, path, target);
        }
        if (error != 0) {
            return giveUp("cannot make a folder in " + temporary + ": " + DiskErrorText(error));
        }
    }
    const std::uint64_t total = BytesToCopy(image, path);
    CopySink sink(below, target, progress, total);
    std::string failure;
    if (!image.ReadFilesBelow(path, sink, &failure)) {
        return giveUp(sink.why.empty() ? failure : sink.why);
    }
    // A copy with no bytes still asks once, so that a cancel before it is heard.
    if (!progress(total, total)) {
        return giveUp(kCancelled);
    }
    errno = 0;
    if (Disk().rename(temporary.c_str(), final.c_str()) != 0) {
        const int error = LastError();
        RemoveAll(temporary);
        struct stat facts {};
        if (lstat(final.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode)) {
            return true;  // made meanwhile, whole, by a launcher that did not lock
        }
        return Fail(why, "cannot put the copy in place at " + final + ": " + DiskErrorText(error));
    }
    // The rename reaches the disk, so that after a power cut the copy is there or not at all.
    const CacheFolder written(imageFolder);
    if (written.Opened()) {
        Disk().fsync(written.Fd());
    }
    return true;
}

}  // namespace

std::uint64_t BytesToCopy(const DiscImageFiles& image, const std::string& pathInImage) {
    if (image.Kind(pathInImage) == EntryKind::File) {
        return image.Size(pathInImage).value_or(0);
    }
    std::uint64_t bytes = 0;
    if (image.Kind(pathInImage) == EntryKind::Folder) {
        for (const std::string& name : image.List(pathInImage)) {
            bytes += BytesToCopy(image, JoinHostPath(pathInImage, name));
        }
    }
    return bytes;
}

std::optional<std::string> CopyOutOfImage(const DiscImageFiles& image, const std::string& imagePath,
                                          const std::string& pathInImage,
                                          const std::string& cacheFolder,
                                          const CopyProgress& progress, std::string* why) {
    if (cacheFolder.empty() || cacheFolder[0] != '/') {
        // Where neither XDG_CACHE_HOME nor HOME names one: never a folder below the current one.
        Fail(why, "there is no cache folder to copy into (neither XDG_CACHE_HOME nor HOME is set)");
        return std::nullopt;
    }
    const auto below = PathBelowRoot(image, pathInImage);
    const EntryKind kind = image.Kind(pathInImage);
    if (!below || (kind != EntryKind::File && kind != EntryKind::Folder)) {
        Fail(why, pathInImage + " is not on the disc");
        return std::nullopt;
    }
    // A cue sheet's disc changes with its data file as much as with the sheet: the data file's
    // size, and the later of their times of change.
    struct stat facts {};
    struct stat data {};
    for (const auto& [path, into] :
         {std::pair<std::string, struct stat*>{imagePath, &facts},
          {image.DataPath().empty() ? imagePath : image.DataPath(), &data}}) {
        if (stat(path.c_str(), into) != 0) {
            Fail(why, "cannot read " + path + ": " + std::strerror(errno));
            return std::nullopt;
        }
    }
    const struct timespec changed =
        std::make_pair(data.st_mtim.tv_sec, data.st_mtim.tv_nsec) >
                std::make_pair(facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec)
            ? data.st_mtim
            : facts.st_mtim;
    const std::string imageName =
        ImageCacheFolderName(HostBaseName(imagePath), static_cast<std::uint64_t>(data.st_size),
                             changed.tv_sec, static_cast<std::uint32_t>(changed.tv_nsec));
    const std::string imageFolder = JoinHostPath(cacheFolder, imageName);
    if (const int error = MakeFolders(imageFolder)) {
        Fail(why, "cannot make " + imageFolder + ": " + DiskErrorText(error));
        return std::nullopt;
    }
    // Used now: the image's copies are the last to go.
    utimensat(AT_FDCWD, imageFolder.c_str(), nullptr, 0);
    RemoveOlderImages(cacheFolder, imageName);

    const std::string copyName = ImageCopyFolderName(*below);
    const std::string final = JoinHostPath(imageFolder, copyName);
    const std::string copy = below->empty() ? final : JoinHostPath(final, HostBaseName(*below));
    struct stat there {};
    if (lstat(final.c_str(), &there) == 0) {
        return copy;
    }
    const CacheFolder lock(imageFolder);
    while (!lock.TryLock()) {
        if (!lock.Opened()) {
            Fail(why, "cannot open " + imageFolder + ": " + std::strerror(errno));
            return std::nullopt;
        }
        // Another launcher makes a copy out of the same image.
        if (!progress(0, BytesToCopy(image, pathInImage))) {
            Fail(why, kCancelled);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    if (lstat(final.c_str(), &there) == 0) {
        return copy;
    }
    RemoveLeftTemporaries(imageFolder);
    if (!MakeCopy(image, pathInImage, *below, imageFolder, copyName, progress, why)) {
        return std::nullopt;
    }
    return copy;
}

}  // namespace pelldrake
