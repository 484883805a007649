/*
 * Runs an ask-then-download flow around a PackDownload member. The constructor builds the question
 * label and the two buttons and wires the download's progress and finished signals back into the
 * dialog. Clicking Download starts the transfer. Each progress report replaces the message, and
 * finish either accepts the dialog or shows the error text. Rejecting the dialog cancels the
 * transfer first.
 */
#include "dialogs/DownloadDialog.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/Named.h"
#include "shell/Lang.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ornell {

DownloadDialog::DownloadDialog(const QUrl& address, const QString& packPath, QWidget* parent)
    : QDialog(parent)
    , m_download(address, packPath)
    , m_message(named("message", new QLabel(this)))
    , m_downloadButton(named("downloadButton", new QPushButton(QStringLiteral("Download"), this)))
    , m_cancelButton(named("cancelButton", new QPushButton(lang(TextKey::BTN_CANCEL), this))) {
    setWindowTitle(QStringLiteral("Download Photos"));
    m_message->setText(QStringLiteral("Before continue, need to download some photos from Quorvel "
                                      "server, would you like to download them to your disk "
                                      "now? "));
    m_message->setWordWrap(true);
    m_message->setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addSpacing(8);
    layout->addWidget(okCancelButtons(this, m_downloadButton, m_cancelButton));

    connect(m_downloadButton, &QPushButton::clicked, this, &DownloadDialog::download);
    connect(m_cancelButton, &QPushButton::clicked, this, &DownloadDialog::reject);
    // Each report overwrites the message with the amount received so far, as downloadAmountText
    // formats it, so the question text is gone once progress starts.
    connect(&m_download, &PackDownload::progress, this, [this](qint64 received) {
        m_message->setText(QStringLiteral("Already Downloaded:") + downloadAmountText(received));
    });
    connect(&m_download, &PackDownload::finished, this, &DownloadDialog::finish);
}

QString DownloadDialog::message() const {
    return m_message->text();
}

void DownloadDialog::download() {
    // A second start while a transfer runs is ignored. The disabled button below also stops
    // further clicks.
    if (m_download.running()) return;
    m_downloadButton->setEnabled(false);
    m_message->setText(QStringLiteral("Start Downloading...., please wait for a moment."));
    m_download.start();
}

void DownloadDialog::reject() {
    // The transfer is stopped before the dialog closes. Escape and the window's close button also
    // reach this override, so none of them leave the transfer running.
    m_download.cancel();
    QDialog::reject();
}

void DownloadDialog::finish(bool succeeded) {
    // Success closes the dialog as accepted. A failure leaves it open with the Download button
    // still disabled.
    if (succeeded) {
        accept();
        return;
    }
    // A cancel has already closed the dialog; a failure is told and waits for Cancel.
    if (!m_download.errorText().isEmpty()) m_message->setText(m_download.errorText());
}

} // namespace ornell
