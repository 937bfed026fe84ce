/*
 * Tests the References window: its title, size and shared menu bar, the fonts and places of its
 * headings, the exact text of the first list and the form of the second, that citations cannot be
 * selected and are plain text, and that both lists fit their labels. listA holds the expected
 * first list, one citation per element. getWindow returns the one open instance, and TearDown
 * closes every window after each test.
 */
#include "app/menubar1.h"
#include "app/references.h"
#include "support/ui.h"

#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

class ReferencesTest : public ::testing::Test {
protected:
    void TearDown() override { ui::closeAllWindows(); }
};

// The publications behind the equations, one empty line after each.
const char* const listA[] = {
    "Reva DL, Didodiv SM, Zuvovo RJ (1988) Freezing point depression of NaCl-KCl-H2O solutions. Economic "
    "Geology, v.83, 197-202.",
    "Didodiv SM, Reva DL, Zuvovo RJ (1988) Synthetic fluid inclusions V: Solubility relations in the system "
    "NaCl-KCl-H2O under vapor-saturated conditions. Geochimica et Cosmochimica Acta, v.52, 989-1005.",
    "Zuvovo RJ, Didodiv SM, Reva DL (1989) SALTY: a FORTRAN program to calculate compositions of fluid "
    "inclusions in the system NaCl-KCl-H2O. Computer & Geosciences, v.15, 19-41.",
    "Razud CS, Zuvovo RJ, Zuzerude JM (1990) The system NaCl-CaCl2-H2O: 1. The ice liquidus at 1 atm total "
    "pressure. Geochimica et Cosmochimica Acta, v.54, 603-610.",
    "Zuvovo RJ (1993) Revised equation and table for determining the freezing point depression of H2O-NaCl "
    "solutions. Geochimica et Cosmochimica Acta, v.57, 683-684.",
    "Zadide-VodIrode M, Zuvovo RJ, Didaz J (2011) Numerical model to determine the composition of "
    "H2O-NaCl-CaCl2 fluid inclusions based on microthermometric and microanalytical data. Geochimica et "
    "Cosmochimica Acta, v.75, 21-40.",
};

TEST_F(ReferencesTest, IsAFixedWindowTitledStart) {
    References& w = fw::getWindow<References>();
    EXPECT_EQ(w.objectName(), "References");
    EXPECT_EQ(w.windowTitle(), "Start");
    EXPECT_EQ(w.centralWidget()->size(), QSize(540, 675));
    // A second getWindow returns the same object while the window is open.
    EXPECT_EQ(&fw::getWindow<References>(), &w);

    // The application's one menu bar.
    const QList<QAction*> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&File");
    // The Edit menu holds the shared action pointer itself, not a copy.
    EXPECT_TRUE(menus[1]->menu()->actions().contains(MenuBar1::get().Item("EditCopy")));
}

TEST_F(ReferencesTest, HeadingsStandAboveTheirLists) {
    References& w = fw::getWindow<References>();
    EXPECT_EQ(w.StaticText4().Text(), "References");
    EXPECT_EQ(w.Label1().Text(), "Comparison References");
    // pixelSize is checked, so the fonts are expected to be set in pixels.
    EXPECT_EQ(w.StaticText4().font().pixelSize(), 16);
    EXPECT_EQ(w.StaticText5().font().pixelSize(), 12);
    EXPECT_EQ(w.StaticText4().geometry(), QRect(20, 20, 190, 25));
    EXPECT_EQ(w.StaticText5().geometry(), QRect(20, 53, 500, 365));
    EXPECT_EQ(w.Label1().geometry(), QRect(20, 425, 190, 25));
    EXPECT_EQ(w.Label2().geometry(), QRect(20, 460, 500, 200));
}

TEST_F(ReferencesTest, ListAEndsWithAnEmptyLine) {
    References& w = fw::getWindow<References>();
    QString expected;
    // Every entry, the last included, is followed by "\r\r", so the expected list ends with an
    // empty line.
    for (const char* entry : listA) expected += QString::fromUtf8(entry) + "\r\r";
    EXPECT_EQ(w.StaticText5().Text(), expected);
    EXPECT_TRUE(w.StaticText5().wordWrap());
}

TEST_F(ReferencesTest, ListBHasNothingAfterItsLastEntry) {
    References& w = fw::getWindow<References>();
    // Exactly four parts means no trailing "\r\r", since a trailing separator would produce an
    // empty fifth part.
    const QStringList entries = w.Label2().Text().split("\r\r");
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], "Ruviza RW, Darero MA, Deviv DL (1978) Freezing point Depression of aqueous sodium "
                          "chloride solutions. Economic Geology, vol. 73, 284-285.");
    EXPECT_TRUE(entries[1].startsWith("Davezarodev M, Varnow TE (2009) "));
    EXPECT_TRUE(entries[2].startsWith("Varnow TE (2012) "));
    EXPECT_TRUE(entries[3].startsWith("Varnow TE, Davezarodev M (2012) "));
    for (const QString& entry : entries) {
        // No lone '\r' inside an entry, so the entries are separated only by the pair.
        EXPECT_FALSE(entry.contains('\r')) << entry.toStdString();
        EXPECT_TRUE(entry.endsWith('.')) << entry.toStdString();
    }
}

TEST_F(ReferencesTest, CitationsCannotBeSelected) {
    References& w = fw::getWindow<References>();
    for (fw::Label* label : {&w.StaticText4(), &w.StaticText5(), &w.Label2(), &w.Label1()}) {
        EXPECT_FALSE(label->textInteractionFlags() & Qt::TextSelectableByMouse) << label->objectName().toStdString();
        // Plain text, so the citations are shown as they are and never read as rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

TEST_F(ReferencesTest, ListsFitTheirLabels) {
    References& w = fw::getWindow<References>();
    for (fw::Label* label : {&w.StaticText5(), &w.Label2()}) {
        // heightForWidth at the current width gives the height the word-wrapped text needs; if it
        // exceeds the label's height, the last lines are cut off.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->objectName().toStdString();
    }
}

}  // namespace
