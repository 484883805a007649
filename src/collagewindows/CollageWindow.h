#pragma once

#include <QMainWindow>

namespace ornell {

// The photo collage's main window.
class CollageWindow : public QMainWindow {
public:
    explicit CollageWindow(QWidget* parent = nullptr);

private:
    void formCreate();
};

} // namespace ornell
