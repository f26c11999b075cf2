#include "core/compilation_check/check_picture.h"

#include "core/picture/bitmap_file.h"
#include "core/ini/launcher_keys.h"

namespace pelldrake {

namespace {

// A picture smaller than its frame by fewer pixels than this leaves a seam nobody notices.
constexpr int kBareBandTolerance = 8;

// Windows' image loader knows the info headers of its own SDK only, not the two that other
// programs write (52 and 56 bytes).
bool IsWindowsHeader(std::uint32_t headerSize) {
    return headerSize != 52 && headerSize != 56;
}

std::string Size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// "N pixels on the right and M pixels at the bottom", each side named where it counts at least
// least pixels, each count after lead.
std::string Sides(int right, int bottom, int least, const std::string& lead) {
    std::vector<std::string> sides;
    if (right >= least) {
        sides.push_back(lead + std::to_string(right) + " pixels on the right");
    }
    if (bottom >= least) {
        sides.push_back(lead + std::to_string(bottom) + " pixels at the bottom");
    }
    return JoinedList(sides);
}

// How the publisher's editor does what a picture finding asks.
constexpr const char* kStudioWay =
    " (in Pelldrake Studio: Import a picture..., framed to fit or to fill).";

Finding Error(const std::string& message) {
    return Finding{Severity::Error, keys::kArtFile, message};
}

// What a file that is no BMP at all probably is.
std::string FormatHint(const std::string& bytes) {
    if (bytes.compare(0, 4, "\x89PNG") == 0) {
        return " It is a PNG file.";
    }
    if (bytes.compare(0, 3, "\xFF\xD8\xFF") == 0) {
        return " It is a JPEG file.";
    }
    if (bytes.compare(0, 4, "GIF8") == 0) {
        return " It is a GIF file.";
    }
    return "";
}

}  // namespace

std::vector<Finding> CheckPicture(const HostFiles& files, PixelSize frame) {
    const std::string plain = "the player sees a plain background where the picture belongs";
    switch (files.Kind(keys::kArtFile)) {
        case EntryKind::Missing:
            return {Error("There is no picture: " + plain + ". Put the compilation's picture " +
                          "there, " + Size(frame.width, frame.height) + " pixels, as a BMP file.")};
        case EntryKind::Folder:
            return {Error(std::string("The picture is a folder, not a file: ") + plain + ".")};
        case EntryKind::File:
            break;
    }
    const std::optional<std::string> bytes = files.Read(keys::kArtFile, kMaxBitmapFileBytes + 1);
    if (!bytes) {
        return {Error("The picture cannot be read: " + plain + ".")};
    }
    if (bytes->size() > kMaxBitmapFileBytes) {
        return {Error("The picture is larger than 64 MiB, more than the launcher loads: " + plain +
                      ". Save it in its frame's size, " + Size(frame.width, frame.height) +
                      " pixels.")};
    }
    const std::optional<BitmapHeader> header = ReadBitmapHeader(*bytes);
    if (!header) {
        return {
            Error("The picture is no BMP file the launcher can show (damaged, or another "
                  "format under a .bmp name): " +
                  plain + "." + FormatHint(*bytes) + " Save it as a BMP file.")};
    }
    if (!IsWindowsHeader(header->headerSize)) {
        return {Error("The picture is a BMP file with a " + std::to_string(header->headerSize) +
                      "-byte header, a variant that Windows does not load: " + plain +
                      ". Save it again as a plain Windows BMP file.")};
    }

    std::vector<Finding> findings;
    const std::string is = "The picture is " + Size(header->width, header->height) +
                           " pixels, and its frame in the launcher is " +
                           Size(frame.width, frame.height) +
                           " (at the standard Windows dialog font)";
    const int cutRight = header->width - frame.width;
    const int cutBottom = header->height - frame.height;
    if (cutRight > 0 || cutBottom > 0) {
        findings.push_back({Severity::Warning, keys::kArtFile,
                            is + ": the player sees only its top-left part; " +
                                Sides(cutRight, cutBottom, 1, "") +
                                " are cut off. Scale or crop it to " +
                                Size(frame.width, frame.height) + " pixels" + kStudioWay});
    }
    const int bareRight = frame.width - header->width;
    const int bareBottom = frame.height - header->height;
    if (bareRight >= kBareBandTolerance || bareBottom >= kBareBandTolerance) {
        const bool bothSides = bareRight >= kBareBandTolerance && bareBottom >= kBareBandTolerance;
        findings.push_back({Severity::Warning, keys::kArtFile,
                            is + ": " +
                                Sides(bareRight, bareBottom, kBareBandTolerance, "a band of ") +
                                " of the frame " + (bothSides ? "stay" : "stays") +
                                " without picture. Scale it to " + Size(frame.width, frame.height) +
                                " pixels" + kStudioWay});
    }
    return findings;
}

}  // namespace pelldrake
