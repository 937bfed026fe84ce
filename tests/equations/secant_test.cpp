#include <cmath>
#include <vector>

#include "equations/secant.h"
#include "near.h"

namespace {

using equations_test::kNaN;
using Globals::detail::CotecticRatioGuard;
using Globals::detail::DampedSecant;
using Globals::detail::LineParameterGuard;
using Globals::detail::PositiveGuard;

// A residual that remembers where it was evaluated.
template <class F>
struct Traced {
  F f;
  std::vector<double>* points;
  double operator()(double x) const {
    points->push_back(x);
    return f(x);
  }
};
template <class F>
Traced(F, std::vector<double>*) -> Traced<F>;

TEST(DampedSecant, ConvergesOnASmoothRootFromEitherSide) {
  for (const double root : {2.5, 373.3, 800.3, 1000.2}) {
    for (const double from : {-1.0, 1.0}) {
      const auto result = DampedSecant(
          [&](double x) { return (x - root) * (1 + 0.01 * x); }, root + from + 0.7, root + from - 0.7,
          PositiveGuard{});
      EXPECT_TRUE(result.found) << root;
      EXPECT_NEAR(result.root, root, 1e-9 * root);
    }
  }
}

TEST(DampedSecant, TheSmallerStartResidualIsTheCurrentPointAndTheSecondOnATie) {
  std::vector<double> points;
  // |f(4)| > |f(2)|: the first step is taken from 2, half the secant step.
  DampedSecant(Traced{[](double x) { return x - 1; }, &points}, 2, 4, PositiveGuard{});
  ASSERT_GE(points.size(), 3u);
  EXPECT_EQ(points[2], 1.5);

  // A tie: the equal-residual branch steps on from the second start point.
  points.clear();
  DampedSecant(Traced{[](double x) { return std::abs(x - 10); }, &points}, 12, 8, PositiveGuard{});
  ASSERT_GE(points.size(), 3u);
  EXPECT_EQ(points[2], 6);
}

TEST(DampedSecant, AResidualThatNeverChangesHasNoRoot) {
  // The halving steps settle at 370.15 without the residual moving.
  std::vector<double> points;
  const auto result =
      DampedSecant(Traced{[](double) { return -10.0; }, &points}, 374.15, 372.15, PositiveGuard{});
  EXPECT_FALSE(result.found);
  EXPECT_NEAR(points.back(), 370.15, 1e-9);
}

TEST(DampedSecant, AGuardThatPinsThePointAtAnEdgeFindsNoRoot) {
  // The root lies beyond 1; the guard keeps halving the way to 1.
  std::vector<double> points;
  const auto result =
      DampedSecant(Traced{[](double x) { return 2 - x; }, &points}, 0.6, 0.5, CotecticRatioGuard{});
  EXPECT_FALSE(result.found);
  for (double x : points) EXPECT_LE(x, 1);
}

TEST(DampedSecant, AnInfiniteResidualHasNoRoot) {
  const auto result = DampedSecant([](double) { return -INFINITY; }, 374.15, 372.15, PositiveGuard{});
  EXPECT_FALSE(result.found);
}

TEST(DampedSecant, AResidualZeroEverywhereGivesNotANumber) {
  std::vector<double> points;
  const auto result =
      DampedSecant(Traced{[](double) { return 0.0; }, &points}, 1.05, 0.95, PositiveGuard{});
  EXPECT_TRUE(result.found);
  EXPECT_TRUE(std::isnan(result.root));
  EXPECT_EQ(points.size(), 3u);
}

TEST(DampedSecant, ANotANumberResidualRunsEveryPassAndFails) {
  std::vector<double> points;
  const auto result =
      DampedSecant(Traced{[](double) { return kNaN; }, &points}, 1.05, 0.95, PositiveGuard{});
  EXPECT_FALSE(result.found);
  EXPECT_EQ(points.size(), 103u);
}

TEST(DampedSecant, ARunawayStepFailsAtOnce) {
  // Nearly equal residuals far apart: the first step is about 2e305.
  std::vector<double> points;
  const auto result = DampedSecant(
      Traced{[](double x) { return x == 0 ? 1.0 : 1.0 - 0x1p-52; }, &points}, 0, 1e290,
      PositiveGuard{});
  EXPECT_FALSE(result.found);
  EXPECT_EQ(points.size(), 3u);
}

TEST(DampedSecant, AnExactlyZeroResidualEndsTheSearchAtOnce) {
  // From 4 (residual 2) the first half secant step lands on 3, where the
  // residual is exactly 0 though the step is far from small.
  std::vector<double> points;
  const auto result = DampedSecant(
      Traced{[](double x) { return x < 3.2 ? 0.0 : x - 2; }, &points}, 6, 4, PositiveGuard{});
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.root, 3);
  EXPECT_EQ(points.size(), 3u);
}

struct GuardCase {
  double b, dx, expected;
};

TEST(Guards, KeepTheSoughtQuantityInItsRange) {
  // b is the point after the step dx; the previous point is b - dx.
  const GuardCase positive[] = {{0.5, -1, 0.5}, {0, -1, 0.5}, {-1, -3, 1}, {kNaN, 1, kNaN}};
  for (const auto& c : positive) {
    EXPECT_TRUE(equations_test::Near(PositiveGuard{}(c.b, c.dx), c.expected)) << c.b;
  }
  const GuardCase cotectic[] = {{0.5, 0.1, 0.5}, {0, -0.2, 0.1}, {1, 0.2, 0.9}, {1.5, 0.7, 0.9}};
  for (const auto& c : cotectic) {
    EXPECT_TRUE(equations_test::Near(CotecticRatioGuard{}(c.b, c.dx), c.expected)) << c.b;
  }
  // The line reaches both of its ends.
  const GuardCase line[] = {{0, -0.2, 0}, {1, 0.2, 1}, {-0.2, -0.6, 0.2}, {1.5, 0.7, 0.9}};
  for (const auto& c : line) {
    EXPECT_TRUE(equations_test::Near(LineParameterGuard{}(c.b, c.dx), c.expected)) << c.b;
  }
}

}  // namespace
