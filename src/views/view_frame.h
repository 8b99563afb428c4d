// The frame every model view shares: the world window derived from the
// model's points, the margins for the axis numbers, the axes with the caption
// or the scale "M 1:", and the heading on the text grid.
#pragma once

// View codes of computeViewExtents.
constexpr int kExtentsGround = 1;    // the groundwater and layer views
constexpr int kExtentsSystem = 2;    // the system and ground-loads views (half the height free above)
constexpr int kExtentsSlopeAuto = 3; // the slip-circle view of the automatic search
constexpr int kExtentsChecks = 11;   // the calculation page (with the slip-circle centre grid)
constexpr int kExtentsWall = 12;     // the wall and wall-loads views (centred)

// Caption record under the axes of the input views.
constexpr int kViewCaptionRecord = 712;

// The world window of a view: the box of the outline points and (except for
// code 12, the wall alone) of every point of the layer boundaries (code 11 also the grid of slip-circle centres
// when the slope check and the grid definition are on), raised above by
// code / 4 of its height for codes 2 to 9, widened to 2 m where it has no
// width or height, given the frame's shape with 1/10 margins, centred in x for
// code 12 and kept at the right edge otherwise. The sixth argument is not used.
void computeViewExtents(const int& code, float& xmin, float& xmax, float& ymin, float& ymax, const int& unused);

// Margin divisor of the views: 16 when the frame takes more than 3/4 of the
// device's width or height, else 8 (a device size of 0 counts as small).
int viewMarginDivisor();

// Axes and caption in the current world window. Tick sizes are a fiftieth of
// the width and a fortieth of the height; the vertical axis stops a sixth of
// the height short of the top. The caption, at (xmin + dx/2, ymin + dy), is
// "M 1:" with the scale for a report figure at a set scale, else the text
// record.
void drawViewFrame(const int& captionRecord, const int& colour);

// Orders ymin and ymax, lowers xmin by 1/d of the width and ymin by 2/d of the
// height (d from viewMarginDivisor), sets that as the world window (the
// widened values are written back) and draws as drawViewFrame.
void drawViewFrameFitted(float& xmin, float& xmax, float& ymin, float& ymax, const int& captionRecord,
                         const int& colour);

// An input view's frame, in the three parts the views call in turn:
// the main frame made current, the extents of the code with the margins of
// viewMarginDivisor, set as the world window;
void frameViewWindow(const int& code);
// the axes with ticks of width / tickDivX and height / tickDivY in colour
// slot 3 (the vertical axis ending 1/topDivisor of the height below the top)
// and the caption record 712 at (xmin + dx/2, ymin + dy);
void drawViewAxesAndCaption(const float& tickDivX, const float& tickDivY, const float& topDivisor);
// the heading record at the text-grid cell (10, row), large, in colour slot 2.
void drawViewHeading(const int& record, const int& row);

// Drawing colour of slot k (1..10) of ProgramControl.
int viewColour(int k);
