#pragma once

class QWidget;

namespace ornell {

// Lays out a collage page with a side panel: its tool bar over its view on the left, taking
// the room there is, and the side panel on the right.
void LayOutPageWithSidePanel(QWidget& page, QWidget* toolBar, QWidget* view, QWidget* sidePanel);

} // namespace ornell
