/*
 * Builds a small tool window with an OK/Cancel row above a slider limited to −180…180. Every value
 * the slider takes goes through slide, which hands it to the caller's callback and updates the
 * caption. The done override hands the start value back whenever the window closes with any result
 * but Accepted. The start is clamped so it is a value the slider can hold and the value that
 * undoing restores.
 */
#include "dialogs/DrawObjectAngleDialog.h"

#include "dialogs/Named.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace ornell {
namespace {

constexpr int kLowest = -180;
constexpr int kHighest = 180;

} // namespace

DrawObjectAngleDialog::DrawObjectAngleDialog(const QString& label, int start,
                                             std::function<void(int)> change, QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , m_label(label)
    , m_start(std::clamp(start, kLowest, kHighest))
    , m_change(std::move(change))
    , m_slider(named("angleSlider", new QSlider(Qt::Horizontal, this))) {
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(200, 86);
    setWindowTitle(QStringLiteral("%1 (%2)").arg(m_label).arg(m_start));
    auto* ok = named("okButton", new QPushButton(QStringLiteral("&OK"), this));
    auto* cancel = named("cancelButton", new QPushButton(QStringLiteral("&Cancel"), this));
    ok->setDefault(true);
    for (QPushButton* button : {ok, cancel}) button->setFixedHeight(22);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 2, 0, 2);
    top->addWidget(ok);
    top->addWidget(cancel);
    top->addStretch();
    m_slider->setRange(kLowest, kHighest);
    // One page step is a tenth of the range: 360 / 10 = 36 degrees.
    m_slider->setPageStep(std::max(1, (kHighest - kLowest) / 10));
    m_slider->setTickPosition(QSlider::NoTicks);
    // The value is set before valueChanged is connected below, so the initial value is not handed
    // to the callback.
    m_slider->setValue(m_start);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->addLayout(top);
    layout->addWidget(m_slider, 1);
    m_slider->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_slider, &QSlider::valueChanged, this, &DrawObjectAngleDialog::slide);
}

void DrawObjectAngleDialog::slide(int value) {
    m_change(value);
    setWindowTitle(QStringLiteral("%1 (%2)").arg(m_label).arg(value));
}

void DrawObjectAngleDialog::done(int result) {
    // Escape and the window's close button also end here with a result other than Accepted, so
    // every way out except OK hands the start value back before closing.
    if (result != Accepted) m_change(m_start);
    QDialog::done(result);
}

} // namespace ornell
