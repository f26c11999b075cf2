// The picture as the studio makes it from an imported file: each framing over sources of every
// kind, written in a form the check accepts and the launcher loads.
#include "studio/qt/picture_render.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <string>

#include "core/compilation_check/check_picture.h"
#include "core/files/in_memory_files.h"
#include "core/layout/launcher_geometry.h"
#include "core/picture/bitmap_file.h"
#include "studio/model/picture_file.h"

namespace pelldrake::studio {
namespace {

using namespace std::string_literals;

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

std::string Encoded(
    const QImage& image, const char* format,
    QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setTransformation(transformation);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes.toStdString();
}

// Left half one colour, right half another.
QImage Halves(int width, int height, QRgb left, QRgb right) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(right);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, width / 2, height, QColor::fromRgba(left));
    return image;
}

// An animated GIF of one pixel: white in its first frame, black in its second.
std::string TwoFrameGif() {
    const std::string frame =
        "!\xF9\x04\x00\x0A\x00\x00\x00"s  // 0.1 s a frame
        ",\0\0\0\0\x01\0\x01\0\0\x02\x02"s;
    return "GIF89a\x01\0\x01\0\x80\0\0\xFF\xFF\xFF\0\0\0"s + "!\xFF\x0BNETSCAPE2.0\x03\x01\0\0\0"s +
           frame + "\x44\x01\0"s + frame + "\x4C\x01\0"s + ";";
}

QRgb PixelOf(const std::string& bmp, int x, int y) {
    QImage image;
    EXPECT_TRUE(image.loadFromData(QByteArray::fromStdString(bmp), "BMP"));
    return image.pixel(x, y);
}

TEST(RenderPictureTest, FramesEachKindOfSourceAsEachModeSays) {
    struct Case {
        const char* what;
        std::string source;
        FrameMode mode;
        QRgb background;
        int shiftX;
        int width;
        int height;
        std::vector<std::tuple<int, int, QRgb>> pixels;
    };
    QImage transparentLeft = Halves(802, 200, 0x00000000, kRed);
    QImage threeColours = Halves(100, 100, kRed, kGreen);
    QPainter(&threeColours).fillRect(0, 0, 10, 10, kBlue);
    // Drawn 40 wide and 20 high, stored with the camera's note to turn it a quarter to the right.
    const QImage sideways = Halves(40, 20, kRed, kGreen);
    const Case cases[] = {
        {"fit, wide PNG: centred on the background, which shows through its transparency",
         Encoded(transparentLeft, "png"),
         FrameMode::kFit,
         kBlue,
         0,
         401,
         473,
         {{300, 236, kRed}, {300, 10, kBlue}, {50, 236, kBlue}}},
        {"as it is, three colours: its own size",
         Encoded(threeColours, "png"),
         FrameMode::kAsIs,
         kWhite,
         0,
         100,
         100,
         {{0, 0, kBlue}, {20, 50, kRed}, {99, 99, kGreen}}},
        {"as it is, JPEG turned by its EXIF note",
         Encoded(sideways, "jpeg", QImageIOHandler::TransformationRotate90),
         FrameMode::kAsIs,
         kWhite,
         0,
         20,
         40,
         {}},
        {"as it is, animated GIF: its first frame",
         TwoFrameGif(),
         FrameMode::kAsIs,
         kBlack,
         0,
         1,
         1,
         {{0, 0, kWhite}}},
        {"fill, wide: the middle",
         Encoded(Halves(1000, 473, kGreen, kRed), "png"),
         FrameMode::kFill,
         kWhite,
         0,
         401,
         473,
         {{10, 10, kGreen}, {390, 10, kRed}}},
        {"fill, moved to the left edge",
         Encoded(Halves(1000, 473, kGreen, kRed), "png"),
         FrameMode::kFill,
         kWhite,
         -1000,
         401,
         473,
         {{10, 10, kGreen}, {390, 10, kGreen}}},
    };
    for (const Case& c : cases) {
        PictureEdit edit;
        edit.source = ShareBytes(c.source);
        edit.mode = c.mode;
        edit.background = c.background;
        edit.shiftX = c.shiftX;
        const std::string bmp = RenderPicture(edit);
        ASSERT_TRUE(IsWellFormedBitmapFile(bmp)) << c.what;
        const std::optional<BitmapHeader> header = ReadBitmapHeader(bmp);
        EXPECT_EQ(header->headerSize, 40u) << c.what;
        EXPECT_EQ(header->width, c.width) << c.what;
        EXPECT_EQ(header->height, c.height) << c.what;
        for (const auto& [x, y, colour] : c.pixels) {
            EXPECT_EQ(PixelOf(bmp, x, y), colour) << c.what << " at " << x << ", " << y;
        }
        // What the check says of the picture, once it is the compilation's.
        InMemoryFiles files("/compilation");
        files.AddFile("/compilation/gameart.bmp", bmp);
        const std::vector<Finding> findings = CheckPicture(files, PictureFrameSize());
        if (c.mode != FrameMode::kAsIs) {
            EXPECT_TRUE(findings.empty()) << c.what << ": " << Worded(findings.front().message);
        }
        for (const Finding& finding : findings) {
            EXPECT_EQ(finding.severity, Severity::Warning) << c.what << ": " << Worded(finding.message);
        }
    }
}

// An imported photo is decoded once: framed anew, it gives what a render from its bytes gives, and
// its size as it is seen.
TEST(PictureFramerTest, FramesAsARenderDoesAndKnowsTheSourcesSize) {
    PictureFramer framer;
    const std::optional<PictureEdit> imported =
        framer.Import(Encoded(Halves(40, 20, kRed, kGreen), "jpeg",
                              QImageIOHandler::TransformationRotate90));
    ASSERT_TRUE(imported.has_value());
    EXPECT_EQ(imported->sourceWidth, 20);
    EXPECT_EQ(imported->sourceHeight, 40);
    for (const FrameMode mode : {FrameMode::kFit, FrameMode::kFill, FrameMode::kAsIs}) {
        PictureEdit edit = *imported;
        edit.mode = mode;
        edit.shiftY = 5;
        const FramedPicture framed = framer.Frame(edit);
        EXPECT_EQ(framed.edit, edit);
        EXPECT_EQ(*framed.bitmap, RenderPicture(edit)) << static_cast<int>(mode);
    }
    EXPECT_FALSE(framer.Import("not a picture").has_value());
}

// A picture file cut off in a copy or a download is told from a whole one, in each format the
// studio imports; a JPEG with bytes after its end, and one with the end marker of a thumbnail
// inside it, are told apart too.
TEST(CutOffPictureFormatTest, TellsACutOffFileFromAWholeOne) {
    QImage photo(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            photo.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x * y) % 256));
        }
    }
    const struct {
        const char* format;
        const char* name;
    } formats[] = {{"jpeg", "JPEG"}, {"png", "PNG"}, {"gif", "GIF"}, {"bmp", "BMP"}};
    for (const auto& format : formats) {
        const std::string whole = format.format == std::string("gif")
                                      ? TwoFrameGif()
                                      : Encoded(photo, format.format);
        EXPECT_EQ(CutOffPictureFormat(whole), std::nullopt) << format.name;
        for (const double kept : {0.2, 0.5, 0.9}) {
            const std::string cut = whole.substr(0, static_cast<std::size_t>(whole.size() * kept));
            EXPECT_EQ(CutOffPictureFormat(cut), format.name) << format.name << " " << kept;
        }
    }
    const std::string jpeg = Encoded(photo, "jpeg");
    EXPECT_EQ(CutOffPictureFormat(jpeg + "trailing bytes"), std::nullopt);
    // A segment that holds a whole thumbnail, end marker and all, before the picture's own data.
    const std::string thumbnail = jpeg.substr(0, 2) + "\xFF\xE1"s + std::string(1, '\0') +
                                  std::string(1, static_cast<char>(6)) + "\xFF\xD8\xFF\xD9"s +
                                  jpeg.substr(2);
    EXPECT_EQ(CutOffPictureFormat(thumbnail), std::nullopt);
    EXPECT_EQ(CutOffPictureFormat(thumbnail.substr(0, thumbnail.size() / 2)), "JPEG");
    EXPECT_EQ(CutOffPictureFormat("not a picture"), std::nullopt);
}

TEST(RenderPictureTest, WritesNothingForWhatIsNoPicture) {
    PictureEdit edit;
    edit.source = ShareBytes("not a picture");
    EXPECT_EQ(RenderPicture(edit), "");
}

}  // namespace
}  // namespace pelldrake::studio
