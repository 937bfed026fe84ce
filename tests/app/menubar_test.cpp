/*
 * Tests the application's one shared menu bar: its File menu with Quit and its Edit menu with the
 * editing items, that every window shows the same action objects, that the Edit items act on
 * whichever text field has focus and do nothing otherwise, and that Quit ends the event loop.
 * SetUp installs the menu bar before each test, and TearDown closes every window so no window
 * fetched with getWindow carries over into the next test. Entry is a small window whose field
 * handler records each text it reports, so the tests can see which edits reached the handler.
 */
#include "app/menubar1.h"
#include "app/start_window.h"
#include "support/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a text field, as the calculators have.
class Entry : public fw::Window {
public:
    // The layout is built once, as a function-local static, and routes the field's TextChange to
    // field_TextChange.
    static const fw::Layout& layout() {
        static const fw::Layout l{"Entry", "Entry", 200, 100, {
            fw::textField("field", 10, 10, 120, 22).font(fw::arial(12)).on(&Entry::field_TextChange),
            fw::pushButton("button", 10, 50, 80, 25).text("button"),
        }};
        return l;
    }
    Entry() : fw::Window(layout()) {}
    FW_CONTROL(TextField, field)
    FW_CONTROL(PushButton, button)

    std::vector<QString> edits;
    // Appends the text after each change the field reports; tests clear edits after typing so only
    // changes made through the menu are counted.
    void field_TextChange(fw::TextField& sender) { edits.push_back(sender.Text()); }
};

class MenuBarTest : public ::testing::Test {
protected:
    // Installed before each test so that windows created during the test get the shared bar.
    void SetUp() override { fw::SetApplicationMenuBar(&MenuBar1::get()); }
    void TearDown() override { ui::closeAllWindows(); }

    // Throws with the item's name instead of returning null, so a wrong name fails the test with
    // that name instead of dereferencing a null pointer.
    static QAction& item(const char* name) {
        QAction* action = MenuBar1::get().Item(name);
        if (!action) throw std::runtime_error(name);
        return *action;
    }
    // A window of its own, active, with the field in focus.
    static Entry& focusedEntry() {
        // Edit items act on the focus widget, so the window must be active and the field focused;
        // the EXPECTs record a failure but still return the window.
        Entry& w = fw::getWindow<Entry>();
        w.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.field().setFocus();
        EXPECT_EQ(QApplication::focusWidget(), &w.field());
        return w;
    }
};

TEST_F(MenuBarTest, FileHoldsQuitAndEditTheEditingItems) {
    const auto& menus = MenuBar1::get().Menus();
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].title, "&File");
    ASSERT_EQ(menus[0].items.size(), 1u);
    EXPECT_EQ(menus[0].items[0]->text(), "&Quit");
    // The platform's key for Quit where it names one, which is Ctrl+Q on
    // every platform that does; offscreen names none and gets Ctrl+Q too.
    EXPECT_EQ(menus[0].items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q))
        << menus[0].items[0]->shortcut().toString().toStdString();
    EXPECT_EQ(menus[0].items[0]->menuRole(), QAction::QuitRole);

    EXPECT_EQ(menus[1].title, "&Edit");
    // This local struct hides the Entry window class inside this test. A null name marks a
    // separator row, and Delete has no standard key, so its shortcut is expected to be empty.
    struct Entry { const char* name; const char* text; QKeySequence::StandardKey key; };
    const Entry edit[] = {
        {"EditUndo", "&Undo", QKeySequence::Undo},
        {nullptr, nullptr, QKeySequence::UnknownKey},
        {"EditCut", "Cu&t", QKeySequence::Cut},
        {"EditCopy", "&Copy", QKeySequence::Copy},
        {"EditPaste", "&Paste", QKeySequence::Paste},
        {"EditClear", "&Delete", QKeySequence::UnknownKey},
        {nullptr, nullptr, QKeySequence::UnknownKey},
        {"EditSelectAll", "Select &All", QKeySequence::SelectAll},
    };
    ASSERT_EQ(menus[1].items.size(), std::size(edit));
    for (std::size_t i = 0; i < std::size(edit); ++i) {
        QAction* action = menus[1].items[i];
        if (!edit[i].name) {
            // Menus() keeps separators as null pointers in the item list.
            EXPECT_EQ(action, nullptr) << "separator at " << i;
            continue;
        }
        ASSERT_NE(action, nullptr) << edit[i].name;
        EXPECT_EQ(action->objectName(), edit[i].name);
        EXPECT_EQ(action->text(), edit[i].text);
        EXPECT_EQ(action->shortcut(), QKeySequence(edit[i].key)) << edit[i].name;
        EXPECT_TRUE(action->isEnabled());
    }
}

TEST_F(MenuBarTest, OneInstanceServesEveryWindow) {
    EXPECT_EQ(&MenuBar1::get(), &MenuBar1::get());
    EXPECT_EQ(fw::ApplicationMenuBar(), &MenuBar1::get());
    StartWindow& start = fw::getWindow<StartWindow>();
    Entry& entry = fw::getWindow<Entry>();
    // The same actions stand in both windows' menus.
    for (fw::Window* w : {static_cast<fw::Window*>(&start), static_cast<fw::Window*>(&entry)}) {
        const QList<QAction*> menus = w->menuBar()->actions();
        ASSERT_EQ(menus.size(), 2) << w->objectName().toStdString();
        EXPECT_EQ(menus[0]->menu()->actions(), QList<QAction*>{&item("FileQuit")});
        // The real QMenu holds eight actions: six items and two separators, in the order of the
        // table above.
        EXPECT_EQ(menus[1]->menu()->actions().size(), 8);
        EXPECT_EQ(menus[1]->menu()->actions().at(4), &item("EditPaste"));
        EXPECT_TRUE(menus[1]->menu()->actions().at(1)->isSeparator());
    }
}

TEST_F(MenuBarTest, EditItemsActOnTheFocusedTextField) {
    Entry& w = focusedEntry();
    ui::type(w.field(), "-21.2");
    w.edits.clear();
    // Cleared so that the copy check cannot pass on text left from earlier.
    QApplication::clipboard()->clear();

    item("EditSelectAll").trigger();
    EXPECT_EQ(w.field().selectedText(), "-21.2");
    item("EditCopy").trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "-21.2");
    EXPECT_EQ(w.field().Text(), "-21.2");

    item("EditCut").trigger();
    EXPECT_EQ(w.field().Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "-21.2");

    item("EditPaste").trigger();
    // The cut emptied the field, so two pastes give the text twice; Undo then reverts only the
    // last paste.
    item("EditPaste").trigger();
    EXPECT_EQ(w.field().Text(), "-21.2-21.2");

    item("EditUndo").trigger();
    EXPECT_EQ(w.field().Text(), "-21.2");

    w.field().setCursorPosition(0);  // nothing selected: Delete leaves the text
    item("EditClear").trigger();
    EXPECT_EQ(w.field().Text(), "-21.2");

    item("EditSelectAll").trigger();
    item("EditClear").trigger();
    EXPECT_EQ(w.field().Text(), "");

    // Each change is the user's edit, so the field's handler saw every one.
    EXPECT_EQ(w.edits, (std::vector<QString>{"", "-21.2", "-21.2-21.2", "-21.2", ""}));
}

TEST_F(MenuBarTest, EditItemsWithoutAFocusedTextFieldDoNothing) {
    Entry& w = focusedEntry();
    ui::type(w.field(), "5");
    w.edits.clear();
    // With the button focused no text field has focus; the clipboard holds "7" so that a paste
    // reaching the field would show in its text.
    w.button().setFocus();
    QApplication::clipboard()->setText("7");
    for (const char* name : {"EditSelectAll", "EditCut", "EditPaste", "EditClear", "EditUndo"}) item(name).trigger();
    EXPECT_EQ(w.field().Text(), "5");
    EXPECT_TRUE(w.edits.empty());
}

// Choosing Quit, or pressing its key in a window, ends the event loop at
// once, with nothing asked.
TEST_F(MenuBarTest, QuitEndsTheEventLoopWithoutAsking) {
    struct Way {
        const char* name;
        std::function<void(Entry&)> quit;
    };
    const Way ways[] = {
        {"the item chosen", [](Entry&) { item("FileQuit").trigger(); }},
        {"Ctrl+Q in a text field", [](Entry& w) { QTest::keyClick(&w.field(), Qt::Key_Q, Qt::ControlModifier); }},
        {"Ctrl+Q on a button", [](Entry& w) {
             w.button().setFocus();
             QTest::keyClick(&w.button(), Qt::Key_Q, Qt::ControlModifier);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Entry& w = focusedEntry();
        QSignalSpy chosen(&item("FileQuit"), &QAction::triggered);
        // Run from a zero timer so the quit happens inside exec below, whose return value is the
        // exit code.
        QTimer::singleShot(0, [&] { way.quit(w); });
        // Should Quit not end the loop, this does, with another code.
        QTimer guard;
        guard.setSingleShot(true);
        // If Quit fails to end the loop, the guard ends it after five seconds with 99, so the test
        // fails instead of hanging.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        // A fresh spy each pass; the key presses must reach Quit through its shortcut, so each way
        // triggers the action exactly once.
        EXPECT_EQ(chosen.count(), 1);
    }
}

}  // namespace
