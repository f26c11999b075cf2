// Resource and control IDs, shared by launcher.rc and the launcher's code.
#pragma once

#define IDD_ABOUT 100
#define IDS_ABOUT_MENU 101
#define IDD_LAUNCHER 102
#define IDS_DOSBOX_NOTICE 102
#define IDI_LAUNCHER 128
#define IDB_ABOUT 130

// Launcher dialog: slot n has the Start button 999 + n and the title frame 1014 + n.
#define IDC_START1 1000
#define IDC_START2 1001
#define IDC_START3 1002
#define IDC_START4 1003
#define IDC_START5 1004
#define IDC_START6 1005
#define IDC_START7 1006
#define IDC_CLOSE_ON_START 1007
#define IDC_TITLE1 1015
#define IDC_TITLE2 1016
#define IDC_TITLE3 1017
#define IDC_TITLE4 1018
#define IDC_TITLE5 1019
#define IDC_TITLE6 1020
#define IDC_TITLE7 1021
#define IDC_MANUAL 1024
#define IDC_ART_FRAME 1025

// About box.
#define IDC_NOTICE 1023

// System menu command of the About entry.
#define IDM_ABOUT 0x0010
