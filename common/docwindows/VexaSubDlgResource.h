/*
 * Defines the numeric resource ids of the editor page: its dialog template, page button and editor
 * control, two toolbars, an accelerator table, and the command ids shared by the toolbars,
 * accelerators and pop-up menus.
 */
#pragma once
// Resource ids of the document editor: editor page with its toolbars, menus and accelerators.

// Page template and its controls.
#define IDD_VEXA_SUBDLG             11623
// Control ids only have to be distinct among the controls of one dialog template.
#define IDC_VEXA_PAGEBUTTON         1000
#define IDC_VEXA_EDITOR             4677
// IDB_ names a bitmap resource, separate from the control id of the page button.
#define IDB_VEXA_PAGEBUTTON         102

// Toolbars and accelerators.
#define IDR_VEXA_TOOLBAR1           11506
#define IDR_VEXA_TOOLBAR2           11508
#define IDR_VEXA_ACCEL              11511

// Commands of the toolbars, accelerators and pop-up menus; their tool tips are the strings of
// the same ids.
#define ID_VEXA_BOLD                11503
#define ID_VEXA_ITALIC              11504
#define ID_VEXA_UNDERLINE           11505
#define ID_VEXA_ALIGN_LEFT          11506
#define ID_VEXA_ALIGN_CENTER        11507
#define ID_VEXA_ALIGN_RIGHT         11509
#define ID_VEXA_STYLE_COMBO         11522
#define ID_VEXA_HEIGHT_COMBO        11524
#define ID_VEXA_FORMULA             11525
#define ID_VEXA_SUBSCRIPT           11526
#define ID_VEXA_SUPERSCRIPT         11527
#define ID_VEXA_ALIGN_JUSTIFY       11528
#define ID_VEXA_CUT                 11529
#define ID_VEXA_LINESPACING         11530
#define ID_VEXA_NUMBERING           11531
#define ID_VEXA_BULLETS             11532
#define ID_VEXA_INDENT              11533
#define ID_VEXA_OUTDENT             11534
#define ID_VEXA_COPY                11535
#define ID_VEXA_PASTE               11536
#define ID_VEXA_UNDO                11537
#define ID_VEXA_REDO                11538
#define ID_VEXA_SEARCH              11539
#define ID_VEXA_REPLACE             11540
#define ID_VEXA_TABLE_NEW           11541
#define ID_VEXA_TABLE_CHANGE        11542
#define ID_VEXA_CALCULATE           11544
#define ID_VEXA_FORMULA_OVERVIEW    11545
#define ID_VEXA_ZOOM_COMBO          11546
#define ID_VEXA_VALUE_IMPORT        11547
#define ID_VEXA_PAGEBREAK           40001
#define ID_VEXA_SCRIPT              40003
#define ID_VEXA_SETTINGS            40011
#define ID_VEXA_HOST_PAGE           40032
#define ID_VEXA_HELP                40033
#define ID_VEXA_FORMULA_TOGGLE      40034
#define ID_VEXA_FIND_NEXT           40035
// Styles 0 and 5 sit at 40036 and 40041, and styles 6 and 9 at 40045 and 40048, with three other
// commands in between. If the unnamed styles are consecutive, style n is 40036 + n for 0 to 5 and
// 40039 + n for 6 to 9.
#define ID_VEXA_STYLE_0             40036
#define ID_VEXA_STYLE_5             40041
#define ID_VEXA_REPLACE_NEXT        40042
#define ID_VEXA_DATABASE            40043
#define ID_VEXA_OPEN_OUTPUT         40044
#define ID_VEXA_STYLE_6             40045
#define ID_VEXA_STYLE_9             40048
#define ID_VEXA_SYMBOLFONT          40049
#define ID_VEXA_INSERT_MENU         40050
#define ID_VEXA_SYMBOLS             40051
#define IDS_VEXA_CALC_CAPTION       40051   // caption of the calculation's progress window
#define ID_VEXA_SAVE_RELOAD         40052
