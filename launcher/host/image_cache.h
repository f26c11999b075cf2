#pragma once

// Copies out of a disc image into the user's cache: what cannot run from inside an image (a
// Windows game through Wine, a page the desktop opens, the manual) runs from a copy of its folder
// or file. The cache folder holds a folder per image (see core/disc/image_cache_rules.h), of
// which only the three most recently used images' stay; in it, each copy lies in a folder of its
// own and keeps its name: "<cache>/Sammlung.iso-<size>-<time>/Manuals_Handbuch.html-<hash>/
// Handbuch.html". Files in a copy are the user's to read and write (a game saves beside itself)
// and never executable (Wine runs a program without). Nothing is ever written into the image or
// beside it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "host/disc_image_files.h"

namespace pelldrake {

// Called as bytes are copied; false cancels the copy. The same type as host/copy_tree.h's, so
// that a program may include both.
using CopyProgress = std::function<bool(std::uint64_t doneBytes, std::uint64_t totalBytes)>;

// The host path of a copy of pathInImage (a file or a folder, below image.Root()), in the image's
// folder under cacheFolder: made once, reused on the next call, with nothing half made on failure.
// None, with why (as a message names it: a full disk, a file the image cannot give, cancelled),
// when there is no complete copy.
std::optional<std::string> CopyOutOfImage(const DiscImageFiles& image, const std::string& imagePath,
                                          const std::string& pathInImage,
                                          const std::string& cacheFolder,
                                          const CopyProgress& progress, std::string* why);

// The bytes a copy of pathInImage takes, to decide whether to show progress.
std::uint64_t BytesToCopy(const DiscImageFiles& image, const std::string& pathInImage);

}  // namespace pelldrake
