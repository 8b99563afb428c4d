// The input listing: the report's chapter with the task's input data, and the
// optional graphics pages. writeInputListing opens the report streams, writes
// the head and the chapter; inside a calculation run (mode 2) the results
// report continues in the streams it leaves open.
//
// Every routine reads the task records (TaskTexts, WallModel, WallElements,
// ElementCatalogue, SoilLayers, WaterLines, LoadTables, CalcOptions,
// CalcParameters, PartialFactors) and the report switches of OutputOptions
// (OutputOptions.reportSwitch, named in output_options.h); each body line is
// built in InstallFolders.reportLine at fixed columns (report/listing_line.h)
// and goes through the primitives of report_writer.h. Lengths in m, cm, kN.
#pragma once

// Modes of writeInputListing.
constexpr int kListingOnly = 1;        // from the menu: the listing alone, streams closed at the end
constexpr int kListingInRun = 2;       // inside a calculation run: streams stay open for the results
constexpr int kListingWithMessages = 3;  // after a check or phase failed, "Test der Eingabedaten":
                                         // recorded warnings and errors first, streams closed

// The program's version text; the report head shows its characters 9 to 15
// when the program-information dialog's entry does not hold one.
constexpr const char* kProgramVersionText = "Version 8.26.08, 5.11.2026";

// Opens the report streams (the report next to the task, never the task
// itself; the viewer copy of this instance), resets the contents tree of the
// viewer (viewerText, viewerTree; 0 for none), writes the report head and,
// when one of the input-data switches prints, the input chapter; with
// kSwitchInputSummary the graphics pages. Modes 1 and 3 close both streams
// with "}". In every mode the viewer copy is loaded into viewerText with its
// anchors.
// Sets SoilLayers.layerName[0] to "GOK" (the wall height it lists for wall
// types 1 and 2, outline point 1 over the reference point, is its own), and
// once the streams are open MessageLog.resultsWritten to 1 in
// mode 2 and to 0 in modes 1 and 3 (the file holds no results any more).
// Errors: a report file or viewer copy that cannot be opened gives the box
// "Fehler beim Öffnen der Datei" and the program state kStateError; nothing is
// written. A head template that cannot be read: box "Dateifehler", state
// kStateError, the streams are closed without a listing.
void writeInputListing(const int& mode, const int& viewerText, const int& viewerTree);

// Section "Wanddaten" (kSwitchWallData, figure kSwitchWallFigure): wall type,
// height (wall types 1 and 2: derived from the outline first), inclination
// sections of wall type 2, the catalogue element or the element-row table
// when the rows differ from it, the foundation and friction values.
void writeWallDataSection();
// Section "Systemskizze" with the system figure (kSwitchGeometryFigure);
// nothing otherwise.
void writeSystemPictureSection();

// True when the figures of the wall and the system can be drawn from the
// task: the input check refused no value as outside its physical range
// (messages 5570 to 5584: a row width of -3.4e38 gives an outline of
// non-numbers), and every outline point is a number. A refused task's
// listing then shows its tables without figures. Reads MessageLog and
// GroundPoints.
bool listingFiguresDrawable();
// The graphics pages (chapter "Zusammenfassung Angaben"): a page break when
// listingWritten is 1, the general text, the wall and system figure pages and
// the parameter summary.
void writeGraphicsPages(const int& listingWritten);
void writeWallFigurePage();
void writeSystemFigurePage();

// The tables of the input chapter; each writes nothing unless its output
// switch is 1.
// The point lists of the ground line and the layer boundaries, three lists
// side by side.
void writeLayerBoundaryTable(const int& layerSwitch);
// The seven soil parameters of every layer.
void writeSoilLayerTable(const int& layerSwitch);
// The groundwater line (when groundwaterOn is 1 as well).
void writeGroundwaterLineTable(const int& groundwaterOn, const int& waterSwitch);
// Line loads and surface loads on the ground line, each when its list is on.
void writeLineAndSurfaceLoadTables(const int& lineLoadsOn, const int& surfaceLoadsOn, const int& loadSwitch);
// Point loads and trapezoidal (wind) loads on the wall, each when its list is on.
void writeWallAndTrapezoidLoadTables(const int& wallLoadsOn, const int& trapezoidLoadsOn, const int& wallForceSwitch);

// Section "Berechnungsparameter" (kSwitchCalculationParameters): earth
// pressure, the bearing and sliding input (writeBearingInputReport with the
// factors), the slope check with its factors and centre grid, the settlement
// strip and the variable loads, one value a line.
void writeCalculationParametersSection();
// The compact parameter page of the graphics pages: two values a line, no
// grid, no factors, no settlement.
void writeParameterSummaryPage();
