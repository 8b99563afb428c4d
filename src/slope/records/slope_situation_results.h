// Slope-stability results of design situation 2 (the wall joints as points
// of slip circles) that outlive one grid pass. Centre and radius in m, the
// two moment sums divided by the radius in kN/m, the safety dimensionless.
#pragma once

struct SlopeSituationResultsRecord {
  // Least safety factor of situation 2 over both passes and its circle.
  float wallCircleEta;
  float wallCircleCentreX;
  float wallCircleCentreY;
  float wallCircleRadius;
  float wallCircleResistingForce;
  float wallCircleDrivingForce;
  int wallCircleEndCode;
  int wallCircleNotConverged;  // 1 = the iteration of that circle did not converge
  // Outline point through which a situation-2 circle passes.
  float jointPointX;
  float jointPointY;
  int circleFound;  // 1 once this grid pass has written a circle record
};

extern SlopeSituationResultsRecord SlopeSituationResults;
