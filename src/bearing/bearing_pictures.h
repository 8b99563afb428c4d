// What the bearing-capacity check draws in the frame of the calculation page:
// the situation it solves (layers, groundwater, the wall, the loads, the
// resultant on the base) and the failure body in its three parts: the wedge
// under the base, the log-spiral fan and the wedge that comes up in front. The soil layers, the groundwater
// line and the load strips come from the model views through the hooks of
// wall/view_hooks.h.
#pragma once

struct BearingCaseRecord;

// The whole picture of the current case (mode 0 at every call): window 6,
// fitted extents with wider left and lower margins (kept in BearingWork as the
// picture's left and lower bounds), axes, captions, layers, groundwater, the
// sketch, the load strips and the substitute ground line.
void drawBearingSystemPicture(const int& mode);

// Ground line, wall outline filled in the structure colour, and the arrow of
// the current load resultant with its label H/V (mode 0, arrow selector 3;
// the spare colour is not used). Writes the ground level above base end 1.
void drawBearingSystemSketch(const int& mode, const int& arrowSelector, const int& loadColour,
                             const int& spareColour, const int& structureColour, const int& groundColour);

// The fields of a stored case record that a picture of the case draws, into
// BearingWork: the design resultant as the current load, the base ends, the
// effective width, the failure body with its ground line and the mean
// surcharge depth.
void loadCaseIntoWork(const BearingCaseRecord& r);

// The surcharge beside the base: the band of BearingWork's mean surcharge
// depth over the line from the exit point P to base end A, with 30 vertical
// strokes (apart at least minStep, m) left of A.
void drawSurchargeBand(int colour, float minStep);

void drawActiveWedge(const int& groundLineColour, const int& wedgeColour);
void drawLogSpiralZone(const int& colour);
void drawPassiveWedge(const int& colour);

// Extents of the soil model and the groundwater line, the top raised by
// code / 6 of the height, fitted to the selected window's shape (growing to
// the left and upwards).
void computeBearingPictureExtents(const int& code, float& xmin, float& xmax, float& ymin, float& ymax);
