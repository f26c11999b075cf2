#pragma once

// The compilation's picture as the studio makes it from an imported image: decoded as it is
// meant to be seen (EXIF orientation applied, the first frame of an animation), framed for the
// launcher's frame, and written as the BMP file the launcher loads.

#include <QImage>
#include <optional>
#include <string>

#include "studio/model/document_state.h"

namespace pelldrake::studio {

// The image a file holds as a viewer shows it; none where Qt cannot read it.
std::optional<QImage> DecodePicture(const std::string& bytes);

// The picture drawn for the launcher's frame, as the image the BMP file holds.
QImage FrameImage(const QImage& source, const PictureEdit& edit);

// The bytes of gameart.bmp for edit; "" where its source cannot be read.
std::string RenderPicture(const PictureEdit& edit);

// Frames the imported picture for each edit of its framing, decoding each imported file once
// however often it is framed anew.
class PictureFramer {
public:
    // The edit of a newly imported file, fitted; none where it holds no picture Qt can read.
    std::optional<PictureEdit> Import(std::string bytes);
    // The picture as gameart.bmp holds it for edit.
    FramedPicture Frame(const PictureEdit& edit);

private:
    SharedBytes decodedFrom;
    QImage decoded;
};

}  // namespace pelldrake::studio
