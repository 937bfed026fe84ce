#include <cmath>

#include "equations/cubic.h"
#include "equations/globals.h"
#include "near.h"

namespace {

using equations_test::kNaN;
using equations_test::Near;
using Globals::CubicRoots;

struct CubicCase {
  double a, b, c;
  CubicRoots expected;  // real parts, then imaginary parts
};

void ExpectRoots(const CubicCase& row) {
  const CubicRoots got = Globals::CubicEquation(row.a, row.b, row.c);
  for (std::size_t part = 0; part < 2; ++part) {
    for (std::size_t j = 0; j < 3; ++j) {
      EXPECT_TRUE(Near(got[part][j], row.expected[part][j]))
          << (part == 0 ? "real" : "imaginary") << " part of root " << j << " of (" << row.a
          << ", " << row.b << ", " << row.c << ")";
    }
  }
}

TEST(CubicEquation, EachBranchGivesItsRootsInOrder) {
  const CubicCase cases[] = {
      // p > 0: one real root.
      {0, 2, 5,
       {{{-1.3282688556686084, 0.6641344278343042, 0.6641344278343042},
         {0, -1.8229710954111136, 1.8229710954111136}}}},
      // p < 0, t < -1 and t > 1: one real root.
      {0, -1, 5,
       {{{-1.9041608591349204, 0.9520804295674602, 0.9520804295674602},
         {0, 1.3112480440771221, -1.3112480440771221}}}},
      {0, -1, -5,
       {{{1.9041608591349204, -0.9520804295674602, -0.9520804295674602},
         {0, -1.3112480440771221, 1.3112480440771221}}}},
      // p < 0, |t| <= 1: three real roots, t exactly -1 and 1 included.
      {0, -1, 0.1, {{{0.1010312578810099, -1.046680531804602, 0.9456492739235914}, {0, 0, 0}}}},
      {0, -3, 2, {{{1.0000000000000002, -2, 1.0000000000000002}, {0, 0, 0}}}},
      {0, -3, -2, {{{-1.0000000000000009, -0.9999999999999996, 2}, {0, 0, 0}}}},
      // The shift back by a / 3.
      {-2, -5, 6, {{{0.9999999999999976, -1.9999999999999996, 3.0}, {0, 0, 0}}}},
      {1, -4, 2, {{{0.7320508075688774, -2.7320508075688776, 1.0000000000000002}, {0, 0, 0}}}},
      // The cubic of the Zuvovo (1993) depression at W = 10.
      {-79.35368043087972, 3195.6912028725314, -17953.321364452426,
       {{{6.613568243743991, 36.37005609356786, 36.37005609356786},
         {0, -37.30735217910865, 37.30735217910865}}}},
  };
  for (const CubicCase& row : cases) ExpectRoots(row);
}

TEST(CubicEquation, DegenerateCubicsGiveTheirTrueRoots) {
  const double r2 = std::sqrt(2.0);
  const double c3 = std::sqrt(3.0) / 2;
  const CubicCase cases[] = {
      // q = 0: y (y^2 + p) = 0.
      {0, 2, 0, {{{0, 0, 0}, {0, -r2, r2}}}},
      {0, -2, 0, {{{0, -r2, r2}, {0, 0, 0}}}},
      // q = 0 after the shift: (x - 1)(x^2 - 2x - 1), roots 1, 1 -+ sqrt(2).
      {-3, 1, 1, {{{1, 1 - r2, 1 + r2}, {0, 0, 0}}}},
      // p = 0: y^3 = -q, real cube root and its two companions.
      {0, 0, -8, {{{2, -1, -1}, {0, -2 * c3, 2 * c3}}}},
      {0, 0, 8, {{{-2, 1, 1}, {0, -2 * c3, 2 * c3}}}},
      // (x - 1)^3: a triple root.
      {-3, 3, -1, {{{1, 1, 1}, {0, 0, 0}}}},
      {0, 0, 0, {{{0, 0, 0}, {0, 0, 0}}}},
      // Not-a-number coefficients have no roots to give.
      {kNaN, 1, 1, {{{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}}}},
      {0, 1, kNaN, {{{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}}}},
  };
  for (const CubicCase& row : cases) ExpectRoots(row);
}

TEST(CubicEquation, DegenerateRootsSolveTheCubic) {
  // Roots read off the closed forms above: check them against the cubic itself.
  for (const auto& [a, b, c] : {std::array{-3.0, 1.0, 1.0}, std::array{0.0, 0.0, -8.0},
                                std::array{1.5, 0.75, 0.125 - 27.0}}) {
    const CubicRoots roots = Globals::CubicEquation(a, b, c);
    for (std::size_t j = 0; j < 3; ++j) {
      const double re = roots[0][j], im = roots[1][j];
      // Real and imaginary parts of x^3 + a x^2 + b x + c at x = re + i im.
      const double real = re * re * re - 3 * re * im * im + a * (re * re - im * im) + b * re + c;
      const double imag = 3 * re * re * im - im * im * im + a * 2 * re * im + b * im;
      EXPECT_NEAR(real, 0, 1e-12) << "root " << j;
      EXPECT_NEAR(imag, 0, 1e-12) << "root " << j;
    }
  }
}

TEST(CubicEquation, SubnormalCoefficientsGiveTheTrueRoots) {
  const double c3 = std::sqrt(3.0) / 2;
  const double tiny = 0x1p-1074;  // the smallest subnormal
  const CubicCase negligible_p[] = {
      // p so small beside q that it moves no root: y^3 = -q.
      {0, tiny, -8, {{{2, -1, -1}, {0, -2 * c3, 2 * c3}}}},
      {0, -tiny, 8, {{{-2, 1, 1}, {0, -2 * c3, 2 * c3}}}},
      {0, 1e-310, 1, {{{-1, 0.5, 0.5}, {0, -c3, c3}}}},
  };
  for (const CubicCase& row : negligible_p) ExpectRoots(row);

  // Roots near 2^-350: the constant term is subnormal. The roots are those of
  // the same cubic at roots near 1, scaled.
  const double r = 0x1p-350;
  const CubicCase tiny_roots[] = {
      // (x - r)^3
      {-3 * r, 3 * r * r, -r * r * r, {{{r, r, r}, {0, 0, 0}}}},
      // (x - r)(x + 2r)(x - 3r), as (-2, -5, 6) above
      {-2 * r, -5 * r * r, 6 * r * r * r,
       {{{0.9999999999999976 * r, -1.9999999999999996 * r, 3.0 * r}, {0, 0, 0}}}},
  };
  for (const CubicCase& row : tiny_roots) {
    ASSERT_EQ(std::fpclassify(row.c), FP_SUBNORMAL);
    ExpectRoots(row);
  }
}

TEST(PickRoot, TheOneRealRootOrTheLargestOrZero) {
  using Globals::detail::PickRoot;
  EXPECT_EQ(PickRoot({{{6.613568243743991, 36.37, 36.37}, {0, -37.3, 37.3}}}), 6.613568243743991);
  EXPECT_EQ(PickRoot({{{0.1, -1.05, 0.95}, {0, 0, 0}}}), 0.95);
  EXPECT_EQ(PickRoot({{{-3, -2, -1}, {0, 0, 0}}}), -1);
  // Two real roots, the complex one counting as 0.
  EXPECT_EQ(PickRoot({{{-3, 5, -1}, {0, 1, 0}}}), 0.0);
  EXPECT_EQ(PickRoot({{{1, 2, 3}, {1, -1, 1}}}), 0.0);
  EXPECT_EQ(PickRoot({{{4, 2, 3}, {0, -1, 1}}}), 4);
}

}  // namespace
