// A disc image as the image reader reads it, through the same read callback as a file's: any
// bytes as the data track of an .iso or of a raw .bin (MODE1/2352 or MODE2/2352), or as a cue
// sheet. The reader never crashes nor reads outside the bytes; every name it lists is a plain
// name that Kind finds again, and every file it lists is read whole, cut at the limit, or
// refused, never given in part as if it were whole. A pass over all files (as a copy out of the
// image makes) hands on each listed file once, with as many bytes as its size, the same bytes
// Read gives, or stops and says why.
//
// Debian's libarchive is not instrumented: libFuzzer's coverage sees only this program's code
// (the stream, the tree, the cue sheet), so it explores libarchive's ISO 9660 parser blindly,
// through what that parser gives back, and the sanitizers see libarchive's memory faults only
// where they pass through the C library's intercepted functions (memcpy and the like) or crash.
// An instrumented libarchive built from its sources would reach its parser too.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/disc/cue_sheet.h"
#include "core/disc/volume_descriptor.h"
#include "fuzz_input.h"
#include "host/disc_image_files.h"

namespace {

using pelldrake::DiscImageFiles;
using pelldrake::EntryKind;

constexpr std::size_t kMaxEntries = 256;
constexpr std::size_t kMaxReads = 16;
constexpr std::size_t kReadLimit = 4096;

// The image's bytes, each read of them checked to lie inside them: the stream asks only for the
// sectors' user bytes of the track, which lie in the file.
class CheckedBytes : public pelldrake::ImageBytes {
public:
    explicit CheckedBytes(std::string bytes) : bytes(std::move(bytes)) {}

    std::uint64_t Size() const override { return bytes.size(); }

    bool ReadAt(std::uint64_t offset, char* into, std::size_t count) const override {
        FUZZ_CHECK(offset <= bytes.size() && count <= bytes.size() - offset,
                   "a read of " + std::to_string(count) + " bytes at " + std::to_string(offset) +
                       " of " + std::to_string(bytes.size()));
        std::copy_n(bytes.data() + offset, count, into);
        return true;
    }

private:
    std::string bytes;
};

// Walks the tree from the root, checking each entry as a rule of the launcher would ask for it;
// what Read gave for the files it read, by their paths below the root.
std::map<std::string, std::optional<std::string>> WalkTree(const DiscImageFiles& image) {
    std::map<std::string, std::optional<std::string>> read;
    const std::string root = image.Root();
    FUZZ_CHECK(image.Kind("/") == EntryKind::Folder, "the folder above the root is missing");
    FUZZ_CHECK(image.List("/") == std::vector<std::string>{"disc"}, "/ lists more than the root");
    FUZZ_CHECK(image.Kind(root) == EntryKind::Folder, "the root is no folder");
    std::vector<std::string> folders{root};
    std::size_t entries = 0;
    std::size_t reads = 0;
    while (!folders.empty() && entries < kMaxEntries) {
        const std::string folder = folders.back();
        folders.pop_back();
        const std::vector<std::string> names = image.List(folder);
        std::set<std::string> seen;
        for (const std::string& name : names) {
            if (++entries > kMaxEntries) {
                break;
            }
            FUZZ_CHECK(
                !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos,
                "listed in " + folder + ": \"" + name + "\"");
            FUZZ_CHECK(seen.insert(name).second, "listed twice in " + folder + ": " + name);
            const std::string path = folder + "/" + name;
            const EntryKind kind = image.Kind(path);
            FUZZ_CHECK(kind != EntryKind::Missing, "listed but missing: " + path);
            FUZZ_CHECK(!image.IsExecutable(path), "executable: " + path);
            if (kind == EntryKind::Folder) {
                FUZZ_CHECK(!image.Size(path) && !image.Read(path, kReadLimit),
                           "a folder read as a file: " + path);
                folders.push_back(path);
                continue;
            }
            const auto size = image.Size(path);
            FUZZ_CHECK(size.has_value(), "a file without a size: " + path);
            if (reads++ < kMaxReads) {
                const auto bytes = image.Read(path, kReadLimit);
                const std::uint64_t expected = std::min<std::uint64_t>(*size, kReadLimit);
                FUZZ_CHECK(!bytes || bytes->size() == expected,
                           path + ": read " + std::to_string(bytes->size()) + " bytes of " +
                               std::to_string(expected));
                read[path.substr(root.size() + 1)] = bytes;
            }
        }
    }
    return read;
}

// Takes what a pass hands on: the first kReadLimit bytes of each file, and how many there were.
class PassSink : public pelldrake::ImageFileSink {
public:
    explicit PassSink(const DiscImageFiles& image) : image(image) {}

    bool Begin(const std::vector<std::string>& paths, std::uint64_t size) override {
        FUZZ_CHECK(!paths.empty(), "a file handed on without a path");
        for (const std::string& path : paths) {
            const std::string full = image.Root() + "/" + path;
            FUZZ_CHECK(image.Kind(full) == EntryKind::File, "handed on but no file: " + path);
            FUZZ_CHECK(image.Size(full) == size, "handed on with another size: " + path);
            FUZZ_CHECK(files.count(path) == 0, "handed on twice: " + path);
            files[path];
        }
        current = paths;
        taken = 0;
        expected = size;
        return true;
    }
    bool Take(const char* bytes, std::size_t count) override {
        FUZZ_CHECK(count > 0 && count <= expected - taken, "more bytes than the file's size");
        taken += count;
        std::string& head = files[current.front()];
        head.append(bytes, std::min(count, kReadLimit - std::min(kReadLimit, head.size())));
        return true;
    }
    bool End() override {
        FUZZ_CHECK(taken == expected, "a file ended before its size");
        for (const std::string& path : current) {
            whole.insert(path);
            files[path] = files[current.front()];
        }
        return true;
    }

    std::map<std::string, std::string> files;
    std::set<std::string> whole;

private:
    const DiscImageFiles& image;
    std::vector<std::string> current;
    std::uint64_t taken = 0;
    std::uint64_t expected = 0;
};

// A pass over every file agrees with the reads the walk made.
void CheckOnePass(const DiscImageFiles& image,
                  const std::map<std::string, std::optional<std::string>>& read) {
    PassSink sink(image);
    std::string why;
    const bool passed = image.ReadFilesBelow(image.Root(), sink, &why);
    FUZZ_CHECK(passed || !why.empty(), "a pass stopped without a reason");
    for (const auto& [path, bytes] : read) {
        if (sink.whole.count(path) != 0) {
            FUZZ_CHECK(bytes == sink.files[path], "the pass and Read disagree on " + path);
        }
    }
}

void CheckCueSheet(const std::string& text) {
    std::string why;
    const auto sheet = pelldrake::ParseCueSheet(text, &why);
    FUZZ_CHECK(sheet.has_value() == why.empty(), "a sheet with a reason, or none without: " + why);
    if (!sheet) {
        return;
    }
    FUZZ_CHECK(!sheet->files.empty(), "a sheet without files");
    const auto data = pelldrake::FindDataTrack(*sheet, &why);
    if (data) {
        FUZZ_CHECK(data->file < sheet->files.size(), "the data track's file is not in the sheet");
        FUZZ_CHECK(
            data->layout.userOffset + pelldrake::kDiscSectorBytes <= data->layout.sectorBytes,
            "user bytes outside the sector");
        FUZZ_CHECK(data->firstByte % data->layout.sectorBytes == 0, "a track inside a sector");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::uint8_t mode = input.Byte();
    const pelldrake::ImageTree tree =
        input.Bool() ? pelldrake::ImageTree::Joliet : pelldrake::ImageTree::Iso9660;
    if (mode % 4 == 3) {
        CheckCueSheet(input.Rest());
        return 0;
    }
    // The input is the track from its sector 16 on: what comes before holds no file system,
    // and leaving it out keeps the inputs small.
    static const pelldrake::SectorLayout layouts[] = {{2048, 0}, {2352, 16}, {2352, 24}};
    const pelldrake::SectorLayout layout = layouts[mode % 4];
    std::string bytes(pelldrake::kFirstVolumeDescriptorSector * layout.sectorBytes, '\0');
    bytes += input.Rest();
    std::string why;
    const auto image = pelldrake::OpenDiscImageBytes(std::make_shared<CheckedBytes>(bytes), layout,
                                                     0, std::nullopt, tree, "/disc", &why);
    FUZZ_CHECK(image != nullptr || !why.empty(), "refused without a reason");
    if (image) {
        CheckOnePass(*image, WalkTree(*image));
    }
    return 0;
}
