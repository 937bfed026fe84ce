#include "app/menubar1.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>

namespace {

QAction* item(const char* name, const char* text, const QKeySequence& shortcut) {
    auto* action = new QAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

// An editing item does to the focused text field what its own keys would do;
// with no text field in focus it does nothing.
QAction* editItem(const char* name, const char* text, const QKeySequence& shortcut, void (*edit)(QLineEdit&)) {
    QAction* action = item(name, text, shortcut);
    QObject::connect(action, &QAction::triggered, [edit] {
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit(*field);
    });
    return action;
}

}  // namespace

MenuBar1& MenuBar1::get() {
    // Never destroyed: its actions serve every window until the process ends.
    static MenuBar1* instance = new MenuBar1;
    return *instance;
}

MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0() {
    QAction* quit = item("FileQuit", "&Quit", QKeySequence::Quit);
    // Windows (and the offscreen platform) name no key for Quit: Ctrl+Q there,
    // as on the desktops that do name one.
    if (quit->shortcut().isEmpty()) quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    // Nothing to save and nothing to ask.
    QObject::connect(quit, &QAction::triggered, [] { QCoreApplication::quit(); });
    menus_.push_back({QStringLiteral("&File"), {quit}});
}

void MenuBar1::Untitled1() {
    menus_.push_back({QStringLiteral("&Edit"), {
        editItem("EditUndo", "&Undo", QKeySequence::Undo, [](QLineEdit& f) { f.undo(); }),
        nullptr,
        editItem("EditCut", "Cu&t", QKeySequence::Cut, [](QLineEdit& f) { f.cut(); }),
        editItem("EditCopy", "&Copy", QKeySequence::Copy, [](QLineEdit& f) { f.copy(); }),
        editItem("EditPaste", "&Paste", QKeySequence::Paste, [](QLineEdit& f) { f.paste(); }),
        editItem("EditClear", "&Delete", QKeySequence(), [](QLineEdit& f) {
            // The standard Delete item clears the selection and nothing else.
            if (f.hasSelectedText()) f.del();
        }),
        nullptr,
        editItem("EditSelectAll", "Select &All", QKeySequence::SelectAll, [](QLineEdit& f) { f.selectAll(); }),
    }});
}

QAction* MenuBar1::Item(const char* name) const {
    for (const Menu& menu : menus_) {
        for (QAction* action : menu.items) {
            if (action && action->objectName() == QLatin1String(name)) return action;
        }
    }
    return nullptr;
}
