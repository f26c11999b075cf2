#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ini/key_reader.h"
#include "ui/platform.h"

namespace pelldrake::ui {

// Where a launcher dialog takes the compilation it shows and starts.
struct LauncherSource {
    // The compilation's folder, the base directory of every start; none where it is unknown.
    std::function<std::optional<std::string>()> baseDirectory;
    // The values of the INI file's launcher section, read anew at every use.
    KeyReader read;
    // Loads the compilation's picture into the bitmap; one that cannot be loaded leaves it empty.
    std::function<void(Bitmap&)> loadPicture;
};

// The compilation the launcher runs in: the current directory, its .\Pelldrake.ini and its
// gameart.bmp.
LauncherSource CurrentFolderSource();

// The launcher's only window: a titled slot with a Start button per game, the compilation's
// picture, the manual button, the quit button and the close-on-start check box.
class LauncherDialog : public Dialog {
public:
    // The compilation of the current directory.
    explicit LauncherDialog(Dialog* parent);
    LauncherDialog(Dialog* parent, LauncherSource source);

    // Reads slot n's start values from the INI file now and starts the game. Returns true.
    bool StartGame(int slot);
    // Starts the game inside DOSBox, hides the dialog until the emulator has ended, and shows
    // it again where it was. Returns true once the start is composed.
    bool StartInDosBox(const std::string& path, const std::string& exe, const std::string& baseDir,
                       const std::string& cmd);
    // Opens the compilation's manual from the Manuals folder.
    void OpenManual();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnCommand(int id) override;
    bool OnSysCommand(unsigned command) override;
    bool OnPaint() override;
    bool OnEraseBkgnd(Canvas& canvas) override;
    const Icon* OnQueryDragIcon() override;

private:
    void OnStartClicked(int slot);

    Icon appIcon;
    int closeOnStart = 0;
    LauncherSource source;
    // The base directory when the dialog opened; none if it could not be determined.
    std::optional<std::string> baseDir;
    Bitmap artBitmap;
};

// Starts a program or opens a document directly: baseDir\path\exe in baseDir\path. Returns
// true once the start is composed, whether or not it succeeds.
bool ShellStart(const std::string& path, const std::string& exe, const std::string& baseDir,
                const std::string& parameters);

// Where the minimised window draws its icon: centred in the client area.
Point CenteredIconOrigin(const Rect& client, Size icon);

}  // namespace pelldrake::ui
