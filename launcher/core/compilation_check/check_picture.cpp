/*
 * Judges the compilation's picture in steps, from whether it is there to how it fits its frame.
 * CheckPicture returns one error at the first reason why the picture would not show: missing, a
 * folder, unreadable, too large, no readable BMP, or a header Windows rejects. Only a picture that
 * passes these tests is measured, since its size comes from the header. Up to two warnings can
 * then follow, one for what is cut off and one for what stays bare. The helpers hold the wording,
 * whose numbered places are filled from a list of values.
 */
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
    // Names only the two excluded sizes, so other sizes pass here; whether the header can be read
    // at all is settled earlier by ReadBitmapHeader. A 40-byte header passes, a 56-byte one does
    // not.
    return headerSize != 52 && headerSize != 56;
}

// Width comes first, as in "640 x 480". Picture and frame are both written this way, so the
// player's two sizes can be compared in one message.
std::string Size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// For the cases in which the player sees no picture at all; CheckPicture builds the findings about
// the fit as warnings.
Finding Error(const Message& message) {
    return Finding{Severity::Error, keys::kArtFile, message};
}

// What a file that is no BMP at all probably is.
Message FormatHint(const std::string& bytes) {
    // Looks at the first bytes, not at the name. compare cuts its range to what is there, so a
    // file shorter than the signature, even an empty one, simply does not match.
    if (bytes.compare(0, 4, "\x89PNG") == 0) {
        return Message(TRANSLATABLE("Message", "It is a PNG file."));
    }
    // Three bytes are compared because the fourth differs between kinds of JPEG file.
    if (bytes.compare(0, 3, "\xFF\xD8\xFF") == 0) {
        return Message(TRANSLATABLE("Message", "It is a JPEG file."));
    }
    // These four characters are common to both versions, GIF87a and GIF89a.
    if (bytes.compare(0, 4, "GIF8") == 0) {
        return Message(TRANSLATABLE("Message", "It is a GIF file."));
    }
    // Other content, such as a damaged BMP, gets no guess, and the finding keeps its general
    // wording and advice.
    return Message();
}

// The picture's size against its frame's, and the pixels cut off on the right and at the bottom
// (where positive).
Message CutOff(int width, int height, PixelSize frame, int right, int bottom) {
    // All four values are passed whichever text is chosen, so %3 is the right side and %4 the
    // bottom in each of them, even where a text uses just one.
    const std::vector<MessageValue> sizes{Size(width, height), Size(frame.width, frame.height),
                                          std::to_string(right), std::to_string(bottom)};
    // The caller makes sure that at least one of the two is positive, so a bottom of 0 or less
    // means that right is positive. In a frame of 400 x 300, a picture of 420 x 280 gives right 20
    // and bottom -20, and only the 20 is named.
    if (bottom <= 0) {
        return Message(TRANSLATABLE("Message",
                                    "The picture is %1 pixels, and its frame in the launcher is "
                                    "%2 (at the standard Windows dialog font): the player sees "
                                    "only its top-left part; %3 pixels on the right are cut off."),
                       sizes);
    }
    if (right <= 0) {
        return Message(TRANSLATABLE("Message",
                                    "The picture is %1 pixels, and its frame in the launcher is "
                                    "%2 (at the standard Windows dialog font): the player sees "
                                    "only its top-left part; %4 pixels at the bottom are cut "
                                    "off."),
                       sizes);
    }
    return Message(TRANSLATABLE("Message",
                                "The picture is %1 pixels, and its frame in the launcher is %2 "
                                "(at the standard Windows dialog font): the player sees only its "
                                "top-left part; %3 pixels on the right and %4 pixels at the "
                                "bottom are cut off."),
                   sizes);
}

// The picture's size against its frame's, and the bands of the frame it leaves bare on the right
// and at the bottom (where wide enough to notice).
Message LeftBare(int width, int height, PixelSize frame, int right, int bottom, int least) {
    const std::vector<MessageValue> sizes{Size(width, height), Size(frame.width, frame.height),
                                          std::to_string(right), std::to_string(bottom)};
    // Here a side counts from least on, not from 1: with least at 8, a picture 20 pixels too
    // narrow and 5 too low gives only the band on the right. The caller makes sure that one side
    // reaches least, so right does so in this branch.
    if (bottom < least) {
        return Message(TRANSLATABLE("Message",
                                    "The picture is %1 pixels, and its frame in the launcher is "
                                    "%2 (at the standard Windows dialog font): a band of %3 "
                                    "pixels on the right of the frame stays without picture."),
                       sizes);
    }
    if (right < least) {
        return Message(TRANSLATABLE("Message",
                                    "The picture is %1 pixels, and its frame in the launcher is "
                                    "%2 (at the standard Windows dialog font): a band of %4 "
                                    "pixels at the bottom of the frame stays without picture."),
                       sizes);
    }
    return Message(TRANSLATABLE("Message",
                                "The picture is %1 pixels, and its frame in the launcher is %2 "
                                "(at the standard Windows dialog font): a band of %3 pixels on the "
                                "right and a band of %4 pixels at the bottom of the frame stay "
                                "without picture."),
                   sizes);
}

}  // namespace

std::vector<Finding> CheckPicture(const HostFiles& files, PixelSize frame) {
    // Made up front because errors about the file and warnings about the fit both name the size to
    // aim for.
    const std::string frameSize = Size(frame.width, frame.height);
    switch (files.Kind(keys::kArtFile)) {
        case EntryKind::Missing:
            return {Error(Message(TRANSLATABLE("Message",
                                               "There is no picture: the player sees a plain "
                                               "background where the picture belongs."))
                              .Then(TRANSLATABLE("Message",
                                                 "Put the compilation's picture there, %1 "
                                                 "pixels, as a BMP file."),
                                    {frameSize}))};
        case EntryKind::Folder:
            return {Error(Message(TRANSLATABLE("Message",
                                               "The picture is a folder, not a file: the player "
                                               "sees a plain background where the picture "
                                               "belongs.")))};
        case EntryKind::File:
            break;
    }
    // Asks for one byte above the limit, so that a file that is too large shows by its length
    // without being read whole. A file of exactly kMaxBitmapFileBytes still passes.
    const std::optional<std::string> bytes = files.Read(keys::kArtFile, kMaxBitmapFileBytes + 1);
    // Kind has already said that this is a file, so no bytes means a failed read and not a missing
    // picture.
    if (!bytes) {
        return {Error(Message(TRANSLATABLE("Message",
                                           "The picture cannot be read: the player sees a plain "
                                           "background where the picture belongs.")))};
    }
    if (bytes->size() > kMaxBitmapFileBytes) {
        return {Error(Message(TRANSLATABLE("Message",
                                           "The picture is larger than 64 MiB, more than the "
                                           "launcher loads: the player sees a plain background "
                                           "where the picture belongs."))
                          .Then(TRANSLATABLE("Message",
                                             "Save it in its frame's size, %1 pixels."),
                                {frameSize}))};
    }
    const std::optional<BitmapHeader> header = ReadBitmapHeader(*bytes);
    if (!header) {
        return {Error(Message(TRANSLATABLE("Message",
                                           "The picture is no BMP file the launcher can show "
                                           "(damaged, or another format under a .bmp name): the "
                                           "player sees a plain background where the picture "
                                           "belongs."))
                          .Then(FormatHint(*bytes))
                          .Then(TRANSLATABLE("Message", "Save it as a BMP file.")))};
    }
    // Kept apart from the unreadable header above, so that the finding can name the header's size
    // and does not call the file damaged.
    if (!IsWindowsHeader(header->headerSize)) {
        return {Error(Message(TRANSLATABLE("Message",
                                           "The picture is a BMP file with a %1-byte header, a "
                                           "variant that Windows does not load: the player sees "
                                           "a plain background where the picture belongs."),
                              {std::to_string(header->headerSize)})
                          .Then(TRANSLATABLE("Message",
                                             "Save it again as a plain Windows BMP file.")))};
    }

    // How the publisher's editor does what a picture finding asks.
    std::vector<Finding> findings;
    // Positive where the picture is the larger one. A single pixel cut off is enough for the
    // warning, while a bare band has a tolerance.
    const int cutRight = header->width - frame.width;
    const int cutBottom = header->height - frame.height;
    if (cutRight > 0 || cutBottom > 0) {
        findings.push_back(
            {Severity::Warning, keys::kArtFile,
             CutOff(header->width, header->height, frame, cutRight, cutBottom)
                 .Then(TRANSLATABLE("Message",
                                    "Scale or crop it to %1 pixels (in Pelldrake Studio: Import a "
                                    "picture..., framed to fit or to fill)."),
                       {frameSize})});
    }
    // The same differences with the sign turned. A picture can be too large one way and too small
    // the other: 420 x 280 in a frame of 400 x 300 has cutRight 20 and bareBottom 20, so it gets
    // both warnings.
    const int bareRight = frame.width - header->width;
    const int bareBottom = frame.height - header->height;
    if (bareRight >= kBareBandTolerance || bareBottom >= kBareBandTolerance) {
        findings.push_back(
            {Severity::Warning, keys::kArtFile,
             LeftBare(header->width, header->height, frame, bareRight, bareBottom,
                      kBareBandTolerance)
                 .Then(TRANSLATABLE("Message",
                                    "Scale it to %1 pixels (in Pelldrake Studio: Import a "
                                    "picture..., framed to fit or to fill)."),
                       {frameSize})});
    }
    // Empty for a picture that fits, which includes one up to 7 pixels short on either side.
    return findings;
}

}  // namespace pelldrake
