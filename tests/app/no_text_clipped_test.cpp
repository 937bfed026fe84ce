// No text of any window is clipped at our fonts: every label, button and
// caption of every window of the registry is measured with the longest text
// it can show against its box. What a label can show is its layout's text,
// every text a random walk of typing and clicking made it show (fixed texts,
// citations, limits, errors), and, where it showed a computed number, the
// widest number the windows write there, with the label's prefix and suffix,
// in place of the numbers the walk's absurd entries gave. Blanks and line
// breaks at the end of a text show nothing and are not measured.

#include "app/window_registry.h"
#include "equations/globals.h"
#include "support/fits.h"
#include "support/ui.h"
#include "support/walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

// Seven significant digits with sign and exponent: the widest result of the
// default conversion for any value a sound entry gives. Two decimals reach no
// further, as they stop below 1e7.
const QString widestNumber = QStringLiteral("-1.234567e-05");

class NoTextClipped : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Globals::ResetModuleVariables(); }
    void TearDown() override {
        ui::closeAllWindows();
        Globals::ResetModuleVariables();
    }
};

std::vector<const char*> classNames() {
    std::vector<const char*> names;
    for (const registry::Entry& e : registry::Windows()) names.push_back(e.className);
    return names;
}

TEST_P(NoTextClipped, AtOurFonts) {
    const registry::Entry& entry = *registry::Find(GetParam());
    auto expectFits = [&](bool fits, const std::string& what) {
        if (!fits) ADD_FAILURE() << what;
    };
    fw::Window& w = entry.open();
    std::map<fw::Label*, std::set<QString>> seen;
    for (const fw::Control& row : w.WindowLayout().controls) {
        if (auto* label = dynamic_cast<fw::Label*>(w.find(row.name, row.index))) seen[label].insert(label->Text());
    }
    ui::RandomWalk(w, 2024, 1500, [&] {
        for (auto& [label, texts] : seen) texts.insert(label->Text());
    });
    // In a calculator the walk makes the labels show 22 to 536 texts besides
    // their layout's: fewer than 10 means the walk stopped showing them
    // anything to measure. (Windows without a text field show none.)
    const std::vector<fw::Control>& rows = w.WindowLayout().controls;
    if (std::any_of(rows.begin(), rows.end(), [](const fw::Control& row) { return row.kind == fw::Kind::TextField; })) {
        std::size_t walked = 0;
        for (const auto& [label, texts] : seen) walked += texts.size() - 1;
        EXPECT_GE(walked, 10u);
    }

    for (const fw::Control& row : w.WindowLayout().controls) {
        QWidget* widget = w.find(row.name, row.index);
        SCOPED_TRACE(row.name);
        if (auto* label = dynamic_cast<fw::Label*>(widget)) {
            std::set<QString> texts;
            for (const QString& text : seen[label]) {
                ui::NumberSlot slot;
                texts.insert(ui::AsNumberSlot(text, slot) && text != row.caption
                                 ? slot.prefix + widestNumber + slot.suffix
                                 : text);
            }
            for (const QString& text : texts) {
                const QSize needs = support::LabelNeeds(*label, text);
                expectFits(needs.isEmpty(), std::string(entry.className) + "." + row.name + " " +
                                                std::to_string(label->width()) + "x" + std::to_string(label->height()) +
                                                " needs " + std::to_string(needs.width()) + "x" +
                                                std::to_string(needs.height()) + " for \"" + text.toStdString() + "\"");
            }
        } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
            expectFits(support::CaptionFits(*button), std::string(entry.className) + "." + row.name + " " +
                                                          std::to_string(button->width()) + " for \"" +
                                                          button->text().toStdString() + "\"");
        } else if (auto* group = dynamic_cast<fw::GroupBox*>(widget)) {
            expectFits(support::CaptionFits(*group), std::string(entry.className) + "." + row.name + " " +
                                                         std::to_string(group->width()) + " for \"" +
                                                         group->title().toStdString() + "\"");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, NoTextClipped, ::testing::ValuesIn(classNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
