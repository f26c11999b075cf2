#pragma once

// Whether an imported picture file is whole: a file cut off in a copy or a download may still
// decode, mostly grey, and must not pass for the picture the publisher meant.

#include <optional>
#include <string>

namespace pelldrake::studio {

// The format of a picture file whose data ends before its format says the picture does ("JPEG",
// "PNG", "GIF", "BMP"); none for a whole file, or one of a format it does not know.
std::optional<std::string> CutOffPictureFormat(const std::string& bytes);

}  // namespace pelldrake::studio
