/*
 * Derives the launcher's pixel measures from its dialog template, so that they follow when a frame
 * there is resized. A control is looked up by id, and its size in dialog units is converted with
 * the fixed standard font units, whatever font the desktop uses.
 */
#include "core/layout/launcher_geometry.h"

#include <algorithm>

#include "core/layout/dialog_units.h"
#include "res/dialog_templates.h"
#include "res/resource.h"

namespace pelldrake {

namespace {

// id must belong to a control of the IDD_LAUNCHER template, as both lookups are dereferenced
// without a check.
const res::ControlTemplate& LauncherControl(int id) {
    const res::DialogTemplate* launcher = res::FindDialogTemplate(IDD_LAUNCHER);
    return *std::find_if(launcher->controls.begin(), launcher->controls.end(),
                         [id](const res::ControlTemplate& control) { return control.id == id; });
}

}  // namespace

PixelSize PictureFrameSize() {
    const res::ControlTemplate& frame = LauncherControl(IDC_ART_FRAME);
    return PixelSize{HorizontalDialogUnitsToPixels(frame.width, kStandardDialogFontUnits),
                     VerticalDialogUnitsToPixels(frame.height, kStandardDialogFontUnits)};
}

int TitleRoomWidth() {
    // Every slot's frame has the same width.
    const res::ControlTemplate& frame = LauncherControl(IDC_TITLE1);
    // The indent is in pixels, so it is taken off after the conversion: a frame 114 units wide
    // gives 171 - 2 * 7 = 157.
    return HorizontalDialogUnitsToPixels(frame.width, kStandardDialogFontUnits) -
           2 * kGroupBoxTitleIndent;
}

}  // namespace pelldrake
