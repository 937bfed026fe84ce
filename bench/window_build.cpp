// Time to open each window of the program, from its constructor to its
// first paint, beside the time to build and paint the same widgets with
// plain Qt calls (a walk over the same rows that calls the Qt constructors
// and setters directly: no names looked up, no handlers bound, no tab order,
// no checks), offscreen. What the ratio shows is what the toolkit's
// machinery adds to the widgets themselves.
//   window_build [rounds] [window]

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
#include "app/menubar1.h"
#include "app/references.h"
#include "app/start_window.h"
#include "bench/window_main.h"
#include "figure_windows/cor1.h"
#include "figure_windows/cor2.h"
#include "figure_windows/cor3.h"
#include "figure_windows/cor4.h"
#include "figure_windows/corrections.h"
#include "figure_windows/data1.h"
#include "figure_windows/data2.h"
#include "figure_windows/data3.h"
#include "figure_windows/details1.h"
#include "figure_windows/details3.h"
#include "figure_windows/details4.h"
#include "figure_windows/details5.h"
#include "toolkit/layout.h"
#include "toolkit/look.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// fw::Rgb packs red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0x336699 gives red
// 0x33, green 0x66 and blue 0x99.
QColor colourOf(fw::Rgb rgb) { return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)); }

// Starts from the application font. The name "arial" maps to the family resolved below, and
// "System" keeps the application's family. Any other name is used as the family as given. A size
// of zero or less becomes 13 pixels.
QFont fontOf(const fw::Font& f) {
    // Static, so the font database is asked only once per process; where Arial is not installed,
    // Liberation Sans takes its place.
    static const QString arial =
        QFontDatabase::hasFamily(QStringLiteral("Arial")) ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans");
    QFont font = QApplication::font();
    if (qstrcmp(f.name, "arial") == 0) {
        font.setFamilies({arial});
    } else if (qstrcmp(f.name, "System") != 0) {
        font.setFamilies({QString::fromLatin1(f.name)});
    }
    font.setPixelSize(f.size > 0 ? f.size : 13);
    font.setItalic(f.isItalic);
    font.setBold(f.isBold);
    return font;
}

// Any alignment other than Centre or Right falls back to left.
Qt::Alignment alignmentOf(fw::Align a) {
    return a == fw::Align::Centre ? Qt::AlignHCenter : a == fw::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
}

// The same widgets as the layout's, each made by the calls one would write
// by hand: a palette only for text that is not black, no names looked up,
// no handlers, no checks.
QMainWindow* buildPlainly(const fw::Layout& layout, const fw::MenuBar* menus) {
    // The window owns every widget made below through the parent chain; the caller owns the
    // window, and toFirstPaint deletes it after each run.
    auto* window = new QMainWindow;
    // CustomizeWindowHint turns off the default title-bar buttons, so only the title and the close
    // button are hinted.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(layout.title);
    if (menus) {
        // The menu bar's own QAction objects are added as they are, and a null item stands for a
        // separator, so both sides show the same menu entries.
        for (const fw::MenuBar::Menu& menu : menus->Menus()) {
            QMenu* shown = window->menuBar()->addMenu(menu.title);
            for (QAction* item : menu.items) {
                if (item) shown->addAction(item);
                else shown->addSeparator();
            }
        }
    }
    // The content takes the layout's size exactly, with its background filled white; every row
    // below is placed in its coordinates.
    auto* content = new QWidget(window);
    content->setFixedSize(layout.width, layout.height);
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, Qt::white);
    content->setPalette(white);
    window->setCentralWidget(content);

    // Maps each row's name to its widget so that a later row naming a parent finds it; at() throws
    // std::out_of_range if a row comes before the parent it names.
    std::map<std::string, QWidget*> parents;
    for (const fw::Control& row : layout.controls) {
        QWidget* parent = content;
        QPoint origin(0, 0);
        // An empty parent name means the content itself. Row coordinates are in the content's
        // frame, so they are shifted by the parent's offset: a group at (20, 40) puts a row at
        // (30, 60) at (10, 20) inside the group.
        if (row.parent[0] != '\0') {
            parent = parents.at(row.parent);
            origin = parent->mapTo(content, QPoint(0, 0));
        }
        QWidget* widget = nullptr;
        switch (row.kind) {
            case fw::Kind::Label: {
                auto* label = new QLabel(parent);
                label->setTextFormat(Qt::PlainText);
                // A carriage return in a caption becomes a line break.
                label->setText(QString(row.caption).replace(QLatin1Char('\r'), QLatin1Char('\n')));
                label->setAlignment(alignmentOf(row.alignment) | Qt::AlignTop);
                label->setWordWrap(row.isMultiline);
                widget = label;
                break;
            }
            case fw::Kind::TextField: {
                auto* field = new QLineEdit(row.caption, parent);
                field->setAlignment(alignmentOf(row.alignment) | Qt::AlignVCenter);
                widget = field;
                break;
            }
            case fw::Kind::PushButton: {
                auto* button = new QPushButton(row.caption, parent);
                button->setAutoDefault(false);
                widget = button;
                break;
            }
            case fw::Kind::RadioButton: {
                auto* radio = new QRadioButton(row.caption, parent);
                radio->setChecked(row.value);
                widget = radio;
                break;
            }
            case fw::Kind::CheckBox: {
                auto* box = new QCheckBox(row.caption, parent);
                box->setChecked(row.value);
                widget = box;
                break;
            }
            case fw::Kind::GroupBox: {
                auto* group = new QGroupBox(row.caption, parent);
                group->setAutoFillBackground(row.isOpaque);
                widget = group;
                break;
            }
            case fw::Kind::Line: {
                // A line's left and top give one end and its width and height the other, both in
                // content coordinates, so both ends are shifted by the origin; SetPoints places
                // the widget, which is why the geometry step below skips lines.
                auto* line = new fw::Line(parent);
                line->SetPoints(QPoint(row.left, row.top) - origin, QPoint(row.width, row.height) - origin,
                                row.lineThickness, row.colour);
                widget = line;
                break;
            }
            case fw::Kind::Rectangle: {
                auto* rectangle = new fw::Rectangle(parent);
                rectangle->SetLook(row.lineThickness, row.fillColour, row.borderTopLeft, row.borderBottomRight);
                widget = rectangle;
                break;
            }
            case fw::Kind::Canvas: {
                auto* canvas = new fw::Canvas(parent);
                // picture is a callable that makes the backdrop; when it is null the canvas gets
                // none.
                if (row.picture) canvas->SetBackdrop(row.picture());
                widget = canvas;
                break;
            }
        }
        if (row.kind != fw::Kind::Line) widget->setGeometry(QRect(QPoint(row.left, row.top) - origin, QSize(row.width, row.height)));
        // Only the kinds that show text get a font and a text colour.
        if (row.kind != fw::Kind::Line && row.kind != fw::Kind::Rectangle && row.kind != fw::Kind::Canvas) {
            widget->setFont(fontOf(row.typeface));
            // A colour of 0 (black) keeps the default palette. Any other colour is set for
            // WindowText, Text and ButtonText, which covers labels, fields and buttons alike.
            if (row.colour != 0) {
                QPalette palette = widget->palette();
                palette.setColor(QPalette::WindowText, colourOf(row.colour));
                palette.setColor(QPalette::Text, colourOf(row.colour));
                palette.setColor(QPalette::ButtonText, colourOf(row.colour));
                widget->setPalette(palette);
            }
        }
        widget->show();
        // A duplicate name replaces the earlier entry, so later rows find the newest widget of
        // that name.
        parents[row.name] = widget;
    }
    // Not yet shown: toFirstPaint shows it, and that is where the timed painting happens.
    return window;
}

// Paints of the window's content seen so far.
struct PaintSpy : QObject {
    // Set by the first paint event the filtered widget receives and never cleared.
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        // Returning false lets the paint reach the widget, so watching does not change what gets
        // painted.
        return false;
    }
};

// Builds a window, shows it and returns the microseconds until its content
// has been painted for the first time; deletes it after.
template <class Build>
double toFirstPaint(Build build) {
    // The clock starts before build, so the constructor's own time counts as part of the opening.
    const auto start = bench::Clock::now();
    // The cast relies on each build returning a QMainWindow, since its central widget is used
    // next.
    auto* window = static_cast<QMainWindow*>(build());
    PaintSpy spy;
    // Filtering the central widget waits for the content to paint, not just the frame.
    window->centralWidget()->installEventFilter(&spy);
    window->show();
    // The paint comes with the window's first update; the loop returns once
    // the whole window has been painted.
    for (int i = 0; !spy.painted && i < 100000; ++i) QCoreApplication::processEvents();
    // Taken before cleanup, so deletion is not timed. If no paint came within 100000 rounds of
    // event processing, all of those rounds are in the time and a message goes to stderr.
    const auto end = bench::Clock::now();
    if (!spy.painted) std::fprintf(stderr, "%s was never painted\n", qPrintable(window->objectName()));
    // The filter comes off while both the window and the spy still exist.
    window->centralWidget()->removeEventFilter(&spy);
    delete window;
    // Carries out the deletions that deleteLater posted while the window lived, so their cost and
    // memory do not fall into the next timed run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// One window to measure: the layout its class is built from, a maker that builds it through the
// toolkit, and the menu bar to copy for the plain side.
struct Subject {
    const char* name;
    const fw::Layout& (*layout)();
    QWidget* (*build)();
    const fw::MenuBar* menus;  // the menu bar the window shows, if any
};

// W needs a static layout() and a default constructor; the captureless lambda converts to the
// plain function pointer that build holds.
template <class W>
Subject subject(const char* name, const fw::MenuBar* menus = nullptr) {
    return {name, &W::layout, [] { return static_cast<QWidget*>(new W); }, menus};
}

void measures(const bench::Options& options) {
    // Only the start window and References show a menu bar, the same MenuBar1 instance, so their
    // plain builds add the same menus.
    const fw::MenuBar* menus = &MenuBar1::get();
    const Subject subjects[] = {
        subject<StartWindow>("StartWindow", menus), subject<References>("References", menus),
        subject<SalH2ONaCl>("SalH2ONaCl"),           subject<TempH2ONaCl>("TempH2ONaCl"),
        subject<SalH2OKCl>("SalH2OKCl"),             subject<TempH2OKCl>("TempH2OKCl"),
        subject<SalH2OCaCl2>("SalH2OCaCl2"),         subject<TempH2OCaCl2>("TempH2OCaCl2"),
        subject<SalH2ONaClKCl>("SalH2ONaClKCl"),     subject<TempH2ONaClKCl>("TempH2ONaClKCl"),
        subject<SalH2ONaClCaCl2>("SalH2ONaClCaCl2"), subject<TempH2ONaClCaCl2>("TempH2ONaClCaCl2"),
        subject<Data1>("Data1"),                     subject<Data2>("Data2"),
        subject<Data3>("Data3"),                     subject<Cor1>("Cor1"),
        subject<Cor2>("Cor2"),                       subject<Cor3>("Cor3"),
        subject<Cor4>("Cor4"),                       subject<Details1>("Details1"),
        subject<Details3>("Details3"),               subject<Details4>("Details4"),
        subject<Details5>("Details5"),               subject<Corrections>("Corrections"),
    };

    // options.wants matches by substring, so an empty filter keeps every window and "Sal" keeps
    // all five Sal windows.
    std::vector<const Subject*> chosen;
    for (const Subject& s : subjects) {
        if (options.wants(s.name)) chosen.push_back(&s);
    }
    // Both makers capture the subject by reference; the subjects array lives until measures
    // returns, so those references stay valid through all the rounds.
    auto ours = [](const Subject& s) { return [&s] { return toFirstPaint(s.build); }; };
    auto plainly = [](const Subject& s) {
        // The plain side calls s.layout() inside the timed span, as well as building from it.
        return [&s] { return toFirstPaint([&s] { return buildPlainly(s.layout(), s.menus); }); };
    };
    // Once each first: fonts, styles and pictures are loaded on first use.
    for (const Subject* s : chosen) {
        // These warm-up runs are not recorded.
        ours(*s)();
        plainly(*s)();
    }
    // Round by round over all the windows, so that a busy spell of the
    // machine falls on many windows a little rather than on one window's
    // every pair.
    std::vector<bench::Pairs> pairs(chosen.size());
    for (int i = 0; i < options.rounds; ++i) {
        for (std::size_t w = 0; w < chosen.size(); ++w) {
            // runPair swaps which side goes first by the parity of i, so each window alternates
            // over the rounds.
            bench::runPair(pairs[w], i, ours(*chosen[w]), plainly(*chosen[w]));
        }
    }

    bench::section("opening a window to its first paint, against the same widgets in plain Qt");
    // Totals of each window's medians; they feed the summary row at the end.
    double allOurs = 0, allBase = 0;
    for (std::size_t w = 0; w < chosen.size(); ++w) {
        const Subject& s = *chosen[w];
        bench::ratioRow(std::string("  ") + s.name + " (" + std::to_string(s.layout().controls.size()) + " controls)",
                        pairs[w], "us", 1.1);
        allOurs += bench::median(pairs[w].ours);
        allBase += bench::median(pairs[w].base);
    }
    // The total's ratio is the ratio of the summed medians, not a median of ratios, so windows
    // with longer times weigh more. For example, 900 us against 800 us plus 100 us against 50 us
    // gives 1000 against 850, or 1.18.
    bench::ratioRow("  all " + std::to_string(chosen.size()) + " windows (sums of the medians)", allOurs, allBase,
                    allOurs / allBase, "us", 1.1);
}

}  // namespace

// 301 rounds unless the command line gives a count; WindowMain picks the offscreen platform when
// none is set and applies the program's look first.
int main(int argc, char** argv) { return bench::WindowMain(argc, argv, 301, measures); }
