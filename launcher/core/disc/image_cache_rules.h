#pragma once

// Where the launcher keeps the copies it makes out of a disc image (a direct start and the
// manual cannot run from inside one), and which of them it takes away again. The cache folder
// holds a folder per image; each copy of a file or folder of the image lies below its image's
// folder, in a folder of its own named after its path in the image.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pelldrake {

// How many images' copies the cache keeps: the one in use and the two used before it.
constexpr std::size_t kKeptImageCopies = 3;

// The name of an image's folder in the cache, from the image file's name, its size and its time
// of change: the same image started again finds its copies, a changed one gets a folder of its
// own. The name is one path component whatever the image is called: a byte other than a letter,
// a digit, '.', '-', '_' or '+' is '_', a leading '.' too, and a long name is cut.
std::string ImageCacheFolderName(const std::string& imageFileName, std::uint64_t size,
                                 std::int64_t changedSeconds, std::uint32_t changedNanoseconds);

// Whether name is one ImageCacheFolderName makes; the cache folder may hold other things.
bool IsImageCacheFolderName(const std::string& name);

// The name, in its image's folder, of the folder that holds the copy of pathInImage (the path
// below the image's root, '/' between the names; "" is the whole disc). One path component,
// which the disc's names show as far as they are safe, and different for different paths.
std::string ImageCopyFolderName(const std::string& pathInImage);

// The name of a copy's folder while it is made, beside where it goes (a hidden name, which no
// copy has): unique tells apart two that are made at once.
std::string ImageCopyTemporaryName(const std::string& copyFolderName, const std::string& unique);

// Whether name, in an image's folder, is a copy still being made (or left by a crash).
bool IsImageCopyTemporaryName(const std::string& name);

// An entry of the cache folder, as the disk gives it.
struct CacheFolderEntry {
    std::string name;
    bool isFolder = false;
    // The folder's time of change: the launcher sets it to now whenever it uses the folder.
    std::int64_t usedSeconds = 0;
    std::uint32_t usedNanoseconds = 0;
};

// The image folders to remove so that only the kept most recently used images keep theirs: the
// one in use (inUse, an image folder's name) always stays, counted among them. Nothing that is
// no folder, or whose name is not an image folder's, is ever named.
std::vector<std::string> ImageFoldersToRemove(const std::vector<CacheFolderEntry>& entries,
                                              const std::string& inUse,
                                              std::size_t kept = kKeptImageCopies);

}  // namespace pelldrake
