#pragma once
// A bound that a ternary salinity window's message names, typed back into
// the window: as shown it is a reading the window takes, one unit of its
// last shown digit beyond it is not.

#include "support/ui.h"
#include "support/window_test.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace named_bound {

// The bound a message names, as shown, and which side a reading keeps to.
struct Named {
    QString shown;
    bool maximum;
};

// None where the message names no bound.
inline std::optional<Named> Of(const QString& message) {
    static const QRegularExpression maximum(QString::fromUtf8(": maximum temperature = (\\S+) ˚C$"));
    static const QRegularExpression minimum(QString::fromUtf8(" temperature below the peritectic \\((\\S+) ˚C\\)$"));
    if (const QRegularExpressionMatch m = maximum.match(message); m.hasMatch()) return Named{m.captured(1), true};
    if (const QRegularExpressionMatch m = minimum.match(message); m.hasMatch()) return Named{m.captured(1), false};
    return std::nullopt;
}

// The shown value moved one unit of its last shown digit to the refused
// side, written with as many decimals: "31.40017" -> "31.40018", "0" -> "1"
// above, "-2.3" -> "-2.4" below.
inline QString Beyond(const Named& named) {
    const qsizetype point = named.shown.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(named.shown.size() - point - 1);
    const double unit = std::pow(10.0, -decimals);
    const double value = named.shown.toDouble();
    return QString::number(named.maximum ? value + unit : value - unit, 'f', decimals);
}

// One message that names a bound: the entries that bring it up, the entry
// that reads the solid the bound is about, the bound as the message shows
// it, and what the message line says once that text is typed there.
template <class Road>
struct Case {
    const char* what;
    Road road;
    std::array<const char*, 3> typed;  // nullptr: the entry as choosing the road left it
    int field;                          // 0, 1, 2: the entry typed back
    const char* shown;
    const char* taken;  // "": a result, without a message
};

// Each case on the window: the message names its bound as the case says;
// typed as shown, the message line says what the case says; one unit beyond,
// the first message again. `choose` picks the road on the window; the
// number of cases checked to the end is returned.
template <class W, class Road, class Choose>
int CheckEach(W& w, std::span<const Case<Road>> cases, Choose choose) {
    const std::array<fw::TextField*, 3> entries{&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
    const auto calculate = [&w] {
        ui::click(w.calculate());
        return w.Maximum().Text();
    };
    int checked = 0;
    for (const Case<Road>& c : cases) {
        SCOPED_TRACE(c.what);
        choose(w, c.road);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (c.typed[i]) ui::type(*entries[i], support::u8(c.typed[i]));
        }
        const QString refused = calculate();
        const std::optional<Named> named = Of(refused);
        if (!named) {
            ADD_FAILURE() << "names no bound: " << refused.toStdString();
            continue;
        }
        EXPECT_EQ(named->shown, support::u8(c.shown));
        fw::TextField& field = *entries[std::size_t(c.field)];
        ui::type(field, named->shown);
        EXPECT_EQ(calculate(), support::u8(c.taken)) << "typed " << named->shown.toStdString();
        const QString beyond = Beyond(*named);
        ui::type(field, beyond);
        EXPECT_EQ(calculate(), refused) << "typed " << beyond.toStdString();
        ++checked;
    }
    return checked;
}

}  // namespace named_bound
