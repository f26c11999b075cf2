/*
 * Builds the picture controls and turns each use of them into an edit of the document. Importing,
 * choosing a mode or background, pressing an arrow and dragging in the preview all copy the
 * current state, have the one PictureFramer frame the picture anew and pass the result to Edit.
 * The controls are not updated by these handlers: the document's Changed signal leads to
 * ShowPicture, which sets them from the state. Arrow moves start from the present framing, drags
 * from the framing remembered when the drag began.
 */
#include "studio/qt/picture_panel.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/ini/launcher_keys.h"
#include "core/layout/launcher_geometry.h"
#include "studio/model/picture_file.h"
#include "studio/qt/choice_box.h"
#include "studio/qt/preview_host.h"
#include "studio/qt/prompts.h"

namespace pelldrake::studio {

PicturePanel::PicturePanel(StudioDocument& document, PreviewHost& preview)
    : QGroupBox(tr("Picture (gameart.bmp)")), document(document), preview(preview) {
    auto* layout = new QVBoxLayout(this);
    state = new QLabel;
    state->setWordWrap(true);
    layout->addWidget(state);
    auto* import = new QPushButton(tr("&Import a picture..."));
    connect(import, &QPushButton::clicked, this, &PicturePanel::ImportPicture);
    layout->addWidget(import);

    auto* framing = new QHBoxLayout;
    mode = new ChoiceBox;
    // The entries must stand in the order of FrameMode's values, since the index is cast to the
    // enum below and the enum back to an index in ShowPicture.
    mode->addItems({tr("Fit: whole, on a background"), tr("Fill: cropped to the frame"),
                    tr("As it is: cut or bare")});
    mode->setAccessibleName(tr("Picture framing"));
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // ShowPicture can set the box without causing another edit.
    connect(mode, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        Reframe(tr("Frame the picture"),
                [index](PictureEdit& edit) { edit.mode = static_cast<FrameMode>(index); });
    });
    auto* framingLabel = new QLabel(tr("F&raming:"));
    framingLabel->setAccessibleName(tr("Picture framing"));
    framingLabel->setBuddy(mode);
    framing->addWidget(framingLabel);
    framing->addWidget(mode);
    auto* background = new QPushButton(tr("Background colour..."));
    connect(background, &QPushButton::clicked, this, [this] {
        // The member is named through this because the constructor's parameter of the same name
        // hides it, and the lambda captures only this.
        if (!this->document.State().picture) {
            return;
        }
        const QColor colour = QColorDialog::getColor(
            QColor::fromRgb(0xFF000000u | this->document.State().picture->edit.background), this,
            tr("Background colour"));
        if (colour.isValid()) {
            // The background is kept as 0xRRGGBB, while rgb() sets the top byte to full opacity.
            // Red comes back as 0xFFFF0000 and is stored as 0xFF0000; unmasked, choosing the same
            // colour again would look like a change to Reframe.
            Reframe(tr("Choose the background colour"),
                    [colour](PictureEdit& edit) { edit.background = colour.rgb() & 0xFFFFFF; });
        }
    });
    framing->addWidget(background);
    layout->addLayout(framing);

    // A filled picture's visible part, moved a few pixels at a time from the keyboard: by these
    // buttons, or by the arrow keys while one of them has the focus. (The mouse drags it in the
    // preview.)
    auto* movesArea = new QWidget;
    auto* movesLayout = new QHBoxLayout(movesArea);
    movesLayout->setContentsMargins(0, 0, 0, 0);
    // The rows follow the order of moves (left, right, up, down), and there must be one for each
    // of its places, as the loop below counts by moves. The steps are in source pixels; the names
    // are only marked for translation here and translated by tr() in the loop.
    const struct {
        const char* text;
        const char* name;
        Qt::Key key;
        int dx;
        int dy;
    } kMoves[] = {{"\u2190", QT_TR_NOOP("Show more of the picture's left"), Qt::Key_Left, -8, 0},
                  {"\u2192", QT_TR_NOOP("Show more of the picture's right"), Qt::Key_Right, 8, 0},
                  {"\u2191", QT_TR_NOOP("Show more of the picture's top"), Qt::Key_Up, 0, -8},
                  {"\u2193", QT_TR_NOOP("Show more of the picture's bottom"), Qt::Key_Down, 0, 8}};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto& move = kMoves[i];
        auto* button = new QPushButton(QString::fromUtf8(move.text));
        button->setAccessibleName(tr(move.name));
        button->setToolTip(tr(move.name));
        const int dx = move.dx;
        const int dy = move.dy;
        connect(button, &QPushButton::clicked, this, [this, dx, dy] { MovePicture(dx, dy); });
        // The shortcut works only while a widget inside movesArea has the focus, so the arrow keys
        // keep their usual meaning in the mode box and elsewhere in the window.
        auto* key = new QShortcut(QKeySequence(move.key), movesArea, nullptr, nullptr,
                                  Qt::WidgetWithChildrenShortcut);
        // Going through click() means a disabled button ignores its key too.
        connect(key, &QShortcut::activated, button, &QPushButton::click);
        moves[i] = button;
        movesLayout->addWidget(button);
    }
    movesLayout->addStretch();
    layout->addWidget(movesArea);
    // The picture file has no text field of its own, so the import button stands for its key.
    fieldOfKey[keys::kArtFile] = import;

    // The preview keeps a callback into this panel, which must therefore still exist whenever a
    // drag is reported.
    preview.OnPictureDragged([this](int drag, QPoint offset) { DragPicture(drag, offset); });
    connect(&document, &StudioDocument::Changed, this, &PicturePanel::ShowPicture);
    ShowPicture();
}

void PicturePanel::ShowPicture() {
    const std::optional<FramedPicture>& picture = document.State().picture;
    state->setText(picture ? tr("An imported picture, written as gameart.bmp at the next save.")
                           : tr("gameart.bmp as it is in the folder; an imported picture takes "
                                "its place at the next save."));
    mode->setEnabled(picture.has_value());
    if (picture) {
        mode->setCurrentIndex(static_cast<int>(picture->edit.mode));
    }
    // Only a filled picture can be moved, so the arrow buttons and the preview's dragging are
    // switched together.
    const bool filled = picture && picture->edit.mode == FrameMode::kFill;
    for (QPushButton* move : moves) {
        move->setEnabled(filled);
    }
    preview.AllowPictureDragging(filled);
}

void PicturePanel::ImportPicture() {
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Import a picture"), QString(), tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp)"));
    if (!file.isEmpty()) {
        ImportPictureFrom(file);
    }
}

bool PicturePanel::ImportPictureFrom(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        Warn(this, tr("'%1' cannot be read.").arg(file));
        return false;
    }
    std::string bytes = source.readAll().toStdString();
    // A cut-off file may still decode, mostly grey: it is refused before it is taken for a
    // picture.
    if (const std::optional<std::string> format = CutOffPictureFormat(bytes)) {
        Warn(this, tr("'%1' is cut off: its %2 data ends before the picture does. Nothing was "
                      "imported; import the whole file.")
                       .arg(file, QString::fromStdString(*format)));
        return false;
    }
    // The bytes are moved away here, so a check that needs them has to come before this line.
    const std::optional<PictureEdit> edit = framer.Import(std::move(bytes));
    if (!edit) {
        Warn(this, tr("'%1' is no picture the studio can read (PNG, JPEG, GIF or BMP).").arg(file));
        return false;
    }
    DocumentState next = document.State();
    next.picture = framer.Frame(*edit);
    document.Edit(tr("Import the picture"), next);
    return true;
}

void PicturePanel::Reframe(const QString& what, const std::function<void(PictureEdit&)>& change,
                           int mergeKey) {
    DocumentState next = document.State();
    if (!next.picture) {
        return;
    }
    PictureEdit edit = next.picture->edit;
    change(edit);
    // An unchanged framing makes no edit: choosing Fill while the picture is already filled
    // neither renders it again nor leaves an empty step to undo.
    if (edit == next.picture->edit) {
        return;
    }
    next.picture = framer.Frame(edit);
    document.Edit(what, next, mergeKey);
}

void PicturePanel::ShowPictureAt(FrameShift shift, int mergeKey) {
    Reframe(
        tr("Move the picture"),
        [shift](PictureEdit& edit) {
            edit.shiftX = shift.x;
            edit.shiftY = shift.y;
        },
        mergeKey);
}

void PicturePanel::MovePicture(int dx, int dy) {
    const std::optional<FramedPicture>& picture = document.State().picture;
    if (!picture || picture->edit.mode != FrameMode::kFill) {
        return;
    }
    const PictureEdit& edit = picture->edit;
    const PixelSize frame = PictureFrameSize();
    // A key held down moves the picture in many small steps: they undo as one.
    ShowPictureAt(HeldFillShift(edit.sourceWidth, edit.sourceHeight, frame.width, frame.height,
                                edit.shiftX + dx, edit.shiftY + dy),
                  MergeKeyOf(EditSource::kPictureNudge));
}

void PicturePanel::DragPicture(int drag, QPoint offset) {
    // A new drag number replaces the remembered framing. A drag that finds no filled picture is
    // not remembered, so its next move looks again.
    if (!dragStart || dragStart->first != drag) {
        const std::optional<FramedPicture>& picture = document.State().picture;
        if (!picture || picture->edit.mode != FrameMode::kFill) {
            return;
        }
        dragStart.emplace(drag, picture->edit);
    }
    // Each drag is one step to undo: its moves merge, a drag after it does not.
    const PictureEdit& start = dragStart->second;
    const PixelSize frame = PictureFrameSize();
    // The offset counts from where the drag began and is applied to the framing of that moment:
    // offsets of 5 and then 9 move the picture by 9, not 14. The remainder tells neighbouring
    // drags apart, as drags 4 and 5 get 0 and 1 and so do not merge.
    ShowPictureAt(DraggedFillShift(start.sourceWidth, start.sourceHeight, frame.width, frame.height,
                                   start.shiftX, start.shiftY, offset.x(), offset.y()),
                  MergeKeyOf(EditSource::kPictureDrag, drag % 2));
}

}  // namespace pelldrake::studio
