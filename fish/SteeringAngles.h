// The angle arithmetic of the fish: degrees and radians, and what steering
// between fish and the pursuit of food share: slopes of lines seen from one
// side and the angle between two such lines, in degrees.
#pragma once

#include <cmath>

constexpr double kRadToDeg = 57.29578226691561; // degrees per radian

// Radians per degree, in double and as the float the swim arithmetic uses.
constexpr double kDegToRad = 0.017453292519943295;
constexpr float kDegToRadFloat = 0.017453292f;
// Radians per degree for the swim boxes, with pi taken as the float 3.1415925.
constexpr double kBoxDegToRad = double{3.1415925f} / 180;
static_assert(kBoxDegToRad == 0.017453291681077746);

// The slope num / den; a vertical line (|den| <= 0.0001) counts as num * 10000.
inline double Slope(double num, double den) {
    return std::fabs(den) <= 0.0001 ? num * 10000 : num / den;
}

// The angle in degrees, 0..90, between two lines given by their slopes.
inline double CrossingAngle(double s1, double s2) {
    const double d = 1 + s1 * s2;
    if (std::fabs(d) <= 0.0001)
        return std::atan(std::fabs(s2 - s1) * 10000) * kRadToDeg; // nearly perpendicular
    return std::atan(std::fabs((s2 - s1) / d)) * kRadToDeg;
}
