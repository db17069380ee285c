#pragma once

// Resources of a pile module's preview: the dialog, its four pages and their controls. Each
// module has its own templates of these ids (its own sizes), made from the same controls.
#define IDD_PILE_PREVIEW3D          4507
#define IDD_PILE_PREVIEW2D          4508
#define IDD_PILE_PREVIEW            4509
#define IDD_PILE_PREVIEWRESU        4512
#define IDD_PILE_PREVIEWRTF         4513

#define IDC_PILE_PREVIEW_RICHTEXT       19003
#define IDC_PILE_PREVIEW_EDIT           19004
#define IDC_PILE_PREVIEW_PRINT          19005
#define IDC_PILE_PREVIEW_RESULT_GRAPH   19020
#define IDC_PILE_PREVIEW_PLACEHOLDER    19081
#define IDC_PILE_PREVIEW_GRAPH3D        19082
#define IDC_PILE_PREVIEW_TAB            19098
#define IDC_PILE_PREVIEW_GRAPH2D        19099
