#pragma once

// The launcher dialog and the About box as Windows lays them out with the standard dialog font
// (MS Shell Dlg, 8 points, at 96 DPI): the client area and each control's window rectangle in
// client coordinates, in pixels. Measured once from the Win32 launcher under Wine; both backends
// are held to them.

#include <vector>

#include "res/resource.h"
#include "ui/platform.h"

namespace pelldrake::ui::testing {

struct ControlLayout {
    int id;  // -1 for a control the dialog does not address
    Rect rect;
};

struct DialogLayout {
    Rect client;
    std::vector<ControlLayout> controls;  // in template order
};

inline const DialogLayout kLauncherLayout{
    {0, 0, 618, 496},
    {
        {IDC_START1, {27, 29, 180, 52}},
        {IDC_START2, {27, 88, 180, 111}},
        {IDC_START3, {27, 145, 180, 168}},
        {IDC_START4, {27, 205, 180, 228}},
        {IDC_START5, {27, 263, 180, 286}},
        {IDC_START6, {27, 322, 180, 345}},
        {IDC_START7, {27, 380, 180, 403}},
        {IDC_MANUAL, {18, 419, 93, 445}},
        {kIdCancel, {117, 419, 192, 445}},
        {IDC_CLOSE_ON_START, {21, 458, 203, 478}},
        {IDC_TITLE1, {18, 10, 189, 59}},
        {IDC_TITLE2, {18, 68, 189, 117}},
        {IDC_TITLE3, {18, 127, 189, 176}},
        {IDC_TITLE4, {18, 185, 189, 234}},
        {IDC_TITLE5, {18, 244, 189, 293}},
        {IDC_TITLE6, {18, 302, 189, 351}},
        {IDC_TITLE7, {18, 361, 189, 410}},
        {IDC_ART_FRAME, {207, 11, 608, 484}},
    },
};

inline const DialogLayout kAboutLayout{
    {0, 0, 447, 211},
    {
        // A bitmap static takes its picture's size (45 x 45), not its template's.
        {-1, {11, 11, 56, 56}},
        {-1, {63, 10, 242, 23}},
        {-1, {63, 29, 279, 49}},
        {kIdOk, {351, 10, 426, 36}},
        {IDC_NOTICE, {18, 98, 431, 176}},
    },
};

}  // namespace pelldrake::ui::testing
