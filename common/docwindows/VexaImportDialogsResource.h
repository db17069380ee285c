#pragma once
// Resource ids of the document editor: database import and document import.

// Database import "Datenbank Import".
#define IDD_VEXA_MATDLG             11512
#define IDC_VEXAMAT_TREE            11561
#define IDC_VEXAMAT_GRID            11562
#define IDC_VEXAMAT_TREE_GROUP      27450
#define IDC_VEXAMAT_GRID_GROUP      27451
#define IDC_VEXAMAT_HINT            27452

// Document import: the preview below the system's file list.
#define IDC_VEXAIMPORTDOC_PREVIEW   4677
