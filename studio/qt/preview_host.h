#pragma once

// Where the studio shows the launcher's dialog: a widget that holds the preview at its fixed size
// and shows it anew when asked. While it allows, the picture in the preview's frame can be
// dragged with the mouse.

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

#include "studio/qt/preview_dialog.h"

namespace pelldrake::studio {

class PreviewHost : public QWidget {
    Q_OBJECT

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
