#pragma once

class QString;
class QToolButton;
class QWidget;

namespace ornell {

// Lays out a collage page with a side panel: its tool bar over its view on the left, taking
// the room there is, and the side panel on the right.
void LayOutPageWithSidePanel(QWidget& page, QWidget* toolBar, QWidget* view, QWidget* sidePanel);

// A tool button of a page showing `text`, with `hint` as its tip and accessible name; named
// for its role when one is given.
QToolButton* MakeToolButton(const char* role, const QString& text, const QString& hint,
                            QWidget* parent);

} // namespace ornell
