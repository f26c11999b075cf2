#pragma once

// A compilation on a disc image, read in place: an .iso, or a raw .bin with its .cue sheet. The
// image answers as HostFiles, so core's rules read it as they read a folder; nothing is mounted,
// extracted or written, into the image or beside it.
//
// Its files lie below a root that stands for the image as a folder would: the image's own path
// (made absolute), so "/media/games/set.iso/Pelldrake.ini" is the INI file on the disc, and a
// relative path is taken below the root too. The folders above the root answer as folders that
// hold the next one, so that a path composed below the root resolves case-blind (CaseBlindFiles)
// as it does on the disk; everything else is Missing. Names are the disc's, in UTF-8.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/disc/cue_sheet.h"
#include "core/files/host_files.h"

namespace pelldrake {

// Which of a disc's trees is read: Windows reads the Joliet tree where the disc has one (its
// long, mixed-case names), DOSBox always the plain ISO 9660 tree (8.3 names in capitals).
// Rock Ridge, which only Unix systems read, is never used.
enum class ImageTree { Joliet, Iso9660 };

// A track of the disc as its cue sheet gives it, for a later imgmount of the whole disc.
struct DiscTrack {
    int number = 0;
    std::string modeText;       // "MODE1/2352", "AUDIO", ...
    std::string file;           // the host path of the file that holds it, found case-blind
    std::uint32_t index01 = 0;  // the sector of its INDEX 01 in that file
};

// Where an image's bytes come from: the image's file, or memory.
class ImageBytes {
public:
    virtual ~ImageBytes() = default;
    virtual std::uint64_t Size() const = 0;
    // Fills into with the bytes from offset on; false where they are not all there.
    virtual bool ReadAt(std::uint64_t offset, char* into, std::size_t bytes) const = 0;
};

// What a pass over the image hands each file's bytes to (DiscImageFiles::ReadFilesBelow).
class ImageFileSink {
public:
    virtual ~ImageFileSink() = default;
    // A file's bytes begin: the paths below the root that hold them (more than one where the
    // disc links them together) and how many there are. False stops the pass.
    virtual bool Begin(const std::vector<std::string>& paths, std::uint64_t size) = 0;
    // The next of them, a block at a time. False stops the pass.
    virtual bool Take(const char* bytes, std::size_t count) = 0;
    // All of them were taken. False stops the pass.
    virtual bool End() = 0;
};

class DiscImageFiles : public HostFiles {
public:
    EntryKind Kind(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    // Reads the image again up to the file: fine for the INI file and the picture.
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override;
    // Always false: neither tree Windows or DOSBox reads holds an execute bit, and a Rock Ridge
    // mode on a disc says what the mastering machine had, not what this user may run.
    bool IsExecutable(const std::string& path) const override;
    std::optional<std::uint64_t> Size(const std::string& path) const override;

    // Every file at path or below it, in one pass over the image in the order the disc holds
    // their bytes (Read would read it again from the start for each), handed to sink a block at
    // a time, never a whole file held. False where the pass ended before the last: why says what
    // the image could not give, and is left as it was where sink stopped it.
    bool ReadFilesBelow(const std::string& path, ImageFileSink& sink, std::string* why) const;

    // The folder the image's files lie below: the image's path, absolute.
    const std::string& Root() const { return root; }
    // Whether the disc has a Joliet tree (whichever tree is read).
    bool HasJoliet() const { return hasJoliet; }
    // The primary volume descriptor's label, its padding cut.
    const std::string& VolumeLabel() const { return volumeLabel; }
    // The data track's user bytes, 2048 a sector: what the disc holds besides audio.
    std::uint64_t DataBytes() const { return userBytes; }
    // The file that holds the data track: the .iso, or the cue's .bin, found case-blind.
    const std::string& DataPath() const { return dataPath; }
    // The cue sheet's tracks, in order; none for an .iso.
    const std::vector<DiscTrack>& Tracks() const { return tracks; }
    // The cue sheet's bytes as read; "" for an .iso.
    const std::string& CueSheetText() const { return cueSheetText; }

private:
    friend std::unique_ptr<DiscImageFiles> OpenDiscImage(const std::string&, ImageTree,
                                                         std::string*);
    friend std::unique_ptr<DiscImageFiles> OpenDiscImageBytes(std::shared_ptr<const ImageBytes>,
                                                              SectorLayout, std::uint64_t,
                                                              std::optional<std::uint64_t>,
                                                              ImageTree, const std::string&,
                                                              std::string*);
    DiscImageFiles() = default;

    struct Entry {
        EntryKind kind = EntryKind::Missing;
        std::uint64_t size = 0;
        // The path in the tree that holds its bytes: itself, or the file it is a hard link to.
        std::string dataPath;
        std::vector<std::string> names;  // a folder's entries, in the order the disc lists them
    };

    // What stands at path: an entry of the disc, or a folder above the root (the root's next
    // component in nextBelow), or nothing.
    struct Place {
        const Entry* entry = nullptr;
        std::string nextBelow;
        std::string below;  // the entry's path below the root
    };
    Place Locate(const std::string& path) const;

    std::string root;
    std::shared_ptr<const ImageBytes> bytes;
    SectorLayout layout;
    std::uint64_t firstByte = 0;
    std::uint64_t userBytes = 0;
    ImageTree tree = ImageTree::Joliet;
    bool hasJoliet = false;
    std::string volumeLabel;
    std::map<std::string, Entry> entries;  // by path below the root; "" is the root
    std::string dataPath;
    std::vector<DiscTrack> tracks;
    std::string cueSheetText;
};

// The message that names what Pelldrake reads, for an image it does not.
extern const char kReadableImages[];

// The image at path (.iso, .cue, or a .bin beside its .cue), its tree read at once; none, with
// why, for any other kind of image, one that is not an ISO 9660 volume, or one that is damaged.
std::unique_ptr<DiscImageFiles> OpenDiscImage(const std::string& path, ImageTree tree,
                                              std::string* why);

// The .cue sheet of the .bin at binPath: the one beside it of the same name, in whatever case;
// "" where there is none.
std::string CueSheetBeside(const std::string& binPath);

// The file the image at path is played and checked by: a .bin's sheet beside it, which alone
// tells its sectors and its audio tracks, else path itself.
std::string ImageToOpen(const std::string& path);

// The data track in bytes, stored as layout from firstByte on (the whole of an .iso: 2048-byte
// sectors from 0), read as OpenDiscImage reads a file: for the tests and the fuzzing.
std::unique_ptr<DiscImageFiles> OpenDiscImageBytes(std::shared_ptr<const ImageBytes> bytes,
                                                   SectorLayout layout, std::uint64_t firstByte,
                                                   std::optional<std::uint64_t> sectors,
                                                   ImageTree tree, const std::string& root,
                                                   std::string* why);

// Bytes held in memory.
std::shared_ptr<const ImageBytes> ImageBytesInMemory(std::string bytes);

}  // namespace pelldrake
