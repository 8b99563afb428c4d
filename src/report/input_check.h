// The plausibility check of a task's input before a calculation and when the
// user leaves an input page, with its repairs of the data.
#pragma once

// Page codes of checkInputData: which groups of tests raise their messages.
constexpr int kCheckWholeTask = 0;    // every group (before a calculation, "Test der Eingabedaten")
constexpr int kCheckWallPage = 1;     // element, wall, foundation and outline
constexpr int kCheckLayerPage = 2;    // ground line, soil layers, groundwater
constexpr int kCheckLoadPage = 3;     // loads on the ground line and on the wall
constexpr int kCheckCalcPage = 5;     // calculation parameters and checks
constexpr int kCheckOutputPage = 6;   // only the tests every page runs

// Checks the task records (ElementCatalogue entry of WallModel.selectedElement,
// WallModel, WallElements, GroundPoints, SoilLayers, WaterLines, LoadTables,
// CalcOptions, CalcParameters) and raises a numbered message for every
// failed test (report/input_check_messages.h): recorded while the output
// mode word is 2, shown in a box while it is 0. Errors set the state word of
// ProgramControl to 1, which keeps a calculation from starting; warnings set
// -1 unless an error came first. No test stops the check.
//
// After the tests of the pages every stored value is held to a physical
// range (messages 5570-5583, raised with the group of its page): a finite
// value far beyond any wall of precast elements, or a positive one too small
// to use (a base friction angle of 1e-45 degrees), is refused.
//
// The tests of a page group raise their messages only for page code 0 or
// that page; the tests of the layer crossing (boundaries lifted) raise and
// repair only for page code 0; the variable-load switch runs for every code.
// Every loop runs within the record capacities, also where a count is out of
// range. The check repairs the records it checks, for the calculation that
// follows; every caller keeps the records before and puts them back after
// it is done (model/input_rules/checked_task.h: a page turn, "Test der Eingabedaten"
// and a calculation change nothing the user typed). The repairs:
//  - WallElements.wallInclination takes the angle of the last inclination section;
//  - an exact 0 of the foundation unit weight or base friction angle becomes
//    0.001, of "Gam", "Gamb", "Es" 0.001 and of "Phi", "Dela", "Del0" 0.0001;
//  - equal x of neighbouring points of a boundary or of the groundwater line
//    are separated by 0.001 (the ground line's table follows boundary 0);
//  - boundaries lying above the one over them lift that one (page code 0),
//    with the layer tables, the x-position list and the layer view refreshed;
//  - the grid of circle centres gets its other two corners (2, 4) from the
//    two given ones (1, 3);
//  - CalcOptions.variableLoadsOn becomes 2 when no load is variable.
// With a page code above 0 and an error raised while messages are on, the
// page widget is brought to the front (the run passes 0 for it).
void checkInputData(const int& pageCode, const int& pageWidget);

// Puts the layer boundaries in order under the ground line, which itself is
// never moved: first every boundary 1..n is lowered onto the ground line where
// it lies above it (the soil above the ground does not exist; points are added
// at the ground's corners and where the lines cross, as room allows), then
// every point of boundary i (1 down to the layer count less 1) that lies below
// boundary i + 1 at its x is lifted onto that boundary, from the top down.
// SoilLayers boundaries 1..n only. Nothing happens when the ground line has no
// points.
void enforceLayerBoundaryOrder();

// Whether the task has a variable load: a row flagged variable in a switched-on
// table of line, surface or wall point loads (LoadTables, CalcOptions), or
// wind loads switched on with a row (wind counts as variable whatever its
// rows say).
bool taskHasVariableLoads();
