#include "studio/qt/preview_dialog.h"

#include "core/ini/launcher_keys.h"
#include "core/ini/launcher_values.h"
#include "core/ini/profile_parser.h"
#include "res/resource.h"
#include "studio/qt/slot_try.h"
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
    this->host = host;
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
    // Watched by the host, which outlives this preview: it is shown anew at every edit.
    return SlotTry::Start(host, slot, entry, source->baseDir, source->madeByStudio);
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

}  // namespace pelldrake::studio
