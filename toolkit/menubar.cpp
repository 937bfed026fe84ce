/*
 * Fills a window's menu bar view from a MenuBar model, and keeps the application's model in one
 * pointer.
 */
#include "toolkit/menubar.h"

#include <QMenu>
#include <QMenuBar>

namespace fw {
namespace {
MenuBar* applicationMenuBar = nullptr;
}

void MenuBar::ShowIn(QMenuBar& view) const {
    // Cleared first, so showing a model again replaces its menus, not doubles them.
    view.clear();
    for (const Menu& menu : menus_) {
        QMenu* shown = view.addMenu(menu.title);
        for (QAction* item : menu.items) {
            if (item) shown->addAction(item);
            else shown->addSeparator();
        }
    }
}

void SetApplicationMenuBar(MenuBar* menuBar) { applicationMenuBar = menuBar; }
MenuBar* ApplicationMenuBar() { return applicationMenuBar; }

}  // namespace fw
