#pragma once
// A menu bar as a model of actions. Every window shows a view of the
// application's menu bar (or of the one it was given), so one set of
// QActions serves all windows.

#include <QAction>
#include <QString>

#include <vector>

class QMenuBar;

namespace fw {

class MenuBar {
public:
    struct Menu {
        QString title;
        std::vector<QAction*> items;  // nullptr draws a separator
    };

    virtual ~MenuBar() = default;
    const std::vector<Menu>& Menus() const { return menus_; }
    // Fills a window's menu bar view with this model's menus.
    void ShowIn(QMenuBar& view) const;

protected:
    std::vector<Menu> menus_;
};

// The menu bar of the application, shown by windows that were given none.
void SetApplicationMenuBar(MenuBar* menuBar);
MenuBar* ApplicationMenuBar();

}  // namespace fw
