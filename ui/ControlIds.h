// Dialog, control, command and resource ids of the program's windows.
#pragma once

// Dialogs
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_MAIN = 102;

// Commands
constexpr int IDM_ABOUTBOX = 16;

// Main window controls
constexpr int IDC_SEARCH_TEXT = 1001;
constexpr int IDC_SCOPE_TITLE = 1002;
constexpr int IDC_SCOPE_TEXT = 1003;
constexpr int IDC_SCOPE_BOTH = 1004;
constexpr int IDC_RESULT_LIST = 1005;
constexpr int IDC_JOKE_VIEW = 1008;
constexpr int IDC_MODE_KEYWORD = 1009;
constexpr int IDC_MODE_CATEGORY = 1010;
constexpr int IDC_SCOPE_LABEL = 1011;
constexpr int IDC_SEARCH_LABEL = 1012;
constexpr int IDC_SEARCH_INFO = 1013;
constexpr int IDC_BASE_INFO = 1014;
constexpr int IDC_CATEGORY = 1015;
constexpr int IDC_JOKE_TITLE = 1016;
constexpr int IDC_PREFS = 1017;
constexpr int IDC_MAIL = 1018;
constexpr int IDC_CLIPBOARD = 1019;
constexpr int IDC_WEB = 1020;
constexpr int IDC_INFO = 1021;
constexpr int IDC_FAVOURITE = 1022;
constexpr int IDC_THEME_NAME = 1023;
constexpr int IDC_THEME_PREV = 1024;
constexpr int IDC_THEME_NEXT = 1025;
constexpr int IDC_MODE_FAVOURITES = 1026;

// Icons
constexpr int IDR_MAINFRAME = 128;
constexpr int IDI_MAIL = 130;
constexpr int IDI_PREFS = 131;
constexpr int IDI_WEB = 133;
constexpr int IDI_CLIPBOARD = 135;
constexpr int IDI_INFO = 136;
constexpr int IDI_ABOUT = 152;
constexpr int IDI_THEME_PREV = 154;
constexpr int IDI_THEME_NEXT = 155;
constexpr int IDI_FAVOURITE = 170;

// Strings
constexpr int IDS_ABOUTBOX = 101;

// About dialog controls
constexpr int IDOK = 1;
constexpr int IDC_SQLITE_CREDIT = 1022;
constexpr int IDC_BUTTON_CREDIT = 1023;
constexpr int IDC_SMTP_CREDIT = 1024;
constexpr int IDC_LINK_WEB = 1035;
constexpr int IDC_LINK_MAIL = 1036;

// Preferences dialog and its controls; the numbers repeat some of the main
// window's, which is harmless in a dialog of its own.
constexpr int IDD_PREFERENCES = 156;
constexpr int IDCANCEL = 2;
constexpr int IDC_EMAIL = 1025;
constexpr int IDC_SMTP_SERVER = 1026;
constexpr int IDC_CHOOSE_FONT = 1027;
constexpr int IDC_PSEUDO = 1028;
constexpr int IDC_FONT_SAMPLE = 1032;
constexpr int IDC_RESET_PREFS = 1033;
// The two start-up choices (check boxes under the reset button).
constexpr int IDC_DAILY_AT_START = 1045;
constexpr int IDC_LOGIN_NOTIFICATION = 1046;

// Mail dialog and its controls (IDOK sends, IDCANCEL cancels).
constexpr int IDD_MAIL = 157;
constexpr int IDC_MAIL_SMTP_SERVER = 1026;
constexpr int IDC_MAIL_SENDER = 1028;
constexpr int IDC_MAIL_SUBJECT = 1029;
constexpr int IDC_MAIL_RECIPIENT = 1030;
constexpr int IDC_MAIL_JOKE_TITLE = 1031;

// The Preferences dialog's button to the mail connection, and that dialog
// ("Réglages avancés du mail") with its controls.
constexpr int IDC_MAIL_ADVANCED = 1034;
constexpr int IDD_MAIL_ADVANCED = 158;
constexpr int IDC_SMTP_PORT = 1040;
constexpr int IDC_SMTP_SECURITY = 1041;
constexpr int IDC_SMTP_USER = 1042;
constexpr int IDC_SMTP_PASSWORD = 1043;
constexpr int IDC_KEYRING_STATUS = 1044;
