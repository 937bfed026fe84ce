#pragma once
// Writing one text into several controls.

#include <QString>

namespace calc {

// Sets the text of each control (labels and text fields alike), in the order
// given.
template <class... Controls>
void SetTexts(const QString& text, Controls&... controls) {
    (controls.SetText(text), ...);
}

}  // namespace calc
