#pragma once
// Acting on windows as a user does: typing, clicking, pressing keys.

#include "toolkit/window.h"

#include <QString>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace ui {

// Whether the font that the widget really draws with is Arial or the
// metric-compatible face that stands in for it.
bool drawsInArial(const QWidget& widget);

// Selects everything in the field and types the text, key by key; also
// characters that have no key of their own, such as "é", "°" or the minus
// sign U+2212.
void type(fw::TextField& field, const QString& text);
// Replaces the field's whole text in one edit, as pasting does: no shorter
// prefix of the text is ever in the field.
void paste(fw::TextField& field, const QString& text);
// Clears the field the way a user does (select all, delete).
void clear(fw::TextField& field);
// A left click in the middle of the button.
void click(QAbstractButton& button);
// Return in the focused control of the window.
void pressReturn(fw::Window& window, QWidget& focus);
// Closes every window that is still open.
void closeAllWindows();

}  // namespace ui
