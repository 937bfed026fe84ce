// A press of "calculate" in each calculator: realistic entries typed first,
// then the time from the Return key in the last field to the result labels
// set (the handler runs within the key's dispatch), offscreen. The goal is
// one frame at 60 Hz: the result then shows with the next paint.
//   calculate_press [rounds] [calculator]

#include "bench/window_main.h"

#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"
#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "calculators/h2o_kcl/sal_h2o_kcl.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl/sal_h2o_nacl.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "calculators/h2o_nacl_cacl2/sal_h2o_nacl_cacl2.h"
#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"
#include "calculators/h2o_nacl_kcl/sal_h2o_nacl_kcl.h"
#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Replaces the field's whole content the way a user would: focus, Ctrl+A to select everything,
// then the text typed key by key, so the field's own key handling runs.
void type(fw::TextField& field, const char* text) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, QString::fromUtf8(text));
}

// Takes a snapshot of every label text in the window, in findChildren order, to tell whether
// Return changed any result.
QStringList labelTexts(const QWidget& window) {
    QStringList texts;
    for (const fw::Label* label : window.findChildren<fw::Label*>()) texts << label->Text();
    return texts;
}

// Opens the window, lets `enter` choose and type, then times Return in the
// field given, microseconds, median of the rounds.
template <class W>
void measure(const char* name, const bench::Options& options, std::function<fw::TextField&(W&)> enter) {
    // A calculator not asked for in the options is skipped before any window is made.
    if (!options.wants(name)) return;
    const int rounds = options.rounds;
    auto* window = new W;
    window->show();
    // Lets the window's show events run before anything is typed.
    QCoreApplication::processEvents();
    fw::TextField& last = enter(*window);
    // Handles the events queued by the typing and clicks, so the snapshot below sees the settled
    // state.
    QCoreApplication::processEvents();
    const QStringList before = labelTexts(*window);
    std::vector<double> times;
    // There is one extra round: round 0 warms up and is dropped. With rounds at 5, six presses run
    // and five times are kept for the median.
    for (int i = 0; i < rounds + 1; ++i) {
        last.setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        const auto start = bench::Clock::now();
        // sendEvent dispatches synchronously, so the interval covers the whole key handling,
        // including the calculation, and nothing that was merely queued.
        QApplication::sendEvent(&last, &press);
        const auto end = bench::Clock::now();
        QApplication::sendEvent(&last, &release);
        QCoreApplication::processEvents();  // the paint, outside the time
        // Times are kept in microseconds as a double; an interval of 0.0125 ms counts as 12.5.
        if (i > 0) times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // The comparison is against the snapshot taken before the first press. A calculator whose
    // Return changes nothing is reported on stderr, but its time is still printed.
    if (labelTexts(*window) == before) std::fprintf(stderr, "%s: Return set no label\n", name);
    // 16700 microseconds is about 1e6 / 60, one frame at 60 Hz, the mark the row is set against.
    bench::timeRow(std::string("  ") + name, bench::median(times), "us", 16700);
    delete window;
    // delete takes effect at once, but objects the window scheduled with deleteLater are freed
    // only here, before the next calculator's window is made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void measures(const bench::Options& options) {
    bench::section("a press of \"calculate\" (Return in the last field) to the result labels set");
    // Each lambda types the inputs and returns the field that receives Return. The name string is
    // also what options.wants tests.
    measure<SalH2ONaCl>("SalH2ONaCl, ice at -12.7 degC", options, [](SalH2ONaCl& w) -> fw::TextField& {
        type(w.dataEntry1(), "-12.7");
        return w.dataEntry1();
    });
    measure<TempH2ONaCl>("TempH2ONaCl, 16.4 mass%", options, [](TempH2ONaCl& w) -> fw::TextField& {
        type(w.dataEntry1(), "16.4");
        return w.dataEntry1();
    });
    measure<SalH2OKCl>("SalH2OKCl, ice at -5.3 degC", options, [](SalH2OKCl& w) -> fw::TextField& {
        type(w.dataEntry1(), "-5.3");
        return w.dataEntry1();
    });
    measure<TempH2OKCl>("TempH2OKCl, 10.6 mass%", options, [](TempH2OKCl& w) -> fw::TextField& {
        type(w.dataEntry1(), "10.6");
        return w.dataEntry1();
    });
    measure<SalH2OCaCl2>("SalH2OCaCl2, ice at -23.4 degC", options, [](SalH2OCaCl2& w) -> fw::TextField& {
        type(w.dataEntry1(), "-23.4");
        return w.dataEntry1();
    });
    measure<TempH2OCaCl2>("TempH2OCaCl2, 18.2 mass%", options, [](TempH2OCaCl2& w) -> fw::TextField& {
        type(w.dataEntry1(), "18.2");
        return w.dataEntry1();
    });
    measure<SalH2ONaClKCl>("SalH2ONaClKCl, ice + hydrohalite", options, [](SalH2ONaClKCl& w) -> fw::TextField& {
        // The two clicks set this calculator's choices before the temperatures are typed, so the
        // timed press uses them. Each click lands at the button's centre.
        QTest::mouseClick(&w.IHH(), Qt::LeftButton, Qt::NoModifier, w.IHH().rect().center());
        QTest::mouseClick(&w.none(), Qt::LeftButton, Qt::NoModifier, w.none().rect().center());
        type(w.dataEntry1(), "-22.6");
        type(w.dataEntry2(), "-1.3");
        // The second field receives Return because it is the last one typed.
        return w.dataEntry2();
    });
    measure<TempH2ONaClKCl>("TempH2ONaClKCl, 20.36 + 5.56 mass%", options, [](TempH2ONaClKCl& w) -> fw::TextField& {
        type(w.dataEntry1(), "20.36");
        type(w.dataEntry2(), "5.56");
        return w.dataEntry2();
    });
    measure<SalH2ONaClCaCl2>("SalH2ONaClCaCl2, ice + hydrohalite", options, [](SalH2ONaClCaCl2& w) -> fw::TextField& {
        QTest::mouseClick(&w.IHH(), Qt::LeftButton, Qt::NoModifier, w.IHH().rect().center());
        type(w.dataEntry1(), "-23.1");
        type(w.dataEntry2(), "-6.4");
        return w.dataEntry2();
    });
    measure<TempH2ONaClCaCl2>("TempH2ONaClCaCl2, 8.2 + 6.5 mass%", options, [](TempH2ONaClCaCl2& w) -> fw::TextField& {
        type(w.dataEntry1(), "8.2");
        type(w.dataEntry2(), "6.5");
        return w.dataEntry2();
    });
}

}  // namespace

int main(int argc, char** argv) { return bench::WindowMain(argc, argv, 41, measures); }
