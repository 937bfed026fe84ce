/*
 * Checks a fixed 510 by 490 window for the H2O - NaCl - CaCl2 system, showing a figure between a
 * citation above and a worked example below. The example is held to length and phrase rules and to
 * the order of its temperatures. The citation must reproduce, word for word, one paragraph of the
 * references window, which is also opened through fw::getWindow.
 */
#include "resources/pictures.h"
#include "app/references.h"
#include "figure_windows/details4.h"

#include "figure_checks.h"

namespace {

using Details4Test = StaticWindowTest;

// Created bottom first: the example, the citation above it, then the figure
// between them.
const ExpectedControl<Details4> controls[] = {
    ExpectedText<Details4>{&Details4::StaticText2, "StaticText2", {20, 370, 470, 110}, 11},
    ExpectedText<Details4>{&Details4::StaticText3, "StaticText3", {20, 20, 470, 44}, 12},
    ExpectedPicture<Details4>{&Details4::Canvas1, "Canvas1", {20, 65, 400, 289}, &Fig9x},
};

TEST_F(Details4Test, OpensOnceWithItsTitleSizeAndControls) {
    Details4& w = fw::getWindow<Details4>();
    EXPECT_EQ(&fw::getWindow<Details4>(), &w);
    expectFixedWindow(w, "Details4", "H2O - NaCl - CaCl2", QSize(510, 490));
    expectControls<Details4>(w, controls);
}

// The steps on heating, each at its temperature: the stable assemblage at the
// ternary eutectic, -52 ˚C, before ice melts at -42.2 ˚C.
TEST_F(Details4Test, ExampleFollowsTheInclusionOnHeating) {
    const QString example = fw::getWindow<Details4>().StaticText2().Text();
    // The text is one paragraph ending with a CR. After the CR is chopped, the paragraph may hold
    // 524 characters, one less than the 525 allowed for the whole text.
    expectWording(example, {525, {524}, true,
                            {"ice and hydrohalite nucleate at low temperatures", "brine and vapour",
                             "metastable extension of the ice-hydrohalite cotectic",
                             "At -52 ˚C, the system moves into a stable phase assemblage.",
                             "The final melting temperature of ice is -42.2 ˚C.", "between -15.4 and -13.4 ˚C",
                             "(= the peritectic phase change)"}});
    EXPECT_FALSE(example.contains(QString::fromUtf8("At 52 ˚C")));
    EXPECT_TRUE(example.endsWith(QString::fromUtf8("halite dissolves completely at 160 ˚C\r")));
    const QStringList steps = {"-52 ˚C", "-42.2 ˚C", "-15.4", "160 ˚C"};
    // indexOf finds first occurrences, so the first mention of each temperature must come after
    // the first mention of the one before it.
    for (qsizetype i = 1; i < steps.size(); ++i)
        EXPECT_LT(example.indexOf(steps[i - 1]), example.indexOf(steps[i])) << steps[i].toStdString();
}

// The citation is the paper's entry in the references window, after "After".
TEST_F(Details4Test, CitationIsTheReferenceEntry) {
    const QString citation = fw::getWindow<Details4>().StaticText3().Text();
    ASSERT_TRUE(citation.startsWith("After "));
    ASSERT_TRUE(citation.endsWith(".\r"));
    EXPECT_EQ(lines(citation).size(), 2);
    // mid(6) drops the six characters of "After " and chopped(1) drops the closing CR, which
    // leaves the entry with its final full stop.
    const QString entry = citation.mid(6).chopped(1);
    EXPECT_TRUE(entry.startsWith("Varnow TE, Davezarodev M (2012)"));
    // The references text is split at its blank lines, so the entry has to equal a whole
    // paragraph, not just a part of one.
    const QStringList references = paragraphs(fw::getWindow<References>().Label2().Text());
    EXPECT_TRUE(references.contains(entry)) << entry.toStdString();
}

TEST_F(Details4Test, NoLineIsCutOff) {
    const Details4& w = fw::getWindow<Details4>();
    expectTextFits(w.StaticText2());
    expectTextFits(w.StaticText3());
}

}  // namespace
