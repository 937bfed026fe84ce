// What every window of the program must do, run over the registry of window
// classes: a window joins these tests by its line in the registry.

#include "app/window_registry.h"
#include "calculators/fresh_windows.h"
#include "equations/globals.h"
#include "support/ui.h"
#include "support/walk.h"
#include "toolkit/convert.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

namespace {

class EveryWindow : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Globals::ResetModuleVariables(); }
    void TearDown() override {
        ui::closeAllWindows();
        Globals::ResetModuleVariables();
    }
    const registry::Entry& entry() const { return *registry::Find(GetParam()); }
    // A window still without controls is one whose turn to be built has not come.
    static bool built(const fw::Window& w) { return !w.WindowLayout().controls.empty(); }
};

std::vector<const char*> classNames() {
    std::vector<const char*> names;
    for (const registry::Entry& e : registry::Windows()) names.push_back(e.className);
    return names;
}

TEST(WindowRegistry, NamesEachClassOnce) {
    const std::vector<const char*> names = classNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_STRNE(names[i], names[j]);
    }
    EXPECT_EQ(names.size(), 24u);  // start, references, ten calculators, twelve figure and data windows
}

TEST_P(EveryWindow, OpensOnceAtItsFixedSize) {
    fw::Window& w = entry().open();
    EXPECT_EQ(w.objectName(), entry().className);
    if (built(w)) {
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(entry().title));
    }
    EXPECT_TRUE(w.isVisible());
    const fw::Layout& layout = w.WindowLayout();
    EXPECT_EQ(w.centralWidget()->size(), QSize(layout.width, layout.height));
    QApplication::processEvents();
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(&entry().open(), &w);
    EXPECT_EQ(fw::Window::Open(entry().className), &w);
    // Typing at once goes into the first text field, where a window has one.
    const bool takesText = std::any_of(layout.controls.begin(), layout.controls.end(),
                                       [](const fw::Control& row) { return row.kind == fw::Kind::TextField; });
    if (takesText) {
        EXPECT_NE(dynamic_cast<fw::TextField*>(w.focusWidget()), nullptr);
    }
}

TEST_P(EveryWindow, EveryAccessorResolves) {
    const fw::Window& w = entry().open();
    for (const fw::Accessor& accessor : entry().accessors()) {
        SCOPED_TRACE(accessor.name);
        if (!accessor.isSet) {
            EXPECT_TRUE(accessor.resolves(w, -1));
            continue;
        }
        int members = 0;
        for (const fw::Control& row : w.WindowLayout().controls) {
            if (std::strcmp(row.name, accessor.name) != 0) continue;
            ++members;
            EXPECT_TRUE(accessor.resolves(w, row.index)) << row.index;
        }
        EXPECT_GT(members, 0);
    }
}

// Every control as its layout row makes it.
void expectAsBuilt(const fw::Window& w) {
    for (const fw::Control& row : w.WindowLayout().controls) {
        SCOPED_TRACE(row.name);
        QWidget* widget = w.find(row.name, row.index);
        ASSERT_NE(widget, nullptr);
        if (auto* label = dynamic_cast<fw::Label*>(widget)) {
            EXPECT_EQ(label->Text(), row.caption);
        }
        if (auto* field = dynamic_cast<fw::TextField*>(widget)) {
            EXPECT_EQ(field->Text(), row.caption);
        }
        if (auto* radio = dynamic_cast<fw::RadioButton*>(widget)) {
            EXPECT_EQ(radio->Value(), row.value);
        }
        if (auto* box = dynamic_cast<fw::CheckBox*>(widget)) {
            EXPECT_EQ(box->Value(), row.value);
        }
    }
}

TEST_P(EveryWindow, AReopenedWindowStartsAfresh) {
    fw::Window* first = &entry().open();
    expectAsBuilt(*first);
    ui::RandomWalk(*first, 1, 60);
    first->close();
    EXPECT_EQ(fw::Window::Open(entry().className), nullptr);
    fw::Window& again = entry().open();
    EXPECT_TRUE(again.isVisible());
    expectAsBuilt(again);
}

TEST_P(EveryWindow, IsReachedTheWayTheRegistrySays) {
    int opened = 0;
    for (const registry::Way& way : entry().ways) {
        SCOPED_TRACE(way.opener);
        ui::closeAllWindows();
        const registry::Entry* opener = registry::Find(way.opener);
        ASSERT_NE(opener, nullptr);
        fw::Window& from = opener->open();
        if (!built(from)) continue;  // its button comes with it
        for (const char* radio : way.radios) ui::click(from.control<fw::RadioButton>(radio));
        ASSERT_EQ(fw::Window::Open(entry().className), nullptr);
        ui::click(from.control<fw::PushButton>(way.button));
        fw::Window* reached = fw::Window::Open(entry().className);
        ASSERT_NE(reached, nullptr) << way.button;
        EXPECT_TRUE(reached->isVisible());
        ++opened;
    }
    // Every window but the one start-up opens is reached some way.
    if (std::strcmp(entry().className, "StartWindow") != 0) {
        EXPECT_GT(opened, 0);
    }
}

// A number from the environment, or the default.
unsigned fromEnvironment(const char* name, unsigned byDefault) {
    const char* value = std::getenv(name);
    if (!value || !*value) return byDefault;
    return unsigned(std::strtoul(value, nullptr, 10));
}

// What a window's labels may show that is none of its layout's texts.
QString faultInLabels(const fw::Window& w) {
    static std::map<const fw::Layout*, QSet<QString>> layoutTexts;
    const fw::Layout& layout = w.WindowLayout();
    QSet<QString>& fixed = layoutTexts[&layout];
    if (fixed.isEmpty()) {
        for (const fw::Control& row : layout.controls) fixed.insert(row.caption);
    }
    for (const fw::Control& row : layout.controls) {
        auto* label = dynamic_cast<fw::Label*>(w.find(row.name, row.index));
        if (!label) continue;
        const QString text = label->Text();
        if (fixed.contains(text)) continue;
        const QString fault = ui::FaultInShownText(text);
        if (!fault.isEmpty()) {
            return w.objectName() + QLatin1Char('.') + QLatin1String(row.name) + QStringLiteral(": \"") +
                   text.left(80) + QStringLiteral("\": ") + fault;
        }
    }
    return QString();
}

// A press of "calculate" in a salinity window whose entries hold no number
// shows no result. A result is a label that shows one computed number where
// its layout has another text. The button keeps the focus that its press
// took until the next step in its window.
QString resultWithoutEntries(const fw::Window& w) {
    QWidget* calculate = w.find("calculate");
    if (!w.objectName().startsWith(QLatin1String("Sal")) || !calculate || w.focusWidget() != calculate) {
        return QString();
    }
    const fw::Layout& layout = w.WindowLayout();
    for (const fw::Control& row : layout.controls) {
        auto* field = dynamic_cast<fw::TextField*>(w.find(row.name, row.index));
        if (field && fw::Number(field->Text())) return QString();
    }
    QSet<QString> fixed;
    for (const fw::Control& row : layout.controls) fixed.insert(row.caption);
    for (const fw::Control& row : layout.controls) {
        auto* label = dynamic_cast<fw::Label*>(w.find(row.name, row.index));
        ui::NumberSlot slot;
        if (label && !fixed.contains(label->Text()) && ui::AsNumberSlot(label->Text(), slot)) {
            return w.objectName() + QLatin1Char('.') + QLatin1String(row.name) + QStringLiteral(" shows \"") +
                   label->Text() + QStringLiteral("\" with no number entered");
        }
    }
    return QString();
}

// Whatever a user types or clicks, in any order, in this window and in the
// windows it opens, opening and closing windows as he goes, no window
// crashes or hangs, and every label of every open window shows its layout's
// text or what a window may show: the empty text, a placeholder, an error
// text or numbers written as the windows write numbers, "calculate"
// without a number entered shows no result, and a calculation gives what
// its entries give in a fresh window. NINQ_SOAK_STEPS sets
// a longer walk for a soak run, NINQ_SOAK_SEED another walk.
TEST_P(EveryWindow, AnyInputLeavesSoundTexts) {
    ui::Moves moves;
    for (const registry::Entry& other : registry::Windows()) {
        for (const registry::Way& way : other.ways) {
            if (std::strcmp(way.opener, entry().className) == 0) moves.opens.push_back({way.radios, way.button});
        }
    }
    moves.reopen = entry().open;
    fresh_windows::Check fresh;
    moves.calculated = std::ref(fresh);
    const unsigned seed = unsigned(std::hash<std::string>()(entry().className)) + fromEnvironment("NINQ_SOAK_SEED", 0);
    const int steps = int(fromEnvironment("NINQ_SOAK_STEPS", 2000));
    int step = 0, held = 0;
    bool failed = false;  // the first fault tells, the walk goes on to find crashes
    ui::RandomWalk(entry().open(), seed, steps, [&] {
        ++step;
        for (const fw::Window* w : ui::OpenWindows()) {
            ++held;
            QString fault = failed ? QString() : faultInLabels(*w);
            if (fault.isEmpty() && !failed) fault = resultWithoutEntries(*w);
            failed = failed || !fault.isEmpty();
            EXPECT_TRUE(fault.isEmpty()) << "after step " << step << ": " << fault.toStdString();
        }
    }, moves);
    EXPECT_EQ(fresh.differing, 0) << "of " << fresh.compared << " calculations";
    // A walk of 2000 steps from a temperature window compares 80 to 185 of
    // its calculations; fewer than one in fifty steps means the comparison
    // stopped running. (Other windows reach a temperature window seldom or
    // never.)
    if (fresh_windows::CheckOf(QString::fromLatin1(entry().className))) {
        EXPECT_GE(fresh.compared, steps / 50);
    }
    // The labels of about one window a step, more where the walk opened
    // others (1927 to 24864 windows in 2000 steps): fewer than one in two
    // steps means the check stopped running.
    EXPECT_GE(held, steps / 2);
    // Whatever the walk opened is a window of the registry.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* other = dynamic_cast<fw::Window*>(top)) {
            EXPECT_NE(registry::Find(other->objectName().toLatin1().constData()), nullptr)
                << other->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryWindow, ::testing::ValuesIn(classNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(ShownText, NumbersAsTheWindowsWriteThem) {
    for (const char* sound : {"", "-", " ---- ", " error", "NaN", "INF", "-INF", "23.3", "-21.26 ˚C", "0",
                              "1.5e-05", "-1.234567e+07 ˚C", "0.0001234567", "w = 3.310552 %", "158.56",
                              "9999999.99", "(Reva et al., 1988)", "0 to -21.2 ˚C", "+0.1 to 801 ˚C",
                              "m = 0.003026676 mol/kgH2O", "comparison Davezarodev M (2009)\rv.265, 335-344:",
                              "Hydrohalite (-51.75 to -19.0 ˚C)*"}) {
        EXPECT_EQ(ui::FaultInShownText(QString::fromUtf8(sound)), QString()) << sound;
    }
    for (const char* faulty : {"-0", "-0 ˚C", "nan", "-nan", "inf", "-inf", "Infinity", "w = 0.50 %", "007",
                               "3.3105522122", "-273.1500000001", "-0 to 5 ˚C", "12345678", "1e+7", "12.5e+07",
                               "1000000000000000000000 ˚C"}) {
        EXPECT_NE(ui::FaultInShownText(QString::fromUtf8(faulty)), QString()) << faulty;
    }
}

}  // namespace
