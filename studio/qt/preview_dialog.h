#pragma once

// The launcher's own dialog, shown inside the studio on the unsaved values: what the player will
// see, laid out and drawn by the launcher's code. Its Start buttons try the slot as the Linux
// launcher would start it, in the background.

#include <QPoint>
#include <QRect>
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
};

class PreviewDialog : public ui::LauncherDialog {
public:
    explicit PreviewDialog(std::shared_ptr<const PreviewSource> source);

    // Shows the dialog inside host, replacing what it showed before.
    void ShowIn(QWidget* host);
    void Close();

    // Starts slot as the Linux launcher would, without waiting for it; false where nothing
    // could be started (the user has been told why).
    bool TrySlot(int slot);

protected:
    void OnCommand(int id) override;

private:
    std::shared_ptr<const PreviewSource> source;
};

// A widget that holds the preview at its fixed size and shows it anew when asked. While it
// allows, the picture in the preview's frame can be dragged with the mouse.
class PreviewHost : public QWidget {
public:
    explicit PreviewHost(QWidget* parent = nullptr);
    ~PreviewHost() override;

    // Shows the launcher's dialog on source's values.
    void Show(const PreviewSource& source);
    PreviewDialog* Dialog() const { return dialog.get(); }

    // dragged is told of every move of a drag of the picture: which drag it is (each press in
    // the frame starts the next) and how far the pointer is from where it was pressed.
    void OnPictureDragged(std::function<void(int drag, QPoint offset)> dragged);
    void AllowPictureDragging(bool allowed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The picture frame's rectangle in this widget; empty while nothing is shown.
    QRect PictureFrame() const;

    std::unique_ptr<PreviewDialog> dialog;
    std::function<void(int drag, QPoint offset)> pictureDragged;
    bool draggable = false;
    bool dragging = false;
    int drags = 0;
    QPoint pressedAt;  // on the screen
};

}  // namespace pelldrake::studio
