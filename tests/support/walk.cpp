#include "support/walk.h"

#include "support/ui.h"

#include <QAbstractButton>
#include <QRegularExpression>

#include <random>

namespace ui {

std::vector<QString> AnyTexts() {
    return {
        QString(), QStringLiteral(" "), QStringLiteral("-"), QStringLiteral(" - "), QStringLiteral("abc"),
        QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1e400"), QStringLiteral("-1e400"),
        QStringLiteral("1e-400"), QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("100"),
        QStringLiteral("99.99999999999999"), QStringLiteral("-273.15"), QStringLiteral("-273.16"),
        QStringLiteral("273.15"), QStringLiteral("-21,2"), QString::fromUtf8("\u221210"), QStringLiteral("23.2"),
        QStringLiteral("26.3"), QStringLiteral("75.492"), QStringLiteral("1.7976931348623157e308"),
        QStringLiteral("5e-324"), QString(10'000, QLatin1Char('9')), QString(10'000, QLatin1Char('x')),
        QStringLiteral("12abc"), QStringLiteral("-55.5"), QStringLiteral("800"), QStringLiteral("30.4"),
        QStringLiteral("-0.01"), QStringLiteral("0.0005"), QStringLiteral("5"), QStringLiteral("-5"),
        QStringLiteral("20.36"), QStringLiteral("5.56"), QStringLiteral("-1e4"), QStringLiteral("-60"),
    };
}

void RandomWalk(fw::Window& window, unsigned seed, int steps, const std::function<void()>& afterStep) {
    std::vector<fw::TextField*> fields;
    std::vector<QAbstractButton*> buttons;
    for (const fw::Control& row : window.WindowLayout().controls) {
        QWidget* widget = window.find(row.name, row.index);
        if (auto* field = dynamic_cast<fw::TextField*>(widget)) fields.push_back(field);
        else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) buttons.push_back(button);
    }
    if (fields.empty() && buttons.empty()) return;
    const std::vector<QString> corpus = AnyTexts();
    std::mt19937 random(seed);
    for (int step = 0; step < steps; ++step) {
        if (!fields.empty() && (buttons.empty() || random() % 2 == 0)) {
            fw::TextField& field = *fields[random() % fields.size()];
            const QString& text = corpus[random() % corpus.size()];
            if (text.size() < 30) type(field, text);
            else paste(field, text);
        } else {
            click(*buttons[random() % buttons.size()]);
        }
        if (afterStep) afterStep();
    }
}

namespace {

// A number as it stands in a text: not glued to a letter or digit before it
// ("H2O", "CaCl2"), with a minus sign where one leads it.
const QRegularExpression& numberToken() {
    static const QRegularExpression re(QStringLiteral(R"((?<![\w.])(-?)(\d+)(?:\.(\d+))?(?:e([+-])(\d+))?(?![\w.]))"));
    return re;
}

const QRegularExpression& notANumberWord() {
    static const QRegularExpression re(QStringLiteral(R"((?<!\w)[+-]?(nan|inf|infinity)(?!\w))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString faultInNumber(const QRegularExpressionMatch& m) {
    const QString whole = m.captured(0), integer = m.captured(2), fraction = m.captured(3);
    const bool hasExponent = m.capturedLength(4) > 0;
    if (integer.size() > 1 && integer.startsWith(QLatin1Char('0'))) return QStringLiteral("leading zero in ") + whole;
    if (fraction.endsWith(QLatin1Char('0'))) return QStringLiteral("trailing zero in ") + whole;
    QString digits = integer + fraction;
    while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    if (!m.captured(1).isEmpty() && digits.isEmpty()) return QStringLiteral("negative zero ") + whole;
    if (hasExponent) {
        if (integer.size() != 1 || digits.size() > 7) return QStringLiteral("not the default conversion: ") + whole;
        if (m.captured(5).size() < 2) return QStringLiteral("one-digit exponent in ") + whole;
        return QString();
    }
    // The default conversion writes seven significant digits, the patterns
    // two decimals of a value below 1e7.
    if (integer.size() > 7) return QStringLiteral("too many digits: ") + whole;
    if (digits.size() > 7 && fraction.size() > 2) return QStringLiteral("too many digits: ") + whole;
    return QString();
}

}  // namespace

QString FaultInShownText(const QString& text) {
    for (auto it = notANumberWord().globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured(0);
        if (word != QLatin1String("NaN") && word != QLatin1String("INF") && word != QLatin1String("-INF")) {
            return QStringLiteral("not-a-number or infinity written as ") + word;
        }
    }
    for (auto it = numberToken().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty() && QString(m.captured(2) + m.captured(3)).count(QLatin1Char('0')) ==
                                            m.capturedLength(2) + m.capturedLength(3)) {
            return QStringLiteral("negative zero ") + m.captured(0);
        }
    }
    // A computed number, alone or between its prefix and suffix, is written
    // as the windows write numbers; fixed texts (limits, notes) as they stand.
    NumberSlot slot;
    if (!AsNumberSlot(text, slot)) return QString();
    return faultInNumber(numberToken().match(text));
}

bool AsNumberSlot(const QString& text, NumberSlot& slot) {
    std::vector<QRegularExpressionMatch> numbers;
    for (auto it = numberToken().globalMatch(text); it.hasNext();) numbers.push_back(it.next());
    if (numbers.size() != 1) return false;
    const QRegularExpressionMatch& m = numbers.front();
    slot.prefix = text.left(m.capturedStart(0));
    slot.suffix = text.mid(m.capturedEnd(0));
    return (slot.prefix.isEmpty() || slot.prefix.endsWith(QLatin1String("= "))) &&
           (slot.suffix.isEmpty() || slot.suffix.startsWith(QLatin1Char(' ')));
}

}  // namespace ui
