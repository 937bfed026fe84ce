#pragma once

#include "support/ui.h"

namespace nacl_test {

// Types a short text key by key and pastes a long one, as a user does with a
// text that would take thousands of key presses to type.
inline void enter(fw::TextField& field, const QString& text) {
    if (text.size() > 100) ui::paste(field, text);
    else ui::type(field, text);
}

}  // namespace nacl_test
