// The widgets of the input pages "Texte", "Mauer", "Schichten" (its page
// "GOK, GW"), "Lasten", "Nachweise" and "Ausgabeumf.", built once at
// start-up into the pages of the input tab box. Identifiers go into
// CallbackWidgetIds (widgets with callbacks), WidgetIds (pages, panels,
// labels, displays) and PageWidgetIds (content panels); the input routines
// fill the widgets from the task and read them back.
#pragma once

// Builds every form of those pages; the input tab frame must exist.
void buildInputForms();

// The parts, in the order buildInputForms calls them.
void buildTextsPage();
void buildWallPages();
void buildGroundWaterPage();
void buildLoadPages();
void buildChecksPages();
void buildOutputPages();
