#pragma once

// The launcher's dialog templates and string table as data: launcher.rc holds the same
// resources for Windows (a test compares the two), and the Qt launcher builds its dialogs and
// texts from this description. Texts are 8-bit, in Windows-1252.

#include <vector>

namespace pelldrake::res {

enum class ControlKind {
    PushButton,
    DefPushButton,
    AutoCheckBox,
    GroupBox,
    StaticText,
    StaticBitmap,
};

// Positions and sizes are in dialog units of the template's font.
struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;  // for StaticBitmap: unused, see imageId
    int x;
    int y;
    int width;
    int height;
    bool visible;
    bool tabStop;
    bool group;     // WS_GROUP
    bool noPrefix;  // SS_NOPREFIX: '&' shows as itself
    int imageId;    // StaticBitmap: the bitmap resource
};

struct DialogTemplate {
    int id;
    const char* caption;
    int width;
    int height;
    const char* fontName;
    int fontPointSize;
    bool visible;                           // WS_VISIBLE
    bool appWindow;                         // WS_EX_APPWINDOW: a taskbar button of its own
    std::vector<ControlTemplate> controls;  // in template order, which is the tab order
};

// The template with this resource ID; null if there is none.
const DialogTemplate* FindDialogTemplate(int id);

// The string resource with this ID; null if there is none.
const char* FindStringResource(int id);

// The IDs of every dialog template and string resource, in resource order.
std::vector<int> DialogTemplateIds();
std::vector<int> StringResourceIds();

}  // namespace pelldrake::res
