#pragma once

// The heading over the Davezarodev rows of both H2O-CaCl2 windows: the paper
// that published the equations they compare against.
inline constexpr const char* kDavezarodevHeading =
    "comparison Davezarodev M, Varnow TE (2009)\rChemical Geology, v.265, 335-344:";
