#pragma once

// Resource ids of the drawing layer: two dialogs that hold the 2D graph control. They keep the
// numbers the system has always used for them (ids this folder invents lie in 23000-23999).

// Sketch dialog: four 2D sketches, the 3D sketch, a text, tabs and the grid spacing.
#define IDD_DRAWING_SKETCHES        500
#define IDC_SKETCHES_GRAPH1         11010
#define IDC_SKETCHES_GRAPH3D        11011
#define IDC_SKETCHES_GRAPH2         11012
#define IDC_SKETCHES_GRAPH3         11013
#define IDC_SKETCHES_TEXT           11014
#define IDC_SKETCHES_TAB            11015
#define IDC_SKETCHES_GRAPH4         11016
#define IDC_SKETCHES_RASTER         23000

// "Bewehrungsangaben": the reinforcement sketch.
#define IDD_DRAWING_REINFORCEMENT   563
#define IDC_REINFORCEMENT_GRAPH     11165
