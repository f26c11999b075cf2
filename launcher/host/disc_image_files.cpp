/*
 * Presents the ISO 9660 volume in an .iso file, or in the data track a cue sheet names, as a
 * read-only tree of host paths below the image's own path. OpenDiscImage finds the data file and
 * its sector layout and hands the bytes to OpenDiscImageBytes, which checks the volume descriptors
 * and walks the tree once with libarchive to fill the entries map. Kind, List and Size then answer
 * from that map. Read and ReadFilesBelow start a new libarchive pass over the same bytes and match
 * its names with the recorded dataPath, so they must choose the same tree, Joliet or plain, as the
 * opening did.
 */
#include "host/disc_image_files.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/disc/volume_descriptor.h"
#include "core/files/host_path.h"
#include "core/text/ascii_case.h"
#include "host/base_directory.h"
#include "host/disk_files.h"

namespace pelldrake {

const char kReadableImages[] = "Pelldrake reads .iso images and .cue sheets with their .bin files";

namespace {

// A cue sheet is a few lines; a bigger file is something else.
constexpr std::size_t kMaxCueBytes = 1 << 20;
// How many user bytes a read of the stream hands libarchive at once.
constexpr std::size_t kBlockBytes = 64 * 1024;
// Descriptors beyond these are not looked at: a disc has three or four.
constexpr std::uint64_t kMaxVolumeDescriptors = 64;

// Owns the descriptor from construction on and closes it at the end. Copies are deleted because
// two objects would close the same number twice.
class FileBytes : public ImageBytes {
public:
    FileBytes(int fd, std::uint64_t size) : fd(fd), size(size) {}
    ~FileBytes() override { close(fd); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::uint64_t Size() const override { return size; }

    // True only when all the bytes were read. pread takes its own offset and leaves the
    // descriptor's alone, so reads through one object do not move each other's place. It may
    // return fewer bytes than asked, hence the loop.
    bool ReadAt(std::uint64_t offset, char* into, std::size_t bytes) const override {
        while (bytes > 0) {
            const ssize_t got = pread(fd, into, bytes, static_cast<off_t>(offset));
            // A signal came before anything was read: nothing has moved, so the same read is tried
            // again.
            if (got < 0 && errno == EINTR) {
                continue;
            }
            // 0 is the end of the file: the range asked for is not all there, which counts as a
            // failure like an error does.
            if (got <= 0) {
                return false;
            }
            into += got;
            offset += static_cast<std::uint64_t>(got);
            bytes -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int fd;
    std::uint64_t size;
};

class MemoryBytes : public ImageBytes {
public:
    explicit MemoryBytes(std::string bytes) : bytes(std::move(bytes)) {}

    std::uint64_t Size() const override { return bytes.size(); }

    bool ReadAt(std::uint64_t offset, char* into, std::size_t count) const override {
        // Compared by subtraction, since offset + count could wrap round. Of 10 bytes, offset 8
        // with count 3 is refused because 3 > 10 - 8; offset 10 with count 0 is allowed.
        if (offset > bytes.size() || count > bytes.size() - offset) {
            return false;
        }
        std::copy_n(bytes.data() + offset, count, into);
        return true;
    }

private:
    std::string bytes;
};

// The user bytes of a data track, as libarchive reads them: the sectors' headers and error
// codes are left out, so it sees the plain ISO 9660 volume whatever the sectors are stored as.
struct TrackStream {
    // Borrowed: the image bytes must outlive the stream.
    const ImageBytes& bytes;
    SectorLayout layout;
    std::uint64_t firstByte;
    // The track's length in user bytes, not in bytes of the file; offsets given to Read count the
    // same way.
    std::uint64_t userBytes;
    // How far libarchive has got. It must never pass userBytes: ReadBlock and SkipBytes subtract
    // it from there without a sign.
    std::uint64_t position = 0;
    // Lives in the stream, not in ReadBlock, because libarchive goes on using the buffer after the
    // callback has returned, until it asks for the next one.
    std::string block;

    // count user bytes from offset on, into; false where the file ends before them.
    bool Read(std::uint64_t offset, char* into, std::size_t count) const {
        if (offset > userBytes || count > userBytes - offset) {
            return false;
        }
        // The sectors hold nothing but user bytes, so a range is contiguous in the file and takes
        // one read.
        if (layout.sectorBytes == kDiscSectorBytes && layout.userOffset == 0) {
            return bytes.ReadAt(firstByte + offset, into, count);
        }
        for (std::size_t done = 0; done < count;) {
            const std::uint64_t at = offset + done;
            const std::size_t inSector = static_cast<std::size_t>(at % kDiscSectorBytes);
            // A piece stops at its sector's end, because the next user byte lies beyond the bytes
            // between two sectors' data. With sectors of 2048 user bytes, 100 bytes from offset
            // 2000 are read as 48 and then 52.
            const std::size_t piece = std::min(kDiscSectorBytes - inSector, count - done);
            if (!bytes.ReadAt(TrackFileOffset(layout, firstByte, at), into + done, piece)) {
                return false;
            }
            done += piece;
        }
        return true;
    }
};

// libarchive's read callback; client is the TrackStream given to archive_read_set_callback_data.
// With 100000 bytes left it hands over 65536, then 34464, then 0, which libarchive takes as the
// end of the stream.
la_ssize_t ReadBlock(struct archive* archive, void* client, const void** buffer) {
    TrackStream& stream = *static_cast<TrackStream*>(client);
    const std::uint64_t left = stream.userBytes - stream.position;
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockBytes, left));
    stream.block.resize(count);
    if (!stream.Read(stream.position, stream.block.data(), count)) {
        archive_set_error(archive, EIO, "the image cannot be read at byte %llu",
                          static_cast<unsigned long long>(stream.position));
        return ARCHIVE_FATAL;
    }
    // Moved only after a good read, so the error above names the byte at which the failed block
    // starts.
    stream.position += count;
    *buffer = stream.block.data();
    return static_cast<la_ssize_t>(count);
}

// libarchive's skip callback: moves on without reading. It may skip less than requested, and the
// return value says how much. Capping at what is left keeps position within userBytes.
la_int64_t SkipBytes(struct archive*, void* client, la_int64_t request) {
    TrackStream& stream = *static_cast<TrackStream*>(client);
    if (request <= 0) {
        return 0;
    }
    const std::uint64_t skipped = std::min<std::uint64_t>(static_cast<std::uint64_t>(request),
                                                          stream.userBytes - stream.position);
    stream.position += skipped;
    return static_cast<la_int64_t>(skipped);
}

// libarchive turns Joliet's UTF-16 names into the thread's character set; in the C locale (the
// check's, a test's) a name beyond ASCII would fail. For as long as it reads, the thread's
// characters are UTF-8, the host's names' encoding, whatever the program's locale.
class Utf8Characters {
public:
    Utf8Characters() : utf8(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0))) {
        // Where the system has no such locale, the thread keeps the one it has, and the destructor
        // has nothing to undo.
        if (utf8 != locale_t(0)) {
            previous = uselocale(utf8);
        }
    }
    ~Utf8Characters() {
        if (utf8 != locale_t(0)) {
            // The old locale goes back first: a locale must not be freed while the thread still
            // uses it.
            uselocale(previous);
            freelocale(utf8);
        }
    }
    Utf8Characters(const Utf8Characters&) = delete;
    Utf8Characters& operator=(const Utf8Characters&) = delete;

private:
    locale_t utf8;
    locale_t previous = locale_t(0);
};

// Lets the unique_ptr below free the archive on each early return.
struct ArchiveFree {
    void operator()(struct archive* archive) const { archive_read_free(archive); }
};
using Archive = std::unique_ptr<struct archive, ArchiveFree>;

// The stream opened on the tree wanted: Rock Ridge is never read (neither Windows nor DOSBox
// reads it), Joliet only where that tree is wanted. libarchive reads Joliet where the disc has
// it unless told not to ("joliet" with no value).
Archive OpenTree(TrackStream& stream, bool joliet, std::string* why) {
    Archive archive(archive_read_new());
    // The options are set before the archive is opened, since opening already reads the volume. A
    // null value switches an option off.
    if (!archive || archive_read_support_format_iso9660(archive.get()) != ARCHIVE_OK ||
        archive_read_set_format_option(archive.get(), "iso9660", "rockridge", nullptr) !=
            ARCHIVE_OK ||
        (!joliet && archive_read_set_format_option(archive.get(), "iso9660", "joliet", nullptr) !=
                        ARCHIVE_OK)) {
        *why = "the image reader cannot be set up";
        return nullptr;
    }
    // libarchive keeps the stream's address for its callbacks, so the stream must stay where it is
    // until the archive is freed. The callers declare it before the archive, which is therefore
    // destroyed first.
    archive_read_set_read_callback(archive.get(), ReadBlock);
    archive_read_set_skip_callback(archive.get(), SkipBytes);
    archive_read_set_callback_data(archive.get(), &stream);
    if (archive_read_open1(archive.get()) != ARCHIVE_OK) {
        // The text belongs to the archive, so it is copied into why before the return frees it.
        // why must not be null here; the callers pass a string of their own.
        const char* error = archive_error_string(archive.get());
        *why = std::string("the image is damaged: ") + (error != nullptr ? error : "unreadable");
        return nullptr;
    }
    return archive;
}

// The names of a path with '/' between them, "" and "." left out.
std::vector<std::string> Names(const std::string& path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // With <= the loop also takes the empty name after a last '/', which is dropped like the
    // others: "/a//b/./c/" gives a, b, c.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            slash = path.size();
        }
        std::string name = path.substr(start, slash - start);
        if (!name.empty() && name != ".") {
            names.push_back(std::move(name));
        }
        start = slash + 1;
    }
    return names;
}

// The components of a path with '/' between them, "" and "." left out and ".." taken back; none
// where ".." would leave the top.
std::optional<std::vector<std::string>> Components(const std::string& path) {
    std::vector<std::string> components;
    for (const std::string& name : Names(path)) {
        // "a/../b" gives b; "a/../../b" gives none, because the second ".." finds nothing left to
        // take back.
        if (name != "..") {
            components.push_back(name);
        } else if (components.empty()) {
            return std::nullopt;
        } else {
            components.pop_back();
        }
    }
    return components;
}

// Joins the components from index from on. Where from equals their number the result is "", which
// is the key of the disc's top folder in entries.
std::string Joined(const std::vector<std::string>& components, std::size_t from = 0) {
    std::string path;
    for (std::size_t i = from; i < components.size(); ++i) {
        path += (i == from ? "" : "/") + components[i];
    }
    return path;
}

// An entry's path in the tree as the stream names it: "KROETE/KROETE.COM"; none for a name of
// ".." anywhere in it, which would walk out of its folder (a damaged or hostile disc).
std::optional<std::string> TreePath(const char* name) {
    if (name == nullptr) {
        return std::nullopt;
    }
    const std::vector<std::string> names = Names(name);
    if (std::find(names.begin(), names.end(), "..") != names.end()) {
        return std::nullopt;
    }
    // "." gives an empty string, the top folder itself, which is different from none.
    return Joined(names);
}

// The extension in lower case with its dot, or "" without one: "GAME.CUE" gives ".cue".
std::string Extension(const std::string& path) {
    const std::string name = HostBaseName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : LowerAscii(name.substr(dot));
}

// "x/a.bin" gives "x", "/a.bin" gives "/" and "a.bin" gives ".", so the result is never empty for
// a file name and can be listed as a folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The one way out for a failed opening: writes the reason where the caller wants one and gives the
// null image to return.
std::unique_ptr<DiscImageFiles> Refuse(std::string* why, const std::string& text) {
    if (why != nullptr) {
        *why = text;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const ImageBytes> ImageBytesInMemory(std::string bytes) {
    return std::make_shared<MemoryBytes>(std::move(bytes));
}

// Sorts a path into one of three cases. With the root "/home/a/disc.iso", "SETUP" and
// "/home/a/disc.iso/SETUP" both give below "SETUP" and its entry, if there is one; "/home" gives
// nextBelow "a", the next step towards the image; "/home/b" gives an empty Place. A path without a
// leading '/' is taken as below the root, not below the program's current folder.
DiscImageFiles::Place DiscImageFiles::Locate(const std::string& path) const {
    const bool absolute = !path.empty() && path[0] == '/';
    const auto components = Components(absolute ? path : root + "/" + path);
    const auto rootComponents = Components(root);
    if (!components || !rootComponents) {
        return {};
    }
    const std::size_t common = std::min(components->size(), rootComponents->size());
    // Up to the shorter length both must agree; otherwise the path leads away from the image.
    if (!std::equal(components->begin(), components->begin() + static_cast<long>(common),
                    rootComponents->begin())) {
        return {};
    }
    // The path is a folder above the image: it has no entry, only the name that leads on to the
    // image.
    if (components->size() < rootComponents->size()) {
        return {nullptr, (*rootComponents)[components->size()], std::string()};
    }
    // What follows the root's components is the key in entries; for the root itself it is "".
    std::string below = Joined(*components, rootComponents->size());
    const auto found = entries.find(below);
    return {found == entries.end() ? nullptr : &found->second, std::string(), std::move(below)};
}

EntryKind DiscImageFiles::Kind(const std::string& path) const {
    const Place place = Locate(path);
    if (place.entry != nullptr) {
        return place.entry->kind;
    }
    // Folders above the image count as folders, so a walk down from "/" reaches it.
    return place.nextBelow.empty() ? EntryKind::Missing : EntryKind::Folder;
}

// For a folder above the image this gives the single name leading to it, not what the host's
// folder holds. A file and a missing path both give an empty list; Kind tells them apart.
std::vector<std::string> DiscImageFiles::List(const std::string& folder) const {
    const Place place = Locate(folder);
    if (place.entry != nullptr) {
        return place.entry->names;
    }
    if (!place.nextBelow.empty()) {
        return {place.nextBelow};
    }
    return {};
}

// Walks the stream from its start until it meets the file's data, so the cost grows with the
// file's place on the disc. A file longer than maxBytes gives its first maxBytes bytes; an empty
// one gives an empty string, not none.
std::optional<std::string> DiscImageFiles::Read(const std::string& path,
                                                std::size_t maxBytes) const {
    const Place place = Locate(path);
    if (place.entry == nullptr || place.entry->kind != EntryKind::File) {
        return std::nullopt;
    }
    // The path under which the stream holds the bytes. For a hard link that is the other name, not
    // the one asked for.
    const std::string& wanted = place.entry->dataPath;
    // Declared before the archive, so that the thread's locale is put back only after the archive
    // is freed.
    const Utf8Characters utf8;
    TrackStream stream{*bytes, layout, firstByte, userBytes, 0, std::string()};
    std::string ignored;
    const Archive archive = OpenTree(stream, tree == ImageTree::Joliet && hasJoliet, &ignored);
    if (!archive) {
        return std::nullopt;
    }
    struct archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(archive.get(), &entry);
        // The end of the stream comes here too: the wanted path was not met. A warning still
        // leaves a usable entry.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            return std::nullopt;
        }
        // libarchive gives a hard link no data of its own, so such an entry is passed over even if
        // its name fits.
        if (archive_entry_hardlink(entry) == nullptr &&
            TreePath(archive_entry_pathname(entry)) == wanted) {
            break;
        }
    }
    std::string content;
    const std::uint64_t size = std::min<std::uint64_t>(place.entry->size, maxBytes);
    content.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < content.size()) {
        const la_ssize_t got =
            archive_read_data(archive.get(), content.data() + done, content.size() - done);
        if (got <= 0) {
            // Half a file is no file: a reader would take it for a whole one.
            return std::nullopt;
        }
        done += static_cast<std::size_t>(got);
    }
    return content;
}

// Gives the sink the files at or below path in a single pass, in the stream's order, where calling
// Read for each would start from the beginning every time. Per file the sink gets Begin, then Take
// for each block, then End. Where the sink returns false the work stops and why is left as it was.
bool DiscImageFiles::ReadFilesBelow(const std::string& path, ImageFileSink& sink,
                                    std::string* why) const {
    const auto fail = [why](const std::string& text) {
        if (why != nullptr) {
            *why = text;
        }
        return false;
    };
    const Place place = Locate(path);
    if (place.entry == nullptr) {
        return fail(path + " is not on the disc");
    }
    // Which files are wanted, by the path in the tree that holds their bytes.
    const std::string& base = place.below;
    std::map<std::string, std::vector<std::string>> wanted;
    for (const auto& [entryPath, entry] : entries) {
        // The '/' after the prefix is what keeps "GAMES/A.EXE" out when base is "GAME". An empty
        // base takes the whole disc.
        const bool below =
            base.empty() || entryPath == base ||
            (entryPath.size() > base.size() && entryPath.compare(0, base.size(), base) == 0 &&
             entryPath[base.size()] == '/');
        if (below && entry.kind == EntryKind::File) {
            // Names that share their bytes are gathered under one key, so the bytes are read once
            // and Begin gets all the names together.
            wanted[entry.dataPath].push_back(entryPath);
        }
    }
    // A folder without files is a success, and the sink is not called.
    if (wanted.empty()) {
        return true;
    }
    const Utf8Characters utf8;
    TrackStream stream{*bytes, layout, firstByte, userBytes, 0, std::string()};
    std::string failure;
    const Archive archive = OpenTree(stream, tree == ImageTree::Joliet && hasJoliet, &failure);
    if (!archive) {
        return fail(failure);
    }
    std::string block(kBlockBytes, '\0');
    struct archive_entry* entry = nullptr;
    // Stops as soon as the last wanted file is delivered; the rest of the stream is not walked.
    while (!wanted.empty()) {
        const int status = archive_read_next_header(archive.get(), &entry);
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            // At the end of the stream there is no libarchive error to quote, so the message says
            // instead that the file was not found. Of several files left over, the first is named.
            const char* error =
                status == ARCHIVE_EOF ? nullptr : archive_error_string(archive.get());
            return fail("the image cannot give " + wanted.begin()->second.front() + ": " +
                        (error != nullptr ? error : "it is not where its folder says"));
        }
        const auto treePath = TreePath(archive_entry_pathname(entry));
        const auto found = archive_entry_hardlink(entry) == nullptr && treePath
                               ? wanted.find(*treePath)
                               : wanted.end();
        if (found == wanted.end()) {
            continue;
        }
        // The names are moved out before the erase destroys them. Once erased, a second entry of
        // the same path is passed over.
        const std::vector<std::string> paths = std::move(found->second);
        wanted.erase(found);
        const std::uint64_t size = entries.at(paths.front()).size;
        if (!sink.Begin(paths, size)) {
            return false;
        }
        // An empty file skips this loop, so the sink gets Begin and End with no Take between them.
        for (std::uint64_t done = 0; done < size;) {
            const std::size_t count =
                static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - done));
            const la_ssize_t got = archive_read_data(archive.get(), block.data(), count);
            if (got <= 0) {
                const char* error = got < 0 ? archive_error_string(archive.get()) : nullptr;
                return fail("the image cannot give " + paths.front() + ": " +
                            (error != nullptr ? error : "it ends before its last byte"));
            }
            if (!sink.Take(block.data(), static_cast<std::size_t>(got))) {
                return false;
            }
            done += static_cast<std::uint64_t>(got);
        }
        if (!sink.End()) {
            return false;
        }
    }
    return true;
}

// The same answer for any path, on the disc or not. Rock Ridge, which would carry POSIX file
// modes, is not read.
bool DiscImageFiles::IsExecutable(const std::string& /*path*/) const {
    return false;
}

// The size recorded at opening; the image is not read again. Folders and missing paths give none.
std::optional<std::uint64_t> DiscImageFiles::Size(const std::string& path) const {
    const Place place = Locate(path);
    if (place.entry == nullptr || place.entry->kind != EntryKind::File) {
        return std::nullopt;
    }
    return place.entry->size;
}

// Works in two steps: it first reads the volume descriptors itself, for the label, for whether
// there is a Joliet tree and for damage, and then lets libarchive list the tree. Either the whole
// image is returned or null with the reason in why.
std::unique_ptr<DiscImageFiles> OpenDiscImageBytes(std::shared_ptr<const ImageBytes> bytes,
                                                   SectorLayout layout, std::uint64_t firstByte,
                                                   std::optional<std::uint64_t> sectors,
                                                   ImageTree tree, const std::string& root,
                                                   std::string* why) {
    std::unique_ptr<DiscImageFiles> image(new DiscImageFiles());
    image->root = root;
    image->layout = layout;
    image->firstByte = firstByte;
    // Must come before bytes is moved into the image below, as it still asks bytes for its size.
    image->userBytes = TrackUserBytes(layout, firstByte, bytes->Size(), sectors);
    image->tree = tree;
    image->bytes = std::move(bytes);

    const Utf8Characters utf8;
    TrackStream stream{*image->bytes, layout, firstByte, image->userBytes, 0, std::string()};
    bool primary = false;
    for (std::uint64_t s = 0; s < kMaxVolumeDescriptors; ++s) {
        std::string sector(kDiscSectorBytes, '\0');
        // Read takes an offset and leaves the stream's position at 0, so libarchive later starts
        // at the beginning with this same stream.
        const bool there = stream.Read((kFirstVolumeDescriptorSector + s) * kDiscSectorBytes,
                                       sector.data(), sector.size());
        const VolumeDescriptorKind kind =
            there ? KindOfVolumeDescriptor(sector) : VolumeDescriptorKind::NotIso9660;
        // Only the first descriptor decides whether this is a volume at all; a sector that cannot
        // be read counts as none. Further on, an unknown sector just ends the list.
        if (kind == VolumeDescriptorKind::NotIso9660 && s == 0) {
            return Refuse(why, "no ISO 9660 volume (no \"CD001\" at sector 16). " +
                                   std::string(kReadableImages));
        }
        if (kind == VolumeDescriptorKind::NotIso9660 || kind == VolumeDescriptorKind::Terminator) {
            break;
        }
        if (kind == VolumeDescriptorKind::Primary || kind == VolumeDescriptorKind::Joliet) {
            // libarchive reserves memory for a whole folder before it reads it: a root whose
            // size a damaged descriptor gives as gigabytes is refused before it gets there.
            const RootFolderPlace root = RootFolderOf(sector);
            // root is here the folder's place on the disc and hides the host path of the same
            // name. The first test keeps the subtraction in the second from wrapping: of 1000000
            // user bytes, a root at 51200 may take up to 948800.
            if (root.firstByte > image->userBytes ||
                root.bytes > image->userBytes - root.firstByte) {
                return Refuse(why, "the image is damaged: its root folder lies beyond its end");
            }
        }
        // The first primary descriptor gives the label; further ones do not replace it.
        if (kind == VolumeDescriptorKind::Primary && !primary) {
            primary = true;
            image->volumeLabel = VolumeLabelOf(sector);
        }
        image->hasJoliet = image->hasJoliet || kind == VolumeDescriptorKind::Joliet;
    }
    if (!primary) {
        return Refuse(why, "the image is damaged: it has no primary volume descriptor");
    }

    // A disc without Joliet falls back to the plain ISO 9660 tree even where Joliet was asked for.
    std::string failure;
    const Archive archive =
        OpenTree(stream, tree == ImageTree::Joliet && image->hasJoliet, &failure);
    if (!archive) {
        return Refuse(why, failure);
    }
    auto& entries = image->entries;
    // The top folder exists whatever the stream lists; placing the entries below starts from it.
    entries[""].kind = EntryKind::Folder;
    struct archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(archive.get(), &entry);
        if (status == ARCHIVE_EOF) {
            break;
        }
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            const char* error = archive_error_string(archive.get());
            return Refuse(why, std::string("the image is damaged: ") +
                                   (error != nullptr ? error : "its tree cannot be read"));
        }
        const auto path = TreePath(archive_entry_pathname(entry));
        // Leaves out the top folder's own entry, which is there already, and names with "..".
        if (!path || path->empty()) {
            continue;
        }
        const char* link = archive_entry_hardlink(entry);
        // A hard link is a further name for data listed under another path. It counts as a file
        // even if libarchive reports no file type for it.
        const auto linkPath = link != nullptr ? TreePath(link) : std::nullopt;
        EntryKind kind = EntryKind::Missing;
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            kind = EntryKind::Folder;
        } else if (archive_entry_filetype(entry) == AE_IFREG || linkPath) {
            kind = EntryKind::File;
        }
        // Neither folder, file nor link: such an entry is left out of the tree.
        if (kind == EntryKind::Missing) {
            continue;
        }
        // The folders above it, which a damaged disc may not list, and its name in its folder.
        const auto components = Components(*path).value_or(std::vector<std::string>());
        // Goes down from the top one component at a time and adds what is missing.
        // "KROETE/DATA/A.DAT" gives the folders "KROETE" and "KROETE/DATA" and then the file. What
        // is already known stays unchanged, so a path listed twice keeps its first entry and
        // appears once in its folder's names.
        std::string parent;
        bool placed = true;
        for (std::size_t i = 0; i < components.size() && placed; ++i) {
            DiscImageFiles::Entry& folder = entries[parent];
            const std::string here = Joined(std::vector<std::string>(
                components.begin(), components.begin() + static_cast<long>(i) + 1));
            // A file where a folder should be ends the descent, and the rest of the path is
            // dropped.
            placed = folder.kind == EntryKind::Folder;
            if (placed && entries.find(here) == entries.end()) {
                folder.names.push_back(components[i]);
                DiscImageFiles::Entry& added = entries[here];
                // Only the last component is the entry itself; those before it must be folders.
                added.kind = i + 1 < components.size() ? EntryKind::Folder : kind;
                if (added.kind == EntryKind::File) {
                    added.dataPath = linkPath ? *linkPath : *path;
                    // A link takes its size from the file it names, if that was listed before it.
                    // Otherwise the entry's own size is used, provided it is set and above 0.
                    const auto target = entries.find(added.dataPath);
                    if (linkPath && target != entries.end() &&
                        target->second.kind == EntryKind::File) {
                        added.size = target->second.size;
                    } else if (archive_entry_size_is_set(entry) != 0 &&
                               archive_entry_size(entry) > 0) {
                        added.size = static_cast<std::uint64_t>(archive_entry_size(entry));
                    }
                }
            }
            parent = here;
        }
    }
    return image;
}

std::string CueSheetBeside(const std::string& binPath) {
    // The sheet lies beside it, of the same name in whatever case.
    const std::string name = HostBaseName(binPath);
    // Takes off four characters, the length of ".bin", so "GAME.BIN" gives "GAME" and fits
    // "game.cue". The min keeps a shorter name from wrapping the subtraction.
    const std::string stem = name.substr(0, name.size() - std::min<std::size_t>(name.size(), 4));
    for (const std::string& entry : DiskFiles().List(FolderOf(binPath))) {
        if (Extension(entry) == ".cue" &&
            EqualIgnoringAsciiCase(entry.substr(0, entry.size() - 4), stem)) {
            return JoinHostPath(FolderOf(binPath), entry);
        }
    }
    return std::string();
}

// Swaps a .bin for its sheet. Without a sheet the .bin itself comes back, and OpenDiscImage then
// refuses it with the reason.
std::string ImageToOpen(const std::string& path) {
    if (Extension(path) != ".bin") {
        return path;
    }
    const std::string sheet = CueSheetBeside(path);
    return sheet.empty() ? path : sheet;
}

// Works out where the volume's bytes lie, opens that file and leaves the rest to
// OpenDiscImageBytes. Reasons for a refusal start with the name of the image that was asked for,
// even if the trouble is in its sheet or data file.
std::unique_ptr<DiscImageFiles> OpenDiscImage(const std::string& path, ImageTree tree,
                                              std::string* why) {
    const std::string name = HostBaseName(path);
    const auto refuse = [why, &name](const std::string& text) {
        return Refuse(why, name + ": " + text);
    };
    // The tree hangs below the path as given, made absolute and rid of "." and "..", even where
    // the bytes come from another file: a cue sheet's tree lies below the .cue, not the .bin.
    std::string root = path;
    if (root.empty() || root[0] != '/') {
        const std::string current = CurrentDirectory();
        if (current.empty()) {
            return refuse("the current folder cannot be found");
        }
        root = JoinHostPath(current, path);
    }
    root = "/" + Joined(Components(root).value_or(std::vector<std::string>()));

    const std::string extension = Extension(path);
    std::string dataPath = path;
    // An .iso keeps these starting values: the data begins at byte 0 and no sector count limits
    // it.
    SectorLayout layout;
    std::uint64_t firstByte = 0;
    std::optional<std::uint64_t> sectors;
    std::vector<DiscTrack> tracks;
    std::string cueSheetText;
    if (extension == ".cue" || extension == ".bin") {
        // A .bin alone says nothing of its sectors: it is read through its sheet.
        const std::string cuePath = extension == ".bin" ? CueSheetBeside(path) : path;
        if (extension == ".bin") {
            if (cuePath.empty()) {
                return refuse("its .cue sheet is not beside it. " + std::string(kReadableImages));
            }
        }
        // One byte more than allowed is asked for, so that a file over the limit can be told from
        // one that just reaches it: 1048576 bytes are parsed, 1048577 are refused.
        const auto text = ReadRegularFile(cuePath, kMaxCueBytes + 1);
        if (!text) {
            return refuse(HostBaseName(cuePath) + " cannot be read");
        }
        std::string problem;
        const auto sheet =
            text->size() <= kMaxCueBytes ? ParseCueSheet(*text, &problem) : std::nullopt;
        if (!sheet) {
            return refuse(HostBaseName(cuePath) + " is no cue sheet" +
                          (problem.empty() ? std::string() : " (" + problem + ")"));
        }
        const auto data = FindDataTrack(*sheet, &problem);
        if (!data) {
            return refuse(problem);
        }
        // Named as the launcher names a file: case-blind, '\' as a separator, below the sheet's
        // folder; a path of the ripping machine ("C:\rips\game.bin") is found by its last name.
        const DiskFiles files;
        const auto find = [&files, &cuePath](const std::string& file) {
            const std::string beside =
                ResolveHostPath(files, JoinHostPath(FolderOf(cuePath), file));
            if (files.Kind(beside) == EntryKind::File) {
                return beside;
            }
            const std::vector<std::string> components = SplitWindowsPath(file);
            // Whether this second path exists is not checked here. For the data file the open
            // below finds out; the other tracks' files are not opened.
            return components.empty()
                       ? beside
                       : ResolveHostPath(files, JoinHostPath(FolderOf(cuePath), components.back()));
        };
        // All tracks are recorded, not just the data track, with the host path of their file. A
        // track without an INDEX 01 is taken to start at 0.
        for (const CueFile& file : sheet->files) {
            const std::string found = find(file.name);
            for (const CueTrack& track : file.tracks) {
                tracks.push_back(
                    DiscTrack{track.number, track.modeText, found, track.index01.value_or(0)});
            }
        }
        dataPath = find(sheet->files[data->file].name);
        cueSheetText = *text;
        layout = data->layout;
        firstByte = data->firstByte;
        sectors = data->sectors;
    } else if (extension != ".iso") {
        return refuse(kReadableImages);
    }

    // Without O_NONBLOCK, opening a FIFO of this name would wait for a writer; this way the check
    // below gets to refuse it. O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = open(dataPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return refuse(HostBaseName(dataPath) + " cannot be opened");
    }
    struct stat info;
    // Asks the open descriptor, not the path, so what is checked is the very file that will be
    // read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Nothing owns the descriptor yet. From FileBytes on it is closed with the object, also
        // when the opening fails.
        close(fd);
        return refuse(HostBaseName(dataPath) + " is no file");
    }
    auto bytes = std::make_shared<FileBytes>(fd, static_cast<std::uint64_t>(info.st_size));
    std::string problem;
    auto image =
        OpenDiscImageBytes(std::move(bytes), layout, firstByte, sectors, tree, root, &problem);
    if (!image) {
        return refuse(problem);
    }
    // The host file that holds the bytes, unlike an entry's dataPath, which is a path on the disc.
    // These three are set here because OpenDiscImageBytes knows nothing of files or sheets.
    image->dataPath = dataPath;
    image->tracks = std::move(tracks);
    image->cueSheetText = std::move(cueSheetText);
    return image;
}

}  // namespace pelldrake
