// The tests' hands type what they are given: every window test and every
// walk relies on a field showing exactly the text typed, key by key, also
// for characters that Qt Test has no key for.

#include "demo_window.h"
#include "support/ui.h"

#include <gtest/gtest.h>

namespace {

TEST(Typing, AFieldShowsExactlyWhatWasTyped) {
    const char* texts[] = {
        "-21.2", "5,5", "abc",
        // Latin-1 letters and signs.
        "\u00e9", "\u00fc", "\u00df", "\u00b0", "\u00c5", "\u00ff", "\u00b5", "\u00bd", "-5\u00b0", "20 \u00b0C",
        "1\u00a0000", "Stra\u00dfe \u00e0 c\u00f4t\u00e9",
        // Beyond Latin-1: the minus sign, a full-width digit, the ring above.
        "\u221210", "\uff15", "23 \u02daC",
    };
    for (const char* utf8 : texts) {
        const QString text = QString::fromUtf8(utf8);
        SCOPED_TRACE(utf8);
        Demo& w = fw::getWindow<Demo>();
        w.events.clear();
        ui::type(w.entry(), text);
        EXPECT_EQ(w.entry().Text(), text);
        // One edit per character, each showing the text typed so far.
        std::vector<QString> edits;
        for (qsizetype n = 1; n <= text.size(); ++n) edits.push_back("entry:" + text.left(n));
        EXPECT_EQ(w.events, edits);
        ui::closeAllWindows();
    }
}

}  // namespace
