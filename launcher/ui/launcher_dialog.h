#pragma once

#include <optional>
#include <string>

#include "host/ini_reader.h"
#include "ui/platform.h"

namespace pelldrake::ui {

// The launcher's only window: a titled slot with a Start button per game, the compilation's
// picture, the manual button, the quit button and the close-on-start check box.
class LauncherDialog : public Dialog {
public:
    explicit LauncherDialog(Dialog* parent);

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
    // The current directory when the dialog opened; none if it could not be determined.
    std::optional<std::string> baseDir;
    IniReader iniReader;
    Bitmap artBitmap;
};

// Starts a program or opens a document directly: baseDir\path\exe in baseDir\path. Returns
// true once the start is composed, whether or not it succeeds.
bool ShellStart(const std::string& path, const std::string& exe, const std::string& baseDir,
                const std::string& parameters);

// Where the minimised window draws its icon: centred in the client area.
Point CenteredIconOrigin(const Rect& client, Size icon);

}  // namespace pelldrake::ui
