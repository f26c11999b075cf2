#pragma once

// A compilation on a disc image, as the Linux launcher plays it: opened once and read in place,
// never written to, nor anything beside it. The starts below the image's root are made from it
// (start_posix.cpp): DOSBox mounts the image itself, a direct start runs on a copy of what it
// needs in the cache folder.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/copy_tree.h"
#include "host/disc_image_files.h"

namespace pelldrake::ui::posix {

struct PlayedImage {
    // The image's files as Windows reads them (the Joliet tree where the disc has one): the
    // dialog, its picture and titles, the direct starts.
    std::shared_ptr<const DiscImageFiles> files;
    // As DOS reads them (the plain ISO 9660 tree): the DOSBox starts.
    std::shared_ptr<const DiscImageFiles> plain;
    // The compilation's INI file and picture, read once: a disc does not change. No INI file
    // where the image holds none; no picture bytes where it holds none.
    std::optional<std::string> ini;
    std::string picture;
    // A cue sheet's bytes; "" for an .iso.
    std::string cueText;

    // The image's path, absolute: the folder its files lie below.
    const std::string& Root() const { return files->Root(); }
};

// Whether path names a file of a kind the launcher opens as a disc image (.iso, .cue, .bin).
bool IsImageName(const std::string& path);

// The compilation on the image at path: an .iso, a .cue, or a .bin through the .cue beside it;
// none, with why (a sentence for the user), where it cannot be read.
std::shared_ptr<const PlayedImage> OpenPlayedImage(const std::string& path, std::string* why);

// From now on, the starts below image's root are made from it.
void PlayFromImage(std::shared_ptr<const PlayedImage> image);

// The image played from; null where the compilation is a folder.
const PlayedImage* ImageInPlay();

// A copy in the cache folder of what lies at inImage below the image's root (a folder with all
// it holds, or a file), made during copy's progress and reused at the next start; its path, or
// none, with why, where it could not be made or was cancelled.
using ImageCopier =
    std::function<std::optional<std::string>(const CopyProgress& progress, std::string* why)>;

// Runs copy, whose bytes are about total, with its progress shown in a window with Cancel where
// it takes long; defined by the window backend. What copy gives.
std::optional<std::string> CopyWithProgress(std::uint64_t total, const ImageCopier& copy,
                                            std::string* why);

}  // namespace pelldrake::ui::posix
