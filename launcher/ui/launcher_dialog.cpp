/*
 * Runs the launcher window on top of a LauncherSource, three callbacks that give the folder, the
 * INI values and the picture, so the dialog need not know where a compilation lies. Opening the
 * dialog asks for the folder first and then fills the slots. A Start click goes from OnCommand
 * through OnStartClicked to StartGame, which reads the slot's values and picks DOSBox or
 * ShellStart; the manual goes through ShellStart as well. These paths share baseDir, which is set
 * while the dialog opens and, when empty, makes them do nothing.
 */
#include "ui/launcher_dialog.h"

#include <utility>

#include "core/ini/launcher_keys.h"
#include "core/ini/launcher_values.h"
#include "core/ini/slot_count.h"
#include "core/start/start_command.h"
#include "host/base_directory.h"
#include "host/ini_reader.h"
#include "res/resource.h"
#include "ui/about_dialog.h"

namespace pelldrake::ui {

namespace {

// Slots count from 1 and the IDs are consecutive, so slot 3 gives 1002.
int StartButtonId(int slot) {
    return IDC_START1 + slot - 1;
}
int TitleId(int slot) {
    return IDC_TITLE1 + slot - 1;
}

void HideControl(Dialog& dialog, int id) {
    // Disabled as well as hidden, so neither the mouse nor the keyboard reaches it.
    dialog.EnableItem(id, false);
    dialog.ShowItem(id, false);
}

}  // namespace

Point CenteredIconOrigin(const Rect& client, Size icon) {
    // The added 1 rounds an odd margin up: a client width of 37 and an icon of 32 give 3, not 2.
    return Point{(client.Width() - icon.width + 1) / 2, (client.Height() - icon.height + 1) / 2};
}

LauncherSource CurrentFolderSource() {
    IniReader reader;
    reader.SetFile(keys::kIniFile);
    return LauncherSource{
        []() -> std::optional<std::string> {
            std::string currentDirectory = CurrentDirectory();
            if (currentDirectory.empty()) {
                return std::nullopt;
            }
            // The reader is captured by value in the next callback, because the source outlives
            // this function.
            return currentDirectory;
        },
        [reader](const std::string& key) { return reader.ReadString(key, keys::kSection); },
        [](Bitmap& bitmap) { bitmap.LoadFromFile(keys::kArtFile); },
    };
}

LauncherDialog::LauncherDialog(Dialog* parent) : LauncherDialog(parent, CurrentFolderSource()) {}

// In the initializer the parameter hides the member of the same name and is moved from, so the
// body must not read it.
LauncherDialog::LauncherDialog(Dialog* parent, LauncherSource source)
    : Dialog(IDD_LAUNCHER, parent), source(std::move(source)) {
    appIcon.LoadFromResource(IDI_LAUNCHER);
}

bool LauncherDialog::OnInitDialog() {
    Dialog::OnInitDialog();

    baseDir = source.baseDirectory();
    if (!baseDir) {
        // Without a base directory there is nothing to start from: the template stays as
        // it is and every start does nothing.
        return false;
    }

    if (HasSystemMenu()) {
        const std::string aboutText = platform::LoadStringResource(IDS_ABOUT_MENU);
        if (!aboutText.empty()) {
            AppendSystemMenuSeparator();
            AppendSystemMenuItem(IDM_ABOUT, aboutText);
        }
    }

    source.loadPicture(artBitmap);

    SetIcon(appIcon, true);
    SetIcon(appIcon, false);

    const std::string title = source.read(keys::kName);
    const int count = VisibleSlotCount(source.read(keys::kNumButtons));

    SetCaption(title);
    NamePicture(IDC_ART_FRAME, title);

    // Counts down from the last slot: with 7 slots and a count of 5, slots 7 and 6 are hidden.
    for (int slot = keys::kMaxSlots; slot > count; --slot) {
        HideControl(*this, StartButtonId(slot));
        HideControl(*this, TitleId(slot));
    }
    for (int slot = 1; slot <= count; ++slot) {
        SetItemText(TitleId(slot), source.read(keys::SlotKey(slot, "Name")));
    }
    return true;
}

void LauncherDialog::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_CLOSE_ON_START, closeOnStart);
}

void LauncherDialog::OnCommand(int id) {
    // Relies on the seven Start IDs being consecutive; the check box at 1007 already falls through
    // to the base class, which acts on OK and Cancel alone.
    if (id >= IDC_START1 && id <= IDC_START7) {
        OnStartClicked(id - IDC_START1 + 1);
    } else if (id == IDC_MANUAL) {
        OpenManual();
    } else {
        Dialog::OnCommand(id);
    }
}

void LauncherDialog::OnStartClicked(int slot) {
    // Brings the check box's present state into closeOnStart, which otherwise keeps its value from
    // the last exchange.
    UpdateData(true);
    StartGame(slot);
    // Also after a failed start: the box promises that a click on Start ends the launcher.
    if (closeOnStart != 0) {
        platform::PostQuitMessage(1);
    }
}

bool LauncherDialog::StartGame(int slot) {
    if (!baseDir) {
        return true;
    }
    const GameEntry entry = ReadGameEntry(source.read, slot);

    if (IsDosBoxStart(entry.prog)) {
        StartInDosBox(entry.path, entry.exe, *baseDir, entry.cmd);
    } else {
        ShellStart(entry.path, entry.exe, *baseDir, entry.cmd);
    }
    return true;
}

bool ShellStart(const std::string& path, const std::string& exe, const std::string& baseDir,
                const std::string& parameters) {
    // The started program is not ours to watch: its handle is released at once.
    platform::ShellOpen(ComposeDirectStart(path, exe, baseDir, parameters));
    return true;
}

bool LauncherDialog::StartInDosBox(const std::string& path, const std::string& exe,
                                   const std::string& baseDir, const std::string& cmd) {
    DosBoxStart start{baseDir, ShortPathName(baseDir), path, exe, cmd};
    Process emulator = platform::StartDosBox(start);
    // Checked before anything is hidden, so the launcher stays visible when no emulator was
    // started.
    if (!emulator.IsValid()) {
        return true;
    }

    // The launcher steps aside while the game runs and comes back where it was.
    WindowPlacement saved = GetPlacement();
    WindowPlacement hidden;
    hidden.flags = kPlacementRestoreToMaximized;
    hidden.showCmd = kShowHide;
    SetPlacement(hidden);

    // Blocks until the emulator ends; the placement had to be saved before hiding, or the hidden
    // state would be restored here.
    emulator.Wait();

    saved.flags = kPlacementSetMinPosition;
    SetPlacement(saved);
    Invalidate(true);
    return true;
}

void LauncherDialog::OpenManual() {
    if (!baseDir) {
        return;
    }
    const std::string manual = source.read(keys::kGameManual);
    ShellStart(kManualsFolder, manual, *baseDir, "");
}

bool LauncherDialog::OnSysCommand(unsigned command) {
    // Windows uses the low four bits of a system command itself, so they are masked off;
    // IDM_ABOUT, 0x0010, leaves them clear.
    if ((command & kSysCommandMask) != IDM_ABOUT) {
        return false;
    }
    // Without a parent, Owner() falls back to the application's main window.
    AboutDialog about(nullptr);
    about.DoModal();
    return true;
}

bool LauncherDialog::OnPaint() {
    if (!IsIconic()) {
        return false;
    }
    PaintScope paint(*this);
    paint.GetCanvas().EraseIconBackground();
    paint.GetCanvas().DrawIcon(appIcon,
                               CenteredIconOrigin(ClientRect(), platform::SystemIconSize()));
    return true;
}

bool LauncherDialog::OnEraseBkgnd(Canvas& canvas) {
    // Erased first, so the area around the picture, or the whole window without one, has its
    // background.
    canvas.EraseBackground();
    if (artBitmap.IsEmpty()) {
        return true;
    }
    // The picture lies in the hidden frame's rectangle, at its own pixel scale: a larger
    // picture is cut at the frame's edges.
    canvas.DrawBitmap(artBitmap, ItemRect(IDC_ART_FRAME));
    return true;
}

const Icon* LauncherDialog::OnQueryDragIcon() {
    return &appIcon;
}

}  // namespace pelldrake::ui
