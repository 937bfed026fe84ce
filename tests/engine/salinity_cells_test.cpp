// The result cells of the two-salt salinity windows, from outcomes written
// out by hand: which labels show numbers, which " - " and which nothing.

#include "engine/cell_print.h"
#include "engine/h2o_nacl_cacl2/salinity.h"
#include "engine/h2o_nacl_kcl/salinity.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::Cell;
using Pair = std::array<Cell, 2>;

// A " - " pair marks a result that a failed step left without a value, while an empty pair marks a
// step that never ran, so the two must stay distinct cells.
const Cell kNone = Cell::Fixed(" - ");
const Pair kNonePair{kNone, kNone};
const Pair kEmptyPair{Cell::Empty(), Cell::Empty()};

TEST(NaClKClSalinityCells, ResultsWithTheirSolidRatios) {
    engine::h2o_nacl_kcl::Outcome outcome;
    outcome.cotectic = engine::h2o_nacl_kcl::Pair{20.5, 5.25};
    outcome.final = engine::h2o_nacl_kcl::Final{{18, 4}, {6.1, 1.2}, {3.9, 0.7}, {0.25, 0.75}};
    outcome.message = engine::h2o_nacl_kcl::Message::CotecticOutOfRange;
    const engine::h2o_nacl_kcl::ResultCells cells = engine::h2o_nacl_kcl::Cells(outcome);
    // A message is set, yet every row the outcome holds still shows its numbers:
    // CotecticOutOfRange does not blank the results.
    EXPECT_EQ(cells.cotectic, (Pair{Cell::Number(20.5), Cell::Number(5.25)}));
    EXPECT_EQ(cells.mass, (Pair{Cell::Number(18), Cell::Number(4)}));
    EXPECT_EQ(cells.amount, (Pair{Cell::Number(6.1), Cell::Number(1.2)}));
    EXPECT_EQ(cells.molality, (Pair{Cell::Number(3.9), Cell::Number(0.7)}));
    // The solid ratios carry an empty suffix and a label before the number, the same
    // suffix-then-prefix order used for "m = " in the grid tests.
    EXPECT_EQ(cells.solid, (Pair{Cell::Number(0.25, "", "w(NaCl) = "), Cell::Number(0.75, "", "w(KCl) = ")}));
}

TEST(NaClKClSalinityCells, AnErrorLeavesDashesAndNoCotecticStepNothing) {
    engine::h2o_nacl_kcl::Outcome outcome;
    outcome.message = engine::h2o_nacl_kcl::Message::NoSolidsChosen;
    // With no cotectic value set, its row stays empty, while each final row shows dashes because
    // the final step failed.
    engine::h2o_nacl_kcl::ResultCells cells = engine::h2o_nacl_kcl::Cells(outcome);
    EXPECT_EQ(cells.cotectic, kEmptyPair);
    for (const Pair& row : {cells.mass, cells.amount, cells.molality, cells.solid}) EXPECT_EQ(row, kNonePair);

    // The cotectic step ran before the final one failed.
    outcome.cotectic = engine::h2o_nacl_kcl::Pair{20.5, 5.25};
    outcome.message = engine::h2o_nacl_kcl::Message::NoSolution;
    // The cells object is reused: setting the cotectic before recomputing shows that only that row
    // changes to numbers, while the final rows keep their dashes.
    cells = engine::h2o_nacl_kcl::Cells(outcome);
    EXPECT_EQ(cells.cotectic, (Pair{Cell::Number(20.5), Cell::Number(5.25)}));
    EXPECT_EQ(cells.mass, kNonePair);
}

TEST(NaClCaCl2SalinityCells, ResultsDashesAndNoAssemblage) {
    engine::h2o_nacl_cacl2::SalinityOutcome outcome;
    outcome.cotectic = engine::h2o_nacl_cacl2::Salts{12, 9.5};
    outcome.final = engine::h2o_nacl_cacl2::FinalBrine{{10, 8}, {3.5, 1.5}, {2.2, 0.9}};
    engine::h2o_nacl_cacl2::ResultCells cells = engine::h2o_nacl_cacl2::Cells(outcome);
    EXPECT_EQ(cells.cotectic, (Pair{Cell::Number(12), Cell::Number(9.5)}));
    EXPECT_EQ(cells.mass, (Pair{Cell::Number(10), Cell::Number(8)}));
    EXPECT_EQ(cells.amount, (Pair{Cell::Number(3.5), Cell::Number(1.5)}));
    EXPECT_EQ(cells.molality, (Pair{Cell::Number(2.2), Cell::Number(0.9)}));

    // A failed search: " - " wherever there is no value.
    outcome = {};
    // Unlike the NaCl-KCl window, an unset cotectic here shows dashes under NoSolution rather than
    // staying empty.
    outcome.message = engine::h2o_nacl_cacl2::Message::NoSolution;
    cells = engine::h2o_nacl_cacl2::Cells(outcome);
    for (const Pair& row : {cells.cotectic, cells.mass, cells.amount, cells.molality}) EXPECT_EQ(row, kNonePair);

    // No assemblage chosen: no cotectic to speak of.
    outcome.message = engine::h2o_nacl_cacl2::Message::NoAssemblage;
    // Same default outcome, different message: only the message decides whether the cotectic row
    // is empty or dashed.
    cells = engine::h2o_nacl_cacl2::Cells(outcome);
    EXPECT_EQ(cells.cotectic, kEmptyPair);
    for (const Pair& row : {cells.mass, cells.amount, cells.molality}) EXPECT_EQ(row, kNonePair);
}

}  // namespace
