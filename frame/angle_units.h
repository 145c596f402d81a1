// The tools' conversions between degrees and radians. Each tool has always
// taken pi to its own number of digits, and every angle it writes depends on
// that value, so the constants differ on purpose and are named by the pi
// they come from:
//   Short: pi as 3.14159265 (Kessra, Lumo)
//   Long:  pi as 3.1415926535 (Fendra)
//   Exact: pi as a double holds it (the DXF exchange of the preview)
// Use the constant of the tool's own pi; a "better" pi changes its results.
#ifndef FRAME_ANGLE_UNITS_H_
#define FRAME_ANGLE_UNITS_H_

// pi and 2 pi as 3.14159265 and 6.2831853.
inline constexpr double kPiShort = 3.14159265;
inline constexpr double kTwoPiShort = 6.2831853;
// The decimal 0.0174532925 (3.14159265 / 180 cut to ten digits).
inline constexpr double kRadiansPerDegreeShort = 0.0174532925;
// 180 / 3.14159265.
inline constexpr double kDegreesPerRadianShort = 57.29577957855229;

// 3.1415926535 / 180.
inline constexpr double kRadiansPerDegreeLong = 0.017453292519444445;
// 3.1415926535 / 360: the radians of half a degree.
inline constexpr double kRadiansPerHalfDegreeLong = 0.008726646259722222;

// 180 / pi and pi / 180 with pi to the full precision of a double: for
// angles that other programs read back (DXF drawings) and for what the
// preview draws, where the tools' own pi has no say.
inline constexpr double kDegreesPerRadianExact = 57.295779513082323;
inline constexpr double kRadiansPerDegreeExact = 3.14159265358979323846 / 180.0;

#endif  // FRAME_ANGLE_UNITS_H_
