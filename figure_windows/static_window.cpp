/*
 * Turns a row's name, position, size and content into a toolkit control or a layout.
 */
#include "figure_windows/static_window.h"

#include <utility>

namespace figures {

fw::Control text(const char* name, int left, int top, int width, int height, int size, const QString& text) {
    // The caption is assigned after the builder calls, straight into the returned control.
    fw::Control c = fw::label(name, left, top, width, height).font(fw::arial(size)).multiline();
    c.caption = text;
    return c;
}

fw::Control picture(const char* name, int left, int top, int width, int height, fw::PictureGetter getter) {
    return fw::canvas(name, left, top, width, height).backdrop(getter);
}

fw::Layout window(const char* className, const char* title, int width, int height,
                  std::vector<fw::Control> controls) {
    // The control list is moved, not copied, into the layout.
    return fw::Layout(className, title, width, height, std::move(controls));
}

}  // namespace figures
