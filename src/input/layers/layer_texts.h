// Records of the text database that the boxes of the layer commands
// ("Schicht einfügen", "Schicht löschen") show; the words stand in
// data/texts/hsktexte.txt.
#pragma once

constexpr int kTextInputErrorCaption = 7301;     // "Eingabefehler"
constexpr int kTextInsertLayerFailed = 7341;     // caption of a refused insertion
constexpr int kTextDeleteLayerFailed = 7342;     // caption of a refused deletion
constexpr int kTextActionNotCarriedOut = 7343;   // a box without its catalogue message
constexpr int kTextClickAnElementFirst = 7344;   // two lines, an empty one between them
constexpr int kTextElementOfALayer = 7345;
constexpr int kTextAllLayersInUse = 7346;
constexpr int kTextNoLayerThere = 7347;
