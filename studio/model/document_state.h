#pragma once

// The state of a compilation being edited, as one step of undo holds it: the INI file as read
// or last saved, the values as edited, and the imported picture with its framing. An undo step
// copies it, so its large parts - the file's bytes, the photo and the picture framed from it -
// are shared between the steps that hold them and never changed once made.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/picture/picture_frame.h"
#include "studio/model/compilation.h"

namespace pelldrake::studio {

using SharedBytes = std::shared_ptr<const std::string>;

SharedBytes ShareBytes(std::string bytes);

// An imported picture and how it is framed: what an edit of the picture changes.
struct PictureEdit {
    SharedBytes source;  // the imported file: PNG, JPEG, GIF or BMP
    // The source's size as it is seen (a photo's orientation applied), in pixels.
    int sourceWidth = 0;
    int sourceHeight = 0;
    FrameMode mode = FrameMode::kFit;
    std::uint32_t background = 0xFFFFFF;  // 0xRRGGBB: around a fitted picture, for transparency
    int shiftX = 0;                       // of the part a filled picture shows, in source pixels
    int shiftY = 0;

    bool operator==(const PictureEdit& other) const;
    bool operator!=(const PictureEdit& other) const { return !(*this == other); }
};

// An imported picture together with gameart.bmp as it is made from it: framed once per framing,
// so that undo and redo show a picture without making it again.
struct FramedPicture {
    PictureEdit edit;
    SharedBytes bitmap;

    bool operator==(const FramedPicture& other) const { return edit == other.edit; }
};

struct DocumentState {
    SharedBytes ini = ShareBytes(std::string());  // Pelldrake.ini as read, converted or saved
    Compilation compilation;
    // An imported picture, to be written as gameart.bmp at the next save; none keeps the file.
    std::optional<FramedPicture> picture;

    const std::string& IniBytes() const { return *ini; }
    bool operator==(const DocumentState& other) const;
};

// Which edits undo as one step: those that follow each other from the same source, such as the
// keys typed into one field or the moves of one drag of the picture.
enum class EditSource { kName, kManual, kSlotField, kPictureDrag, kPictureNudge };
inline constexpr int kNoMerge = -1;
// The key that edits from source merge under; index tells the fields of the slots, and the drags,
// apart.
int MergeKeyOf(EditSource source, int index = 0);
int SlotFieldMergeKey(int slot, SlotField field);

}  // namespace pelldrake::studio
