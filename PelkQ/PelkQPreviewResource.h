#pragma once

// Resources of the laterally loaded pile's preview: the dialog and its four pages.
#define IDD_PELKQ_PREVIEW3D         4507
#define IDD_PELKQ_PREVIEW2D         4508
#define IDD_PELKQ_PREVIEW           4509
#define IDD_PELKQ_PREVIEWRESU       4512
#define IDD_PELKQ_PREVIEWRTF        4513

#define IDC_PELKQ_RICHTEXT          19003
#define IDC_PELKQ_EDIT_OUTPUT       19004
#define IDC_PELKQ_PRINT_OUTPUT      19005
#define IDC_PELKQ_RESULT_GRAPH      19020
#define IDC_PELKQ_PAGE_PLACEHOLDER  19081
#define IDC_PELKQ_GRAPH3D           19082
#define IDC_PELKQ_PREVIEW_TAB       19098
#define IDC_PELKQ_GRAPH2D           19099
