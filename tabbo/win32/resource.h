// The resource and control identifiers of Tabbo, shared by tabbo.rc and the
// code.
#ifndef TABBO_WIN32_RESOURCE_H_
#define TABBO_WIN32_RESOURCE_H_

#define IDD_TABBO_ABOUT 100
#define IDS_ABOUT_ITEM 101
#define IDD_TABBO_MENU 102
#define IDI_TABBO 128

// Controls of the menu dialog; IDC_STATIC for those the code never addresses.
#define IDC_STATIC (-1)
#define IDC_SETTINGS_PATH 1000
#define IDC_END_LAUNCHED 1001
#define IDC_END_CANCELED 1002
#define IDC_MENU_TABS 1003

// The nine picture buttons, positions 1 to 9: 102 to 110.
#define IDC_FIRST_MENU_BUTTON 102

// The system-menu command of the About item.
#define IDM_ABOUT 0x0010

#endif  // TABBO_WIN32_RESOURCE_H_
