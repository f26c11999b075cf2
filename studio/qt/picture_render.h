#pragma once

// The compilation's picture as the studio makes it from an imported image: decoded as it is
// meant to be seen (EXIF orientation applied, the first frame of an animation), framed for the
// launcher's frame, and written as the BMP file the launcher loads.

#include <QColor>
#include <QImage>
#include <optional>
#include <string>

#include "core/picture/picture_frame.h"

namespace pelldrake::studio {

// An imported picture and how it is framed: what an edit of the picture changes.
struct PictureEdit {
    std::string sourceBytes;  // the imported file, PNG, JPEG, GIF or BMP
    FrameMode mode = FrameMode::kFit;
    QRgb background = 0xFFFFFFFF;  // around a fitted picture, and in place of transparency
    int shiftX = 0;                // of the part a filled picture shows, in source pixels
    int shiftY = 0;

    bool operator==(const PictureEdit& other) const {
        return sourceBytes == other.sourceBytes && mode == other.mode &&
               background == other.background && shiftX == other.shiftX && shiftY == other.shiftY;
    }
    bool operator!=(const PictureEdit& other) const { return !(*this == other); }
};

// The image a file holds as a viewer shows it; none where Qt cannot read it.
std::optional<QImage> DecodePicture(const std::string& bytes);

// The picture drawn for the launcher's frame, as the image the BMP file holds.
QImage FramedPicture(const QImage& source, const PictureEdit& edit);

// The bytes of gameart.bmp for edit; "" where its source cannot be read.
std::string RenderPicture(const PictureEdit& edit);

}  // namespace pelldrake::studio
