#pragma once

// A dialog shown inside another program's window rather than run as a window of its own: built
// from its template as a child of a host widget, not modal, and open until it is closed. The
// launcher's dialog runs so as the studio's preview.

#include <QWidget>
#include <functional>
#include <string>

#include "ui/platform.h"

namespace pelldrake::ui::qt {

// Builds dialog's window of the template templateId inside host, runs init (the dialog's
// OnInitDialog, which only the dialog itself may call) and shows it, without taking the focus.
// False where the template is unknown or the dialog is open already.
bool OpenEmbedded(Dialog& dialog, int templateId, QWidget* host, const std::function<bool()>& init);

// Closes the window OpenEmbedded opened; the dialog may be opened again.
void CloseEmbedded(Dialog& dialog);

// Loads the picture from a BMP file's bytes, as Bitmap::LoadFromFile loads it from the file: bytes
// that are no well-formed bitmap leave it empty.
void LoadBitmapBytes(Bitmap& bitmap, const std::string& bytes);

}  // namespace pelldrake::ui::qt
