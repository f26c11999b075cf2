#pragma once

// The launcher's own dialog, shown inside the studio on the unsaved values: what the player will
// see, laid out and drawn by the launcher's code. Its Start buttons try the slot as the Linux
// launcher would start it, in the background.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "ui/launcher_dialog.h"

namespace pelldrake::studio {

// What the preview shows: the INI file's bytes as they would be saved and the picture's bytes.
struct PreviewSource {
    std::string baseDir;
    std::string iniBytes;
    std::string pictureBytes;
    // Whether the studio itself made the file or folder at path (absolute) - a save, a game
    // copied in - so that what a tried game wrote meanwhile is not taken to include it.
    std::function<bool(const std::string& path)> madeByStudio;
};

class PreviewDialog : public ui::LauncherDialog {
public:
    explicit PreviewDialog(std::shared_ptr<const PreviewSource> source);

    // Shows the dialog inside host, replacing what it showed before.
    void ShowIn(QWidget* host);
    void Close();

    // Starts slot as the Linux launcher would, without waiting for it, and offers to take away
    // what it added to the compilation's folder once it has ended; false where nothing could be
    // started (the user has been told why).
    bool TrySlot(int slot);

protected:
    void OnCommand(int id) override;

private:
    std::shared_ptr<const PreviewSource> source;
    QWidget* host = nullptr;
};

}  // namespace pelldrake::studio
