#pragma once

#include <QMainWindow>

namespace ornell {

// The photo collage's main window.
class TfrmPhotoJoin : public QMainWindow {
public:
    explicit TfrmPhotoJoin(QWidget* parent = nullptr);

private:
    void FormCreate();
};

} // namespace ornell
