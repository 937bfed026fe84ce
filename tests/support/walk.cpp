#include "support/walk.h"

#include "support/ui.h"
#include "toolkit/convert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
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
        // Lone signs and parts of a number.
        QStringLiteral("+"), QStringLiteral("."), QStringLiteral("e"), QStringLiteral("E"), QStringLiteral("-."),
        QStringLiteral("+-"), QStringLiteral("--5"), QStringLiteral("1e"), QStringLiteral("1e+"),
        QStringLiteral(".5"), QStringLiteral("-.5"), QStringLiteral("5."), QStringLiteral("+5"),
        QStringLiteral("-0.0"), QStringLiteral("0e0"), QString::fromUtf8("\u2212"), QString::fromUtf8("\u22120"),
        // Spellings of numbers that are not finite, or too large or small.
        QStringLiteral("NaN"), QStringLiteral("-nan"), QStringLiteral("Inf"), QStringLiteral("-inf"),
        QStringLiteral("Infinity"), QStringLiteral("1e308"), QStringLiteral("-1e308"), QStringLiteral("1e-308"),
        QStringLiteral("1e39"), QStringLiteral("-1e39"), QStringLiteral("0x10"), QStringLiteral("1,000.5"),
        QStringLiteral("0,5"), QStringLiteral("1 000"), QStringLiteral(" 5 "), QString::fromUtf8("\uff15"),
        // Latin-1 letters and signs, which Qt Test has no key for, alone and
        // beside a number.
        QString::fromUtf8("\u00e9"), QString::fromUtf8("\u00fc"), QString::fromUtf8("\u00df"),
        QString::fromUtf8("\u00b0"), QString::fromUtf8("\u00c5"), QString::fromUtf8("-5\u00b0"),
        QString::fromUtf8("20 \u00b0C"), QString::fromUtf8("5\u00e9"), QString::fromUtf8("1\u00a0000"),
        QString::fromUtf8("\u00b5"), QString::fromUtf8("\u00bd"), QString::fromUtf8("\u00ff"),
        // Control characters, alone and within a number.
        QStringLiteral("\t"), QStringLiteral("\r"), QStringLiteral("\n5"), QStringLiteral("5\r\n"),
        QStringLiteral("\x01"), QStringLiteral("\x7f"), QStringLiteral("\x1b[2J"), QString(QChar(0)),
        QStringLiteral("1") + QChar(0) + QStringLiteral("2"),
        // Huge: the field takes it whole, at a cost to every step that pastes it.
        QString(100'000, QLatin1Char('7')),
    };
}

namespace {

struct Controls {
    fw::Window* window;
    std::vector<fw::TextField*> fields;
    std::vector<QAbstractButton*> buttons;
};

Controls controlsOf(fw::Window& window) {
    Controls controls{&window, {}, {}};
    for (const fw::Control& row : window.WindowLayout().controls) {
        QWidget* widget = window.find(row.name, row.index);
        if (auto* field = dynamic_cast<fw::TextField*>(widget)) controls.fields.push_back(field);
        else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) controls.buttons.push_back(button);
    }
    return controls;
}

bool hasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// Types a short text key by key, or now and then pastes it, as one edit
// without the shorter texts that typing passes through; a long one, or one
// with characters that no key types, is pasted.
void enter(fw::TextField& field, const QString& text, std::mt19937& random) {
    if (text.size() < 30 && !hasControlCharacter(text) && random() % 4 != 0) type(field, text);
    else paste(field, text);
}

// One step in the window: a text into a field or a click on a button.
// Returns false when the window has neither.
bool act(const Controls& controls, std::mt19937& random, const std::vector<QString>& corpus,
         const Calculated& calculated) {
    if (controls.fields.empty() && controls.buttons.empty()) return false;
    if (!controls.fields.empty() && (controls.buttons.empty() || random() % 2 == 0)) {
        fw::TextField& field = *controls.fields[random() % controls.fields.size()];
        enter(field, corpus[random() % corpus.size()], random);
    } else {
        QAbstractButton* button = controls.buttons[random() % controls.buttons.size()];
        // A press can close the window.
        const QPointer<fw::Window> window(controls.window);
        const bool calculates = button == window->DefaultButton();
        click(*button);
        if (calculates && calculated && window) calculated(*window);
    }
    return true;
}

// Closes one window, as its close box does, and lets Qt delete it.
void closeOne(std::mt19937& random) {
    const std::vector<fw::Window*> open = OpenWindows();
    if (open.empty()) return;
    auto* active = dynamic_cast<fw::Window*>(QApplication::activeWindow());
    fw::Window* window = active && random() % 2 == 0 ? active : open[random() % open.size()];
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void press(const fw::Window& window, const Moves::Press& way) {
    for (const char* radio : way.radios) {
        if (auto* button = dynamic_cast<QAbstractButton*>(window.find(radio))) click(*button);
    }
    if (auto* button = dynamic_cast<QAbstractButton*>(window.find(way.button))) click(*button);
}

}  // namespace

std::vector<fw::Window*> OpenWindows() {
    std::vector<fw::Window*> open;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<fw::Window*>(top);
        if (window && window->isVisible()) open.push_back(window);
    }
    return open;
}

void RandomWalk(fw::Window& window, unsigned seed, int steps, const std::function<void()>& afterStep,
                const Calculated& calculated) {
    const Controls controls = controlsOf(window);
    const std::vector<QString> corpus = AnyTexts();
    std::mt19937 random(seed);
    for (int step = 0; step < steps; ++step) {
        if (!act(controls, random, corpus, calculated)) return;
        if (afterStep) afterStep();
    }
}

void RandomWalk(fw::Window& start, unsigned seed, int steps, const std::function<void()>& afterStep,
                const Moves& moves) {
    const std::vector<QString> corpus = AnyTexts();
    const QByteArray className = start.objectName().toLatin1();
    QPointer<fw::Window> window(&start);
    std::mt19937 random(seed);
    for (int step = 0; step < steps; ++step) {
        // A step closed the window under walk, or opened it afresh.
        if (!window || fw::Window::Open(className.constData()) != window) {
            window = fw::Window::Open(className.constData());
            if (!window) window = &moves.reopen();
        }
        const unsigned move = random() % 100;
        if (move < 3) {
            closeOne(random);
        } else if (move < 6 && !moves.opens.empty()) {
            press(*window, moves.opens[random() % moves.opens.size()]);
        } else if (move < 16) {
            const std::vector<fw::Window*> open = OpenWindows();
            act(controlsOf(*open[random() % open.size()]), random, corpus, moves.calculated);
        } else {
            act(controlsOf(*window), random, corpus, moves.calculated);
        }
        if (afterStep) afterStep();
    }
}

void RandomWalk(const std::vector<fw::Window& (*)()>& windows, unsigned seed, int steps,
                const Calculated& calculated, const std::vector<QString>& corpus) {
    std::mt19937 random(seed);
    for (int step = 0; step < steps; ++step) {
        fw::Window& window = windows[random() % windows.size()]();
        if (random() % 100 < 2) {
            window.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            act(controlsOf(window), random, corpus, calculated);
        }
    }
}

namespace {

// A window's results, in layout order.
std::vector<QString> resultsOf(const fw::Window& window) {
    std::vector<QString> results;
    for (const fw::Control& row : window.WindowLayout().controls) {
        if (row.isResult) results.push_back(static_cast<fw::Label*>(window.find(row.name, row.index))->Text());
    }
    return results;
}

// Gives `fresh` the choices of `window` and the entries' texts, and
// calculates.
void calculateAsIn(const fw::Window& window, fw::Window& fresh, const std::vector<QString>& texts) {
    // Choices first: a unit chosen empties the entries.
    for (const fw::Control& row : window.WindowLayout().controls) {
        auto* chosen = dynamic_cast<QAbstractButton*>(window.find(row.name, row.index));
        auto* button = dynamic_cast<QAbstractButton*>(fresh.find(row.name, row.index));
        if (!chosen || !button || !chosen->isCheckable()) continue;
        if (chosen->isChecked() != button->isChecked() && (!button->autoExclusive() || chosen->isChecked())) {
            click(*button);
        }
    }
    std::vector<fw::TextField*> fields;
    for (const fw::Control& row : fresh.WindowLayout().controls) {
        if (auto* field = dynamic_cast<fw::TextField*>(fresh.find(row.name, row.index))) fields.push_back(field);
    }
    // An edit fills another entry that shows nothing; once more, and each
    // shows its text.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (texts[i].isEmpty()) {
                // Emptied by the user, not merely left empty: an entry left
                // empty takes the stored content at a calculation.
                if (pass == 0 || !fields[i]->Text().isEmpty()) {
                    type(*fields[i], QStringLiteral("x"));
                    clear(*fields[i]);
                }
            } else if (fields[i]->Text() != texts[i]) {
                paste(*fields[i], texts[i]);
            }
        }
    }
    if (fresh.DefaultButton()) click(*fresh.DefaultButton());
}

// The unit of the last digit a result shows of a number of magnitude m: a
// temperature in degrees Celsius to two decimals below 1e7, every other
// number to seven significant digits (fw::Str).
double lastDigit(double m, const NumberSlot& slot) {
    if (slot.suffix.startsWith(QString::fromUtf8(" ˚C")) && m < 1e7) return 0.01;
    return std::pow(10.0, std::floor(std::log10(m)) - 6);
}

// Two results alike: the same text, or the same number with the same words
// around it, to one unit in the last digit shown: the rounding of the label,
// as values a round-off apart may round to neighbouring digits. Measured
// over the walks that use this check (AnyInput, the two-salt windows' own
// walks, the registry's walk, and that walk from each temperature window for
// ten more seeds of 20,000 steps): of 76,902 calculations, 141 showed
// another text than a fresh window given the entries' texts, 122 another
// word (a field or "error", where the entry's rounding crosses a bound) and
// 19 a number one unit off, at most 2.2e-5 of it in a temperature to two
// decimals (457.52 against 457.51 ˚C) and 9.6e-7 in seven digits (1.047212
// against 1.047211 g/cc); none was off more, and given the entries'
// readings below none was off at all.
bool alike(const QString& a, const QString& b) {
    if (a == b) return true;
    NumberSlot x, y;
    if (!AsNumberSlot(a, x) || !AsNumberSlot(b, y) || x.prefix != y.prefix || x.suffix != y.suffix) return false;
    auto number = [](const QString& text, const NumberSlot& slot) {
        return text.mid(slot.prefix.size(), text.size() - slot.prefix.size() - slot.suffix.size()).toDouble();
    };
    const double u = number(a, x), v = number(b, y);
    const double m = std::max(std::abs(u), std::abs(v));
    if (m == 0) return true;
    // Counted in last digits, so that the decimal texts' binary round-off
    // cannot tip one unit over.
    const double unit = lastDigit(m, x);
    return std::abs(std::round(u / unit) - std::round(v / unit)) <= 1;
}

bool alike(const std::vector<QString>& a, const std::vector<QString>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const QString& x, const QString& y) { return alike(x, y); });
}

// What an entry may have stood for: its text, and where the program wrote it
// (seven significant digits of a number), the numbers half a digit either side.
std::vector<QString> readings(const QString& text) {
    std::vector<QString> ways{text};
    const std::optional<double> x = fw::Number(text);
    if (!x || *x == 0 || !std::isfinite(*x) || fw::Str(*x) != text) return ways;
    const double half = 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(*x))) - 6);
    for (double y : {*x - half, *x + half}) ways.push_back(QString::number(y, 'g', 17));
    return ways;
}

}  // namespace

QString DiffersFromAFreshWindow(const fw::Window& window, const FreshWindow& fresh) {
    std::vector<QString> texts;
    QString entries;
    for (const fw::Control& row : window.WindowLayout().controls) {
        QWidget* widget = window.find(row.name, row.index);
        if (auto* field = dynamic_cast<fw::TextField*>(widget)) {
            texts.push_back(field->Text());
            entries += QLatin1Char(' ') + QLatin1String(row.name) + QStringLiteral(" \"") + field->Text().left(40) +
                       QLatin1Char('"');
        } else if (auto* button = dynamic_cast<QAbstractButton*>(widget); button && button->isChecked()) {
            entries += QLatin1Char(' ') + QLatin1String(row.name);
        }
    }
    const std::vector<QString> shown = resultsOf(window);
    auto resultsFor = [&](const std::vector<QString>& given) {
        std::vector<QString> results;
        fresh([&](fw::Window& w) {
            calculateAsIn(window, w, given);
            results = resultsOf(w);
        });
        return results;
    };
    const std::vector<QString> afresh = resultsFor(texts);
    if (alike(shown, afresh)) return QString();
    // Where the result changes within the last digit an entry shows, some
    // brine that the entries show gives it.
    std::vector<std::vector<QString>> ways;
    for (const QString& text : texts) ways.push_back(readings(text));
    std::vector<std::size_t> way(texts.size(), 0);
    while (true) {
        std::size_t i = 0;
        while (i < way.size() && ++way[i] == ways[i].size()) way[i++] = 0;
        if (i == way.size()) break;
        std::vector<QString> given;
        for (std::size_t k = 0; k < texts.size(); ++k) given.push_back(ways[k][way[k]]);
        if (alike(shown, resultsFor(given))) return QString();
    }
    std::size_t k = 0;
    for (const fw::Control& row : window.WindowLayout().controls) {
        if (!row.isResult) continue;
        if (!alike(shown[k], afresh[k])) {
            return window.objectName() + QLatin1Char('.') + QLatin1String(row.name) + QStringLiteral(" shows \"") +
                   shown[k] + QStringLiteral("\", a fresh window \"") + afresh[k] + QStringLiteral("\" with") + entries;
        }
        ++k;
    }
    return QString();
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
