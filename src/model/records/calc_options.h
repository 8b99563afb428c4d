// The calculation switches and the numeric parameters of the calculation.
// A choice word holds kYes (1) or kNo (2). The corners of the centre grid
// are coordinates: model/records/task_coordinates.cpp lists them, from
// which the wall check's frame (wall/wall_frame.h) and the tests move them.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kYes = 1;
constexpr int kNo = 2;

struct CalcOptionsRecord {
  int designSituation;       // bearing design situation 1..3
  int reservedSwitch;        // stored and defaulted, read by no calculation
  int slopeLoadCase;         // 1..3, load case of a slope method with loadCaseList
  int consequenceClass;      // 1..3 ("CC 1".."CC 3"), slope consequenceClass
  int slopeDesignSituation;  // 1..3
  int calculationType;       // always 7 (not stored)
  int variableLoadsOn;       // choice word: the variant with the variable loads is calculated
  int showCalculation;       // 1 while the drawings of a calculation step are drawn (not stored)
  // The twenty words below are stored one per file record in this order;
  // calcOptionsWord(n) reaches the n-th of them.
  int groundwaterOn;          // 1
  int earthPressureStandard;  // 2: 1 "ON B 4434", 2 "DIN 4085"
  int lineLoadsOn;            // 3
  int surfaceLoadsOn;         // 4
  int switch5;                // 5
  int bearingMethod;          // 6: 1..9
  int centreDefinition;       // 7: slip-circle centres, 1 "Rechteckraster", 2 "automat. Suche"
  int wallLoadsOn;            // 8
  int windLoadsOn;            // 9
  int switch10;               // 10
  int bearingCheckOn;         // 11
  int slidingCheckOn;         // 12
  int overturningCheckOn;     // 13
  int slopeCheckOn;           // 14
  int settlementCheckOn;      // 15
  int switch16;               // 16
  int switch17;               // 17
  int switch18;               // 18
  int switch19;               // 19
  int earthResistance;        // 20: 1 "keiner", 2 "passiver Erddr.", 3 "Erdruhedruck"
};

constexpr int kCalcOptionsWords = 20;

// Values of CalcOptions.centreDefinition.
constexpr int kSlipCentresGrid = 1;
constexpr int kSlipCentresSearch = 2;

struct CalcParametersRecord {
  float earthPressureStripWidth;  // "Streifenbreite für Erddruckberechnung", m
  float failurePlaneFactor;       // "Beiwert für Gleitflächenwinkel"
  float activeShare;              // "Prozentanteil des aktiven Erddruckes", %
  float atRestShare;              // "Prozentanteil des Erdruhedruckes", %
  float horizontalSliceWidth;     // "horizontale Streifenbreite", m
  float earthResistanceFactor;    // "Beiwert für Erdwiderstand"
  float passiveReductionFactor;   // reduction of the passive earth resistance
  int verticalEarthResistanceOn;  // choice word
  int slopeMethod;                // 1..4
  int minimumEarthPressureOn;     // choice word
  Arr<float, 1, 4> gridCornerX;   // corners of the slip-circle centre grid, m (1 lower left, 3 upper right)
  Arr<float, 1, 4> gridCornerY;
  float centreSpacing;            // "Abstand der Kreismittelpunkte zueinander", m
  float verticalSliceWidth;       // "vertikale Streifenbreite", m
  int gridDivisionsX;             // "Unterteilung horizontal"
  int gridDivisionsY;             // "Unterteilung vertikal"
  int endWedges;                  // 1 "keine Keile", 2 "passiver Keil", 3 "aktiver Keil", 4 "beide Keile"
  // Run value (not stored): the earth-resistance factor in force, set from
  // earthResistanceFactor at the start of every calculation and lowered by
  // the mobilisation check of the wall check.
  float earthResistanceFactorRun;
  // Run value (not stored): the factor that the earth resistance on a face
  // applies; every caller of computeEarthResistance sets it first.
  float resistanceFactorInEffect;
};

extern CalcOptionsRecord CalcOptions;
extern CalcParametersRecord CalcParameters;

// The n-th (1..20) of the twenty consecutive stored words of CalcOptions,
// groundwaterOn to earthResistance.
int& calcOptionsWord(int n);
