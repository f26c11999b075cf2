/*
 * Turns a folder's tree into an ISO 9660 image in two steps. ListImageSource walks the tree and
 * fixes the entries' order and sizes; WriteDiscImage then feeds them to libarchive, which hands
 * its output blocks back to ImageOutput, and that writes them to a temporary file. The image's
 * first 64 KiB are held in memory on the way, so that the Joliet label can be changed before it
 * reaches the disk. Reading and writing report to one progress callback, which can stop the run
 * from either side. The rename to the target comes after close, flush, fsync and a last progress
 * call.
 */
#include "host/disc_image_writer.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "core/files/host_path.h"
#include "core/text/text_encoding.h"
#include "host/disk_calls_posix.h"
#include "host/disk_reads_posix.h"

namespace pelldrake {

namespace {

constexpr std::uint64_t kSector = 2048;
constexpr std::size_t kChunk = 1 << 20;
// The sectors before the image's first folder: the system area, then the volume descriptors,
// the Joliet one among them.
constexpr std::uint64_t kDescriptorsEnd = 32 * kSector;

// Depth first: appends what lies below relative to source.entries. above holds the device and
// inode of each folder on the way down to this one, so a link back to one of them is caught before
// it recurses without end. On false, source.failure is set and the entries are incomplete.
bool Walk(const std::string& root, const std::string& relative,
          std::set<std::pair<dev_t, ino_t>>& above, ImageSource& source) {
    const std::string path = relative.empty() ? root : JoinHostPath(root, relative);
    FolderListing listing = ListFolder(path);
    if (!listing.failure.empty()) {
        source.failure = path + ": " + listing.failure;
        return false;
    }
    std::sort(listing.names.begin(), listing.names.end());
    for (const std::string& name : listing.names) {
        const std::string below = relative.empty() ? name : relative + "/" + name;
        const std::string full = JoinHostPath(root, below);
        struct stat facts {};
        // stat, not lstat: a symbolic link is listed as the file or folder it leads to, and a
        // dangling one fails here.
        if (stat(full.c_str(), &facts) != 0) {
            source.failure = full + ": " + std::strerror(errno);
            return false;
        }
        if (S_ISDIR(facts.st_mode)) {
            if (!above.insert({facts.st_dev, facts.st_ino}).second) {
                source.failure = full + ": it leads back to a folder above it";
                return false;
            }
            source.entries.push_back({below, true, 0});
            if (!Walk(root, below, above, source)) {
                return false;
            }
            // Taken out again on the way up, so two links side by side may lead to the same
            // folder; its contents then go in twice.
            above.erase({facts.st_dev, facts.st_ino});
        } else if (S_ISREG(facts.st_mode)) {
            source.entries.push_back({below, false, static_cast<std::uint64_t>(facts.st_size)});
        } else {
            source.failure = full + ": it is no file that can go into an image (a pipe or device)";
            return false;
        }
    }
    return true;
}

struct ArchiveFree {
    void operator()(archive* archive) const { archive_write_free(archive); }
};

// The writer's names reach its Joliet tree through the locale's character set: the run writes
// in UTF-8 whatever the process's locale, on its own thread only.
class Utf8Locale {
public:
    // Only the character type category is taken from C.UTF-8. uselocale returns the thread's
    // former locale, which the destructor puts back before freeing this one, as a locale in use
    // must not be freed.
    Utf8Locale() {
        utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (utf8 != static_cast<locale_t>(nullptr)) {
            before = uselocale(utf8);
        }
    }
    ~Utf8Locale() {
        if (utf8 != static_cast<locale_t>(nullptr)) {
            uselocale(before);
            freelocale(utf8);
        }
    }
    bool InForce() const { return utf8 != static_cast<locale_t>(nullptr); }

private:
    locale_t utf8{};
    locale_t before{};
};

// The image's bytes on their way into the temporary file: counted, and the Joliet volume
// descriptor given its own label (the writer takes the primary one's).
class ImageOutput {
public:
    ImageOutput(int fd, std::u16string jolietLabel, std::function<bool(std::uint64_t)> written)
        : fd(fd), jolietLabel(std::move(jolietLabel)), written(std::move(written)) {}

    // libarchive's write callback: self is the ImageOutput given to archive_write_open2. A return
    // of -1 makes the writer fail, and error or cancelled then tells why.
    static la_ssize_t Write(archive*, void* self, const void* bytes, std::size_t size) {
        return static_cast<ImageOutput*>(self)->Take(static_cast<const char*>(bytes), size);
    }

    // Writes what is held back still; the error, or 0.
    int Flush() {
        if (held.empty()) {
            return 0;
        }
        // Only while the descriptors are in held can the label be changed, so this comes before
        // the write. Clearing held afterwards makes a second Flush do nothing.
        LabelJoliet();
        const int result = WriteAllToDisk(fd, held);
        held.clear();
        return result;
    }

    int error = 0;
    bool cancelled = false;
    // Set when the run ends early: the writer, closed on its way out, lays the image out and
    // writes nothing of it.
    bool abandoned = false;

private:
    la_ssize_t Take(const char* bytes, std::size_t size) {
        if (abandoned) {
            return -1;
        }
        // The test is on the offset before this block, so a block that crosses the limit is held
        // whole. With blocks of 10240 bytes the seventh starts at 61440 and ends at 71680; all
        // 71680 bytes are then labelled and written at once, and later blocks go straight to fd.
        if (offset < kDescriptorsEnd) {
            held.append(bytes, size);
        } else if (const int failed = WriteAllToDisk(fd, std::string_view(bytes, size))) {
            error = failed;
            return -1;
        }
        offset += size;
        if (offset >= kDescriptorsEnd && !held.empty()) {
            if (const int failed = Flush()) {
                error = failed;
                return -1;
            }
        }
        if (!written(size)) {
            cancelled = true;
            return -1;
        }
        return static_cast<la_ssize_t>(size);
    }

    void LabelJoliet() {
        // Volume descriptors start at sector 16 (byte 32768), one to a sector, and end with one of
        // type 255. The bound keeps the scan inside held if the image is shorter than that.
        for (std::uint64_t at = 16 * kSector; at + kSector <= held.size(); at += kSector) {
            char* descriptor = held.data() + at;
            if (descriptor[0] == '\xFF') {
                return;
            }
            // A supplementary volume descriptor of Joliet's: %/@, %/C or %/E.
            if (descriptor[0] == 2 && descriptor[88] == '%' && descriptor[89] == '/') {
                constexpr std::size_t kLabelAt = 40;
                constexpr std::size_t kLabelBytes = 32;
                for (std::size_t i = 0; i < kLabelBytes / 2; ++i) {
                    // Joliet stores UTF-16 with the high byte first: 'P' becomes 00 50. A label of
                    // 3 units is followed by 13 spaces, and anything beyond 16 units is cut.
                    const char16_t unit = i < jolietLabel.size() ? jolietLabel[i] : u' ';
                    descriptor[kLabelAt + 2 * i] = static_cast<char>(unit >> 8);
                    descriptor[kLabelAt + 2 * i + 1] = static_cast<char>(unit & 0xFF);
                }
            }
        }
    }

    int fd;
    std::u16string jolietLabel;
    std::function<bool(std::uint64_t)> written;
    std::string held;
    std::uint64_t offset = 0;
};

// Up to the next whole sector: 1 gives 2048, 2048 stays 2048, 0 stays 0.
std::uint64_t Rounded(std::uint64_t size) {
    return (size + kSector - 1) / kSector * kSector;
}

}  // namespace

ImageSource ListImageSource(const std::string& folder) {
    ImageSource source;
    std::set<std::pair<dev_t, ino_t>> above;
    struct stat facts {};
    if (stat(folder.c_str(), &facts) == 0) {
        // The top folder counts as above everything, so a link to it from within is refused too.
        above.insert({facts.st_dev, facts.st_ino});
    }
    if (!Walk(folder, "", above, source)) {
        // A partial list must not pass for the folder's contents, so a failed walk leaves only the
        // failure.
        source.entries.clear();
    }
    return source;
}

DiscImageWrite WriteDiscImage(const std::string& folder,
                              const std::vector<ImageSourceEntry>& entries,
                              const std::string& target, const DiscImageOptions& options,
                              const CopyProgress& progress) {
    DiscImageWrite result;
    // Declared before the writer, so it is destroyed after it: the names are still converted in
    // UTF-8 when the writer closes on an early return.
    const Utf8Locale utf8;
    if (!utf8.InForce()) {
        result.why = "this system has no UTF-8 locale (C.UTF-8) for the Joliet tree's names";
        return result;
    }
    // Read once into the writer, written once out of it: the image is about as large as the
    // files, each rounded up to a sector.
    std::uint64_t read = 0;
    std::uint64_t total = 0;
    for (const ImageSourceEntry& entry : entries) {
        // An estimate, with two sectors on top for each entry. A file of 5000 bytes rounds to 6144
        // and counts 6144 * 2 + 4096 = 16384.
        total += Rounded(entry.size) * 2 + 2 * kSector;
    }
    total += kDescriptorsEnd + 300 * 1024;
    std::uint64_t written = 0;
    // Held at total - 1 however far the estimate is off, so that total itself is told only once
    // the image is in place. The fixed part added above keeps total from being 0.
    const auto tell = [&] { return progress(std::min(read + written, total - 1), total); };

    // Beside the target, so that the rename stays within one file system. mkstemp replaces the six
    // X's in this string, which is the name used from then on.
    std::string temporary = target + ".XXXXXX";
    errno = 0;
    const int fd = Disk().mkstemp(temporary.data());
    if (fd < 0) {
        result.why = "cannot write " + target + ": " + DiskErrorText(LastError());
        return result;
    }
    // mkstemp creates the file readable by its owner alone.
    fchmod(fd, 0644);
    bool removeTemporary = true;
    // Every return once the temporary file exists goes through here, which removes it unless the
    // rename has been done. It does not close fd; the callers do that first.
    const auto finish = [&](DiscImageWrite::Outcome outcome, std::string why) {
        if (removeTemporary) {
            unlink(temporary.c_str());
        }
        result.outcome = outcome;
        result.why = std::move(why);
        return result;
    };

    // Must outlive the writer, which holds its address and calls it even while being freed; hence
    // it is declared first.
    ImageOutput output(fd, Utf8ToUtf16(options.jolietLabel), [&](std::uint64_t bytes) {
        written += bytes;
        return tell();
    });
    std::unique_ptr<archive, ArchiveFree> image(archive_write_new());
    const std::pair<const char*, const char*> settings[] = {
        {"iso-level", "1"},
        {"joliet", "1"},
        {"rockridge", "1"},
        {"volume-id", options.plainLabel.c_str()},
    };
    // A last block size of 1 keeps the writer from padding the file's end to a full output block.
    // Once a setting fails the rest are skipped, so the error text is that of the first failure.
    bool set = archive_write_set_format_iso9660(image.get()) == ARCHIVE_OK &&
               archive_write_set_bytes_in_last_block(image.get(), 1) == ARCHIVE_OK;
    for (const auto& [name, value] : settings) {
        set = set &&
              archive_write_set_format_option(image.get(), "iso9660", name, value) == ARCHIVE_OK;
    }
    if (!set || archive_write_open2(image.get(), &output, nullptr, &ImageOutput::Write, nullptr,
                                    nullptr) != ARCHIVE_OK) {
        const std::string why =
            archive_error_string(image.get()) ? archive_error_string(image.get()) : "";
        close(fd);
        return finish(DiscImageWrite::Outcome::kFailed, "cannot make the image: " + why);
    }
    // A run that ends early writes nothing more: the writer's close on its way out fails at its
    // first block. (archive_write_fail would skip the close, and with it the freeing of the
    // output's buffer, which libarchive 3.6 does there alone.)
    const auto failed = [&](const std::string& why) {
        output.abandoned = true;
        image.reset();
        close(fd);
        return finish(DiscImageWrite::Outcome::kFailed, why);
    };
    const auto cancelled = [&] {
        output.abandoned = true;
        image.reset();
        close(fd);
        return finish(DiscImageWrite::Outcome::kCancelled, "");
    };
    // Copies the text out, since it belongs to the writer. As an argument to failed it is
    // evaluated before failed frees the writer.
    const auto archiveWhy = [&] {
        const char* why = archive_error_string(image.get());
        return std::string(why != nullptr ? why : "the image writer failed");
    };

    std::string chunk(kChunk, '\0');
    for (const ImageSourceEntry& entry : entries) {
        // Asked for each entry as well as each chunk, so a run over folders and empty files can be
        // cancelled too.
        if (!tell()) {
            return cancelled();
        }
        const std::string source = JoinHostPath(folder, entry.path);
        struct stat facts {};
        if (stat(source.c_str(), &facts) != 0) {
            return failed("cannot read " + source + ": " + std::strerror(errno));
        }
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> header(archive_entry_new(),
                                                                        archive_entry_free);
        archive_entry_set_pathname_utf8(header.get(), entry.path.c_str());
        archive_entry_set_filetype(header.get(), entry.folder ? AE_IFDIR : AE_IFREG);
        // Permissions are reduced to two cases: a file with any execute bit gets 0755 (0700 does),
        // one with none gets 0644 (0600 does).
        archive_entry_set_perm(header.get(),
                               entry.folder ? 0755 : (facts.st_mode & 0111 ? 0755 : 0644));
        archive_entry_set_mtime(header.get(), facts.st_mtime, 0);
        // The listed size, not the one stat has just given; the loop below holds the file to it.
        archive_entry_set_size(header.get(),
                               entry.folder ? 0 : static_cast<la_int64_t>(entry.size));
        int in = -1;
        if (!entry.folder) {
            errno = 0;
            in = Disk().open(source.c_str(), O_RDONLY | O_CLOEXEC, 0);
            if (in < 0) {
                return failed("cannot read " + source + ": " + std::strerror(LastError()));
            }
        }
        // Warnings are let through; only results worse than ARCHIVE_WARN end the run.
        if (archive_write_header(image.get(), header.get()) < ARCHIVE_WARN) {
            if (in >= 0) {
                close(in);
            }
            return failed("cannot put " + source + " into the image: " + archiveWhy());
        }
        std::uint64_t left = entry.folder ? 0 : entry.size;
        // Reads on until end of file even when left is 0, which is how a file that has grown is
        // noticed. One listed at 100 bytes that now has 150 gives got = 150 > 100; one cut to 60
        // gives 60, then 0 with 40 left. Both fail. A folder has in = -1 and skips the loop.
        while (in >= 0) {
            errno = 0;
            const ssize_t got = Disk().read(in, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                // Saved before close, which may change errno.
                const int error = LastError();
                close(in);
                return failed("cannot read " + source + ": " + std::strerror(error));
            }
            if (got == 0 || static_cast<std::uint64_t>(got) > left) {
                close(in);
                if (got == 0 && left == 0) {
                    break;
                }
                return failed("cannot read " + source + ": it changed while the image was made");
            }
            if (archive_write_data(image.get(), chunk.data(), static_cast<std::size_t>(got)) !=
                got) {
                close(in);
                return failed("cannot put " + source + " into the image: " + archiveWhy());
            }
            left -= static_cast<std::uint64_t>(got);
            read += static_cast<std::uint64_t>(got);
            if (!tell()) {
                close(in);
                return cancelled();
            }
        }
    }
    // The writer lays the image out only now, and writes all of it.
    if (archive_write_close(image.get()) != ARCHIVE_OK || output.Flush() != 0) {
        // A cancel also reaches this point as a failed close, so it is looked for before any
        // error.
        if (output.cancelled) {
            return cancelled();
        }
        if (output.error != 0) {
            return failed("cannot write " + target + ": " + DiskErrorText(output.error));
        }
        return failed("cannot make the image: " + archiveWhy());
    }
    image.reset();
    errno = 0;
    // The data must be on the disk before the name is: otherwise a crash after the rename could
    // leave the target incomplete.
    if (Disk().fsync(fd) != 0) {
        return failed("cannot write " + target + ": " + DiskErrorText(LastError()));
    }
    // Some file systems report a failed write only at close. fd is given up either way, so this
    // and the later returns use finish, not failed, which would close it again.
    if (close(fd) != 0) {
        return finish(DiscImageWrite::Outcome::kFailed,
                      "cannot write " + target + ": " + DiskErrorText(LastError()));
    }
    if (!tell()) {
        return finish(DiscImageWrite::Outcome::kCancelled, "");
    }
    struct stat there {};
    // lstat, so that a dangling symbolic link at the target also counts as something there.
    if (!options.replace && lstat(target.c_str(), &there) == 0) {
        return finish(DiscImageWrite::Outcome::kFailed, target + " is there already");
    }
    errno = 0;
    if (Disk().rename(temporary.c_str(), target.c_str()) != 0) {
        return finish(DiscImageWrite::Outcome::kFailed,
                      "cannot write " + target + ": " + DiskErrorText(LastError()));
    }
    removeTemporary = false;
    // The answer is ignored: the image is in place and can no longer be cancelled.
    progress(total, total);
    return finish(DiscImageWrite::Outcome::kWritten, "");
}

}  // namespace pelldrake
