#include "dialogs/ToolDialog.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/Named.h"
#include "shell/Lang.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace ornell {

ToolDialog::ToolDialog(TextKey title, PreviewBox previewBox, QWidget* parent)
    : QDialog(parent)
    , m_body(new QVBoxLayout)
    , m_okButton(named("okButton", new QPushButton(lang(TextKey::BTN_OK), this)))
    , m_cancelButton(named("cancelButton", new QPushButton(lang(TextKey::BTN_CANCEL), this))) {
    setWindowTitle(lang(title));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_body);
    if (previewBox == PreviewBox::Shown) {
        m_previewBox = named("previewBox", new QCheckBox(lang(TextKey::CHK_PREVIEW), this));
        m_previewBox->setChecked(true);
        // Checking hands the current result over at once; unchecking hands nothing over,
        // so the editor keeps showing the last result it received.
        connect(m_previewBox, &QCheckBox::toggled, this, &ToolDialog::recompute);
        layout->addWidget(m_previewBox);
    }
    m_okButton->setDefault(true);
    layout->addWidget(okCancelButtons(this, m_okButton, m_cancelButton));
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool ToolDialog::previewChecked() const {
    return !m_previewBox || m_previewBox->isChecked();
}

void ToolDialog::setSourcePicture(const Bitmap32&) {}

void ToolDialog::pick(Color32) {}

void ToolDialog::setPicking(bool picking) {
    if (picking == m_picking) return;
    m_picking = picking;
    emit pickingChanged(picking);
}

void ToolDialog::recompute() {
    if (previewChecked()) handOver();
}

void ToolDialog::handOver() {
    emit handedOver(operation());
}

void ToolDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    // A tool makes its controls after the dialog's own buttons. The keyboard should meet the
    // tool's controls first, then Preview, OK and Cancel, and start on the first control.
    std::vector<QWidget*> controls;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        if (widget != m_previewBox && widget != m_okButton && widget != m_cancelButton &&
            (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(this))
            controls.push_back(widget);
    if (controls.empty()) return;
    QWidget* last = controls.back();
    for (QWidget* button : {static_cast<QWidget*>(m_previewBox), static_cast<QWidget*>(m_okButton),
                            static_cast<QWidget*>(m_cancelButton)})
        if (button) {
            setTabOrder(last, button);
            last = button;
        }
    controls.front()->setFocus(Qt::TabFocusReason);
}

} // namespace ornell
