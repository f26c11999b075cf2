#pragma once

// The picture's controls: import a picture, frame it (fit, fill or as it is), choose the
// background, and move the part a filled picture shows - by buttons, by the arrow keys, or by
// dragging it in the preview. Each change is an edit of the document, framed once.

#include <QGroupBox>
#include <QPoint>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/picture/picture_frame.h"
#include "studio/qt/picture_render.h"
#include "studio/qt/studio_document.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace pelldrake::studio {

class PreviewHost;

class PicturePanel : public QGroupBox {
    Q_OBJECT

public:
    PicturePanel(StudioDocument& document, PreviewHost& preview);

    // Asks for a picture file and imports it.
    void ImportPicture();
    // Imports the picture in file, fitted to the launcher's frame until it is reframed; false
    // (the user told why) where it cannot be read.
    bool ImportPictureFrom(const QString& file);
    // The key this panel edits (the picture file), with its field.
    const std::map<std::string, QWidget*>& Fields() const { return fieldOfKey; }

private:
    void ShowPicture();
    // Changes the imported picture's framing as change says, as one edit named what (merged
    // with the edit before it of the same mergeKey, see StudioDocument::Edit).
    void Reframe(const QString& what, const std::function<void(PictureEdit&)>& change,
                 int mergeKey = kNoMerge);
    // Shows the part of the filled picture at shift, as an edit (see Reframe).
    void ShowPictureAt(FrameShift shift, int mergeKey = kNoMerge);
    // Moves the part a filled picture shows by dx, dy source pixels.
    void MovePicture(int dx, int dy);
    // Follows the drag of the picture in the preview (see PreviewHost::OnPictureDragged).
    void DragPicture(int drag, QPoint offset);

    StudioDocument& document;
    PreviewHost& preview;
    PictureFramer framer;
    QComboBox* mode = nullptr;
    QLabel* state = nullptr;
    std::array<QPushButton*, 4> moves{};  // left, right, up, down
    // The drag under way and the picture's framing as it was when it began.
    std::optional<std::pair<int, PictureEdit>> dragStart;
    std::map<std::string, QWidget*> fieldOfKey;
};

}  // namespace pelldrake::studio
