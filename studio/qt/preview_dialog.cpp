#include "studio/qt/preview_dialog.h"

#include <QMouseEvent>
#include <cstdlib>

#include "core/ini/launcher_keys.h"
#include "core/ini/launcher_values.h"
#include "core/ini/profile_parser.h"
#include "core/start/start_plan.h"
#include "host/disk_files.h"
#include "res/resource.h"
#include "ui/posix/process_posix.h"
#include "ui/qt/embedded_dialog_qt.h"

namespace pelldrake::studio {

namespace {

ui::LauncherSource SourceOf(const std::shared_ptr<const PreviewSource>& source) {
    return ui::LauncherSource{
        [source]() -> std::optional<std::string> { return source->baseDir; },
        [source](const std::string& key) {
            return ParseProfileString(source->iniBytes, keys::kSection, key);
        },
        [source](ui::Bitmap& bitmap) { ui::qt::LoadBitmapBytes(bitmap, source->pictureBytes); },
    };
}

}  // namespace

PreviewDialog::PreviewDialog(std::shared_ptr<const PreviewSource> source)
    : LauncherDialog(nullptr, SourceOf(source)), source(std::move(source)) {}

void PreviewDialog::ShowIn(QWidget* host) {
    ui::qt::OpenEmbedded(*this, IDD_LAUNCHER, host, [this] { return OnInitDialog(); });
}

void PreviewDialog::Close() {
    ui::qt::CloseEmbedded(*this);
}

bool PreviewDialog::TrySlot(int slot) {
    const GameEntry entry = ReadGameEntry(
        [this](const std::string& key) {
            return ParseProfileString(source->iniBytes, keys::kSection, key);
        },
        slot);
    const HostStartPlan plan =
        PlanGameStart(DiskFiles(), entry, source->baseDir, std::getenv("PATH"));
    if (!plan.start) {
        ui::platform::ShowMessage(plan.problem, "Pelldrake Studio", ui::MessageIcon::Stop);
        return false;
    }
    // Detached, so that several tries may run and the studio may close while they do.
    const ui::posix::StartResult started =
        ui::posix::StartDetached(plan.start->program, plan.start->arguments, plan.start->directory);
    return started.process.IsValid();
}

void PreviewDialog::OnCommand(int id) {
    if (id >= IDC_START1 && id <= IDC_START7) {
        TrySlot(id - IDC_START1 + 1);
    } else if (id == IDC_MANUAL) {
        LauncherDialog::OnCommand(id);
    }
    // Quit and the keyboard's Escape and Enter end nothing here: the preview is no window of
    // its own.
}

PreviewHost::PreviewHost(QWidget* parent) : QWidget(parent) {}

PreviewHost::~PreviewHost() {
    if (dialog) {
        dialog->Close();
    }
}

void PreviewHost::Show(const PreviewSource& source) {
    if (dialog) {
        dialog->Close();
    }
    dialog = std::make_unique<PreviewDialog>(std::make_shared<const PreviewSource>(source));
    dialog->ShowIn(this);
    if (QWidget* window = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        setFixedSize(window->size());
    }
    // A press on the picture reaches whichever of the dialog's controls lies over the frame.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void PreviewHost::OnPictureDragged(std::function<void(int drag, QPoint offset)> dragged) {
    pictureDragged = std::move(dragged);
}

void PreviewHost::AllowPictureDragging(bool allowed) {
    draggable = allowed;
    if (!allowed && dragging) {
        dragging = false;
        releaseMouse();
    }
}

QRect PreviewHost::PictureFrame() const {
    if (!dialog) {
        return QRect();
    }
    // The dialog sits in this widget's top-left corner, so its client coordinates are ours.
    const ui::Rect frame = dialog->ItemRect(IDC_ART_FRAME);
    return QRect(QPoint(frame.left, frame.top), QPoint(frame.right - 1, frame.bottom - 1));
}

bool PreviewHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !draggable || !pictureDragged) {
        return false;
    }
    auto* press = static_cast<QMouseEvent*>(event);
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, press->position().toPoint());
    if (press->button() != Qt::LeftButton || !PictureFrame().contains(at)) {
        return false;
    }
    // The preview is shown anew as the picture moves, its controls with it: the drag is held
    // here, where it outlives them.
    dragging = true;
    ++drags;
    pressedAt = press->globalPosition().toPoint();
    grabMouse(Qt::ClosedHandCursor);
    return true;
}

void PreviewHost::mouseMoveEvent(QMouseEvent* event) {
    if (dragging && pictureDragged) {
        pictureDragged(drags, event->globalPosition().toPoint() - pressedAt);
    }
}

void PreviewHost::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging) {
        return;
    }
    dragging = false;
    releaseMouse();
    if (pictureDragged) {
        pictureDragged(drags, event->globalPosition().toPoint() - pressedAt);
    }
}

}  // namespace pelldrake::studio
