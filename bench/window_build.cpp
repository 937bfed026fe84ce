// Time to build a window from its layout table beside the time to build the
// same widgets with plain Qt calls, for every calculator window, offscreen.
// Prints the medians of several rounds and their ratio: what the toolkit's
// machinery (lookups, palettes, handlers, tab order) adds to the widgets
// themselves.
//   window_build [rounds]

#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"
#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "calculators/h2o_kcl/sal_h2o_kcl.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl/sal_h2o_nacl.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "toolkit/layout.h"
#include "toolkit/look.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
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

QColor colourOf(fw::Rgb rgb) { return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)); }

QFont fontOf(const fw::Font& f) {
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

Qt::Alignment alignmentOf(fw::Align a) {
    return a == fw::Align::Centre ? Qt::AlignHCenter : a == fw::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
}

// The same widgets as the layout's, each made by the calls one would write
// by hand: a palette only for text that is not black, no names looked up,
// no handlers, no checks.
QMainWindow* buildPlainly(const fw::Layout& layout) {
    auto* window = new QMainWindow;
    window->setWindowTitle(layout.title);
    auto* content = new QWidget(window);
    content->setFixedSize(layout.width, layout.height);
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, Qt::white);
    content->setPalette(white);
    window->setCentralWidget(content);

    std::map<std::string, QWidget*> parents;
    for (const fw::Control& row : layout.controls) {
        QWidget* parent = content;
        QPoint origin(0, 0);
        if (row.parent[0] != '\0') {
            parent = parents.at(row.parent);
            origin = parent->mapTo(content, QPoint(0, 0));
        }
        QWidget* widget = nullptr;
        switch (row.kind) {
            case fw::Kind::Label: {
                auto* label = new QLabel(parent);
                label->setTextFormat(Qt::PlainText);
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
                if (row.picture) canvas->SetBackdrop(row.picture());
                widget = canvas;
                break;
            }
        }
        if (row.kind != fw::Kind::Line) widget->setGeometry(QRect(QPoint(row.left, row.top) - origin, QSize(row.width, row.height)));
        if (row.kind != fw::Kind::Line && row.kind != fw::Kind::Rectangle && row.kind != fw::Kind::Canvas) {
            widget->setFont(fontOf(row.typeface));
            if (row.colour != 0) {
                QPalette palette = widget->palette();
                palette.setColor(QPalette::WindowText, colourOf(row.colour));
                palette.setColor(QPalette::Text, colourOf(row.colour));
                palette.setColor(QPalette::ButtonText, colourOf(row.colour));
                widget->setPalette(palette);
            }
        }
        widget->show();
        parents[row.name] = widget;
    }
    return window;
}

using Clock = std::chrono::steady_clock;

template <class Build>
double microseconds(Build build) {
    const auto start = Clock::now();
    QWidget* window = build();
    const auto end = Clock::now();
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Subject {
    const char* name;
    const fw::Layout& (*layout)();
    QWidget* (*build)();
};

template <class W>
Subject subject(const char* name) {
    return {name, &W::layout, [] { return static_cast<QWidget*>(new W); }};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fw::ApplyLook(app);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;

    const Subject subjects[] = {
        subject<SalH2ONaCl>("SalH2ONaCl"),   subject<TempH2ONaCl>("TempH2ONaCl"),
        subject<SalH2OKCl>("SalH2OKCl"),     subject<TempH2OKCl>("TempH2OKCl"),
        subject<SalH2OCaCl2>("SalH2OCaCl2"), subject<TempH2OCaCl2>("TempH2OCaCl2"),
    };

    std::printf("medians of %d rounds, offscreen, building a window and its controls\n", rounds);
    std::printf("  %-14s %8s %14s %8s %7s\n", "window", "controls", "from the table", "plain Qt", "ratio");
    double table = 0, plain = 0;
    for (const Subject& s : subjects) {
        // Once each first: fonts and styles are loaded on first use.
        microseconds(s.build);
        microseconds([&] { return buildPlainly(s.layout()); });
        std::vector<double> ours, theirs;
        for (int i = 0; i < rounds; ++i) {
            // Alternating, a busy moment of the machine weighs on both alike.
            ours.push_back(microseconds(s.build));
            theirs.push_back(microseconds([&] { return buildPlainly(s.layout()); }));
        }
        const double t = median(ours), p = median(theirs);
        table += t;
        plain += p;
        std::printf("  %-14s %8zu %11.0f us %5.0f us %6.2fx\n", s.name, s.layout().controls.size(), t, p, t / p);
    }
    std::printf("  %-14s %8s %11.0f us %5.0f us %6.2fx the same widgets built with plain Qt calls\n", "all", "",
                table, plain, table / plain);
    return 0;
}
