/*
 * Builds layouts shared by collage pages: one places a page's tool bar, view and side panel, and
 * the other makes a tool button with its tip, accessible name and optional object name.
 */
#include "collagewindows/PageLayout.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace ornell {

void LayOutPageWithSidePanel(QWidget& page, QWidget* toolBar, QWidget* view, QWidget* sidePanel) {
    auto* centre = new QVBoxLayout;
    centre->addWidget(toolBar);
    centre->addWidget(view, 1);
    auto* layout = new QHBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The centre column gets stretch 1, so spare width goes to it while the side panel keeps its
    // own size.
    layout->addLayout(centre, 1);
    layout->addWidget(sidePanel);
}

QToolButton* MakeToolButton(const char* role, const QString& text, const QString& hint,
                            QWidget* parent) {
    auto* button = new QToolButton(parent);
    if (role) button->setObjectName(QString::fromLatin1(role));
    button->setText(text);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

} // namespace ornell
