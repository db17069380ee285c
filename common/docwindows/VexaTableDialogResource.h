/*
 * Resource ids of the table dialog: its template and the controls for the width, width mode, row
 * and column counts, the graph, and saving or loading a template.
 */
#pragma once
// Resource ids of the document editor: the table dialog.
#define IDD_VEXAGRIDDLG                 11503
#define IDC_VEXAGRID_WIDTHTEXT          1016
#define IDC_VEXAGRID_NEWWIDTH           1017
#define IDC_VEXAGRID_WIDTHMODE          1018
#define IDC_VEXAGRID_CHANGEWIDTH        1019
#define IDC_VEXAGRID_CHANGEROWSCOLS     1021
#define IDC_VEXAGRID_HELP               1022
#define IDC_VEXAGRID_GRAPH              11522
#define IDC_VEXAGRID_COLUMNS            11549
#define IDC_VEXAGRID_ROWS               11550
#define IDC_VEXAGRID_SAVETEMPLATE       11555
#define IDC_VEXAGRID_LOADTEMPLATE       11556
