/*
 * Holds two dialogs and a small string table as constants, and finds them by resource ID with a
 * linear search. The lookups return pointers into these tables, which live as long as the program,
 * so a caller must not free them. The ID lists let callers visit every entry, and their order
 * counts, because a test compares it with the order of the compiled resources.
 */
#include "res/dialog_templates.h"

#include <algorithm>
#include <iterator>

#include "res/resource.h"

namespace pelldrake::res {

namespace {

// Three controls of kAbout share this value, so it cannot pick out one control.
constexpr int kNoId = -1;

// The flags are visible, tabStop, group and noPrefix, in that order: a button is shown and can be
// reached with Tab.
ControlTemplate Button(int id, const char* text, int x, int y, int width, int height) {
    return {id, ControlKind::PushButton, text, x, y, width, height, true, true, false, false, 0};
}

ControlTemplate Frame(int id, const char* text, int x, int y, int width, int height) {
    return {id, ControlKind::GroupBox, text, x, y, width, height, true, false, false, false, 0};
}

// Each start button lies inside the title frame of the same number: frame 1 spans y 6 to 36 and
// its button 18 to 32. The check box text is split after \xDF because a hex escape runs on over
// hex digits and would take in the 'e' that follows.
const DialogTemplate kLauncher{
    IDD_LAUNCHER,
    "Pelldrake",
    412,
    305,
    "MS Shell Dlg",
    8,
    true,
    true,
    {
        Button(IDC_START1, "Starten", 18, 18, 102, 14),
        Button(IDC_START2, "Starten", 18, 54, 102, 14),
        Button(IDC_START3, "Starten", 18, 89, 102, 14),
        Button(IDC_START4, "Starten", 18, 126, 102, 14),
        Button(IDC_START5, "Starten", 18, 162, 102, 14),
        Button(IDC_START6, "Starten", 18, 198, 102, 14),
        Button(IDC_START7, "Starten", 18, 234, 102, 14),
        Button(IDC_MANUAL, "Handbuch", 12, 258, 50, 16),
        Button(2, "Beenden", 78, 258, 50, 16),
        {IDC_CLOSE_ON_START, ControlKind::AutoCheckBox,
         "Launcher beim Starten schlie\xDF"
         "en",
         14, 282, 121, 12, true, true, false, false, 0},
        Frame(IDC_TITLE1, "GameTitle1", 12, 6, 114, 30),
        Frame(IDC_TITLE2, "GameTitle2", 12, 42, 114, 30),
        Frame(IDC_TITLE3, "GameTitle3", 12, 78, 114, 30),
        Frame(IDC_TITLE4, "GameTitle4", 12, 114, 114, 30),
        Frame(IDC_TITLE5, "GameTitle5", 12, 150, 114, 30),
        Frame(IDC_TITLE6, "GameTitle6", 12, 186, 114, 30),
        Frame(IDC_TITLE7, "GameTitle7", 12, 222, 114, 30),
        // Only its rectangle is used: the picture is painted there as part of the background.
        {IDC_ART_FRAME, ControlKind::GroupBox, "", 138, 7, 267, 291, false, false, false, false, 0},
    },
};

const DialogTemplate kAbout{
    IDD_ABOUT,
    "About Pelldrake",
    298,
    130,
    "MS Shell Dlg",
    8,
    false,
    false,
    {
        {kNoId, ControlKind::StaticBitmap, "", 7, 7, 30, 28, true, false, false, false, IDB_ABOUT},
        {kNoId, ControlKind::StaticText, "Pelldrake Version 1.0", 42, 6, 119, 8, true, false, false,
         true, 0},
        {kNoId, ControlKind::StaticText, "A Thornquill compilation", 42, 18, 144, 12, true, false,
         false, false, 0},
        {1, ControlKind::DefPushButton, "OK", 234, 6, 50, 16, true, true, true, false, 0},
        {IDC_NOTICE, ControlKind::StaticText, "blah", 12, 60, 275, 48, true, false, false, false,
         0},
    },
};

struct StringResource {
    int id;
    const char* text;
};

// Keep the entries in rising ID order, the order in which the compiled string blocks are read back
// for comparison.
const StringResource kStrings[] = {
    {IDS_ABOUT_MENU, "&About Thornquill..."},
    {IDS_DOSBOX_NOTICE,
     "This compilation includes DOSBox 0.74, an emulator that runs its DOS games on today's "
     "computers. DOSBox is free software, distributed under the GNU General Public License. "
     "DOSBox comes without any warranty or guarantee of any kind, not even of fitness for a "
     "particular purpose. The licence that governs the use of DOSBox is the file "
     "DosBoxEULA.txt in the DOSBox folder of this distribution medium; please read it before you "
     "use DOSBox."},
};

}  // namespace

// A new dialog has to be added to this list and to DialogTemplateIds, which is written out by
// hand.
const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate* dialog : {&kAbout, &kLauncher}) {
        if (dialog->id == id) {
            return dialog;
        }
    }
    return nullptr;
}

// An unknown ID ends at the end of the table and gives null, so check the result before making a
// std::string of it.
const char* FindStringResource(int id) {
    auto found = std::find_if(std::begin(kStrings), std::end(kStrings),
                              [id](const StringResource& s) { return s.id == id; });
    return found == std::end(kStrings) ? nullptr : found->text;
}

std::vector<int> DialogTemplateIds() {
    return {IDD_ABOUT, IDD_LAUNCHER};
}

std::vector<int> StringResourceIds() {
    std::vector<int> ids;
    for (const StringResource& s : kStrings) {
        ids.push_back(s.id);
    }
    return ids;
}

}  // namespace pelldrake::res
