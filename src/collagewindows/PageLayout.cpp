#include "collagewindows/PageLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ornell {

void LayOutPageWithSidePanel(QWidget& page, QWidget* toolBar, QWidget* view, QWidget* sidePanel) {
    auto* centre = new QVBoxLayout;
    centre->addWidget(toolBar);
    centre->addWidget(view, 1);
    auto* layout = new QHBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(centre, 1);
    layout->addWidget(sidePanel);
}

} // namespace ornell
