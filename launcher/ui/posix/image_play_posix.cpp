#include "ui/posix/image_play_posix.h"

#include <cstdint>
#include <utility>

#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "core/picture/bitmap_file.h"
#include "core/text/ascii_case.h"

namespace pelldrake::ui::posix {

namespace {

std::shared_ptr<const PlayedImage> played;

std::string ExtensionOf(const std::string& path) {
    const std::string name = HostBaseName(path);
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : LowerAscii(name.substr(dot));
}

// The file at path below the image's root, named as the launcher names it (case-blind, '\' as
// a separator), at most maxBytes of it.
std::optional<std::string> ReadOnImage(const DiscImageFiles& files, const std::string& path,
                                       std::size_t maxBytes) {
    return files.Read(ResolveHostPath(files, JoinHostPath(files.Root(), path)), maxBytes);
}

}  // namespace

bool IsImageName(const std::string& path) {
    const std::string extension = ExtensionOf(path);
    return extension == ".iso" || extension == ".cue" || extension == ".bin";
}

std::shared_ptr<const PlayedImage> OpenPlayedImage(const std::string& path, std::string* why) {
    // A .bin is played through its sheet, which alone tells DOSBox of the audio tracks; one
    // without a sheet is refused by the reader with its own words.
    const std::string opened = ImageToOpen(path);
    std::unique_ptr<DiscImageFiles> files = OpenDiscImage(opened, ImageTree::Joliet, why);
    if (!files) {
        return nullptr;
    }
    std::unique_ptr<DiscImageFiles> plain = OpenDiscImage(opened, ImageTree::Iso9660, why);
    if (!plain) {
        return nullptr;
    }
    auto image = std::make_shared<PlayedImage>();
    image->ini = ReadOnImage(*files, keys::kIniFile, SIZE_MAX);
    image->picture = ReadOnImage(*files, keys::kArtFile, kMaxBitmapFileBytes).value_or("");
    image->cueText = files->CueSheetText();
    image->files = std::move(files);
    image->plain = std::move(plain);
    return image;
}

void PlayFromImage(std::shared_ptr<const PlayedImage> image) {
    played = std::move(image);
}

const PlayedImage* ImageInPlay() {
    return played.get();
}

}  // namespace pelldrake::ui::posix
