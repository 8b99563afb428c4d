// The earth resistance in front of the foundation in a wall-check pass, and
// its arrow in the run's drawing. The force itself comes from
// computeEarthResistance (passive earth pressure or earth pressure at rest
// after DIN 4085, see earth_resistance.h), multiplied by the run's
// earth-resistance factor. Units: forces kN/m, coordinates m, angles radians.
#pragma once

// Nothing when the earth-resistance choice is 1 ("keiner"). Otherwise the
// earth resistance on the face below the front corner of the foundation (the
// run outline point runLastFoundation) with the run's factor: the current
// result set gets the force (H only when positive, V only with the vertical
// earth-resistance choice), its point and the diagram; a face that is not
// valid gives the set no resistance.
void computeFrontEarthResistance();

// The arrow of the front resistance on the foundation's front face: a shaft
// of one eighth of the world window's width, horizontal or, with the
// vertical earth-resistance choice, falling by the base friction angle
// towards its tail. Nothing for a face that is not valid or a zero force.
void drawEarthResistanceArrow();
