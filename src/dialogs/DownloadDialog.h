#pragma once

#include "shell/PackDownload.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace ornell {

// Asks before a decoration pack is fetched, then fetches it with its progress shown. The
// window stays responsive throughout and Cancel stops the transfer at any moment. Accepted
// once the pack is in place; rejected by Cancel. A failure is shown in the dialog, which
// then waits for Cancel.
class DownloadDialog : public QDialog {
    Q_OBJECT

public:
    DownloadDialog(const QUrl& address, const QString& packPath, QWidget* parent = nullptr);

    // The message shown: the question, the progress or what went wrong.
    QString message() const;
    // What the "Download" button does.
    void download();

public slots:
    void reject() override;

private:
    void finish(bool succeeded);

    PackDownload m_download;
    QLabel* m_message;
    QPushButton* m_downloadButton;
    QPushButton* m_cancelButton;
};

} // namespace ornell
