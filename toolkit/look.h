#pragma once

class QApplication;
class QString;

namespace fw {

// One look on every desktop: Fusion with a fixed light palette, so a dark
// desktop theme cannot turn black labels on white windows unreadable, and
// one typeface, the Arial of the layouts, also for the system font.
void ApplyLook(QApplication& app);

// Arial itself, or the installed family with its metrics that stands in for
// it. Named directly, it spares each control a substitution search of the
// font configuration.
const QString& ArialFamily();

}  // namespace fw
