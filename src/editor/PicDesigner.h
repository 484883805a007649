#pragma once

#include <QMainWindow>
#include <memory>

namespace ornell {

class TThreadedChecker;

// The picture editor's main window.
class TfrmPicDesigner : public QMainWindow {
public:
    explicit TfrmPicDesigner(QWidget* parent = nullptr);
    ~TfrmPicDesigner() override;

private:
    void FormCreate();

    // Sends the usage report and fetches the update notice while the editor runs.
    std::unique_ptr<TThreadedChecker> FChecker;
};

} // namespace ornell
