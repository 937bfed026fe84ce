#pragma once

class QApplication;

namespace fw {

// One look on every desktop: Fusion with a fixed light palette, so a dark
// desktop theme cannot turn black labels on white windows unreadable.
void ApplyLook(QApplication& app);

}  // namespace fw
