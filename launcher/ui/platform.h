#pragma once

// The layer that stands where the application framework and the operating system stand.
// The launcher's behaviour (LauncherApp, LauncherDialog, AboutDialog) is written once against
// this header; win32/ implements it on raw Win32, qt/ on Qt 6 Widgets and POSIX. No type of
// either backend appears here, and no rule of the launcher's behaviour lives in a backend.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "core/start/start_command.h"

namespace pelldrake::ui {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// A window's show state and positions, as the Windows window placement record holds them.
struct WindowPlacement {
    unsigned flags = 0;
    unsigned showCmd = 0;
    Point minPosition;
    Point maxPosition;
    Rect normalPosition;
};

inline constexpr unsigned kPlacementSetMinPosition = 1;      // WPF_SETMINPOSITION
inline constexpr unsigned kPlacementRestoreToMaximized = 2;  // WPF_RESTORETOMAXIMIZED
inline constexpr unsigned kShowHide = 0;                     // SW_HIDE

inline constexpr unsigned kSysCommandMask = 0xFFF0;

inline constexpr int kIdOk = 1;      // IDOK
inline constexpr int kIdCancel = 2;  // IDCANCEL

enum class MessageIcon { Stop = 0x10, Exclamation = 0x30 };

// A picture, owned; empty until loaded.
class Bitmap {
public:
    Bitmap();
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Replaces the picture with the bitmap file at path, in its own size. A file that is
    // missing, unreadable or not a well-formed bitmap leaves the bitmap empty.
    void LoadFromFile(const std::string& path);
    bool IsEmpty() const;

    struct Impl;
    Impl& GetImpl() const { return *impl; }

private:
    // Deletes the picture, if any.
    void Clear();
    // The platform's loader, given the bytes of the file at path once they are found to be a
    // well-formed bitmap; a loader that must read the file itself takes its path.
    void LoadChecked(const std::string& path, const std::string& bytes);

    std::unique_ptr<Impl> impl;
};

// An icon from the program's resources, owned; empty when the resource is missing.
class Icon {
public:
    Icon();
    ~Icon();
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;

    void LoadFromResource(int id);

    struct Impl;
    Impl& GetImpl() const { return *impl; }

private:
    std::unique_ptr<Impl> impl;
};

// A device context: valid only inside the handler that received it or the paint scope that
// opened it.
class Canvas {
public:
    struct Impl;
    explicit Canvas(Impl& impl) : impl(impl) {}

    // The dialog's own background erase, as the framework would do it.
    void EraseBackground();
    // The minimised window's icon background (WM_ICONERASEBKGND).
    void EraseIconBackground();
    // Copies the picture 1:1 from its (0, 0) into dest; what dest holds beyond the picture
    // is left as it is.
    void DrawBitmap(const Bitmap& bitmap, const Rect& dest);
    void DrawIcon(const Icon& icon, Point at);

private:
    Impl& impl;
};

class Dialog;

// Carries one direction of dialog data exchange.
struct DataExchange {
    Dialog& dialog;
    bool saveAndValidate;
};

// Exchanges a check box's state with an int field (0 or 1).
void DDX_Check(DataExchange& dx, int id, int& value);

// A modal dialog built from a dialog template of the program's resources, its controls
// addressed by their IDs. Derived classes override the handlers; a handler that returns false
// leaves the message to the framework's default handling.
class Dialog {
public:
    Dialog(int templateId, Dialog* parent);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Creates the window from the template and runs it modally; returns the end code.
    int DoModal();
    // Ends the modal loop with result.
    void EndDialog(int result);
    // Copies between the controls and the fields (save: controls -> fields).
    bool UpdateData(bool saveAndValidate);

    // The dialog that owns this one while it is open: its parent, else the application's
    // main window (unless that is this dialog); null for none.
    Dialog* Owner() const;

    // The window.
    void SetCaption(const std::string& text);
    bool IsIconic() const;
    Rect ClientRect() const;
    WindowPlacement GetPlacement() const;
    void SetPlacement(const WindowPlacement& placement);
    // Schedules a repaint of the whole client area.
    void Invalidate(bool erase);
    void SetIcon(const Icon& icon, bool big);

    // The system menu; HasSystemMenu is false when the window has none.
    bool HasSystemMenu() const;
    void AppendSystemMenuSeparator();
    void AppendSystemMenuItem(unsigned command, const std::string& text);

    // The controls.
    void SetItemText(int id, const std::string& text);
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    bool IsItemChecked(int id) const;
    void SetItemChecked(int id, bool checked);
    // The control's window rectangle in client coordinates of the dialog.
    Rect ItemRect(int id) const;
    // Names, for accessibility tools, the picture the dialog paints in control id's rectangle
    // (the control itself may be hidden).
    void NamePicture(int id, const std::string& name);

    // Message handlers, called by the backend.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    // A command from a control (BN_CLICKED) or the keyboard (IDOK, IDCANCEL).
    virtual void OnCommand(int id);
    virtual void OnOK();
    virtual void OnCancel();
    virtual bool OnSysCommand(unsigned command);
    virtual bool OnPaint();
    virtual bool OnEraseBkgnd(Canvas& canvas);
    // The icon the window shows while dragged minimised; null for the default.
    virtual const Icon* OnQueryDragIcon();

    struct Impl;
    Impl& GetImpl() const { return *impl; }

protected:
    // A paint context for the whole window (BeginPaint .. EndPaint); for OnPaint only.
    class PaintScope {
    public:
        explicit PaintScope(Dialog& dialog);
        ~PaintScope();
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;
        Canvas& GetCanvas() { return *canvas; }

    private:
        Dialog& dialog;
        std::unique_ptr<Canvas> canvas;
    };

private:
    int templateId;
    Dialog* parent;
    std::unique_ptr<Impl> impl;
};

// The application object: exactly one exists, and the entry routine calls its InitInstance.
class App {
public:
    App();
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Returns whether the framework should go on to run a message loop.
    virtual bool InitInstance();

    void SetMainWindow(Dialog* dialog) { mainWindow = dialog; }
    Dialog* MainWindow() const { return mainWindow; }

private:
    Dialog* mainWindow = nullptr;
};

// The application object that was constructed last.
App* TheApp();

// Runs the application object: its InitInstance, then (if it asks for one) nothing more, as
// the launcher never does. Returns the process's exit status.
int RunApp();

// A process started by the platform; the handle is released when the object goes, the
// process itself is never stopped.
class Process {
public:
    struct Impl;
    // Releases the backend's handle of the process and what it kept with it.
    struct Release {
        void operator()(Impl* impl) const;
    };
    using Handle = std::unique_ptr<Impl, Release>;

    Process() = default;
    explicit Process(Handle handle) : handle(std::move(handle)) {}

    bool IsValid() const { return handle != nullptr; }
    // Blocks the calling thread until the process has ended.
    void Wait();
    // The backend's own handle of the process, for the backend's services; null where invalid.
    const Impl* GetImpl() const { return handle.get(); }

private:
    Handle handle;
};

// A named system-wide lock; released when the object goes.
class NamedMutex {
public:
    struct Impl;
    // Releases the backend's lock and what it kept with it.
    struct Release {
        void operator()(Impl* impl) const;
    };
    using Handle = std::unique_ptr<Impl, Release>;

    NamedMutex() = default;
    NamedMutex(Handle handle, bool alreadyExisted)
        : handle(std::move(handle)), alreadyExisted(alreadyExisted) {}

    // False when the lock could not be created.
    bool IsValid() const { return handle != nullptr; }
    // True when a lock of that name existed before this one was created.
    bool AlreadyExisted() const { return alreadyExisted; }
    void Close() { handle.reset(); }

private:
    Handle handle;
    bool alreadyExisted = false;
};

namespace platform {

// Creates (or opens) the system-wide lock called name; an empty name gives a lock that never
// already exists.
NamedMutex CreateNamedMutex(const std::string& name);

// A modal message with no owner window; returns when the user has dismissed it.
void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon);

// Registers the common controls before any dialog is created.
void InitCommonControls();

// A string resource of the program; "" when it is missing.
std::string LoadStringResource(int id);

// Size of a window icon (SM_CXICON, SM_CYICON).
Size SystemIconSize();

// Starts a file with the shell's "open" verb: a program runs with the parameters in the
// directory, a document opens with its program. An invalid Process when the start failed;
// the platform itself tells the user why.
Process ShellOpen(const StartCommand& start);

// Starts the DOS emulator for a game. An invalid Process when the emulator could not be
// started; the platform itself tells the user why.
Process StartDosBox(const DosBoxStart& start);

// Asks the running modal loops to end, with the exit code.
void PostQuitMessage(int exitCode);

}  // namespace platform

}  // namespace pelldrake::ui
