#include "toolkit/look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace fw {

void ApplyLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        app.setStyle(fusion);
        app.setPalette(fusion->standardPalette());
    }
}

}  // namespace fw
