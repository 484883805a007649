/*
 * Edits the joint's arrangement and canvas size through ImageJointPage. Radio clicks and finished
 * edits call the page's setters, and every path ends in refresh, which rewrites all controls from
 * the joint. That way a refused arrangement or size visibly reverts. All controls sit in one
 * container, so a single setEnabled disables them while the joint is empty.
 */
#include "collagewindows/JointCanvasSettings.h"

#include "collagewindows/ImageJointPage.h"
#include "dialogs/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ornell {

JointCanvasSettings::JointCanvasSettings(ImageJointPage& page, QWidget* parent)
    : SettingsWindow("Canvas", parent)
    , m_page(page)
    , m_controls(new QWidget(this))
    , m_horizontal(
          named("horizontalArrangement", new QRadioButton("Horizontal Arrangement", m_controls)))
    , m_vertical(named("verticalArrangement", new QRadioButton("Vertical Arrangement", m_controls)))
    , m_width(named("canvasWidth", new QLineEdit(m_controls)))
    , m_height(named("canvasHeight", new QLineEdit(m_controls))) {
    // clicked, unlike toggled, is not emitted by the setChecked calls in refresh, so refreshing
    // never triggers another arrange.
    connect(m_horizontal, &QRadioButton::clicked, this,
            [this] { arrange(JointArrangement::Horizontal); });
    connect(m_vertical, &QRadioButton::clicked, this,
            [this] { arrange(JointArrangement::Vertical); });
    // editingFinished comes on Enter or when the edit loses focus.
    connect(m_width, &QLineEdit::editingFinished, this,
            [this] { apply(*m_width, &ImageJointPage::setCanvasWidth); });
    connect(m_height, &QLineEdit::editingFinished, this,
            [this] { apply(*m_height, &ImageJointPage::setCanvasHeight); });

    auto* column = new QVBoxLayout(m_controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel("Arrange Style:", m_controls));
    column->addWidget(m_horizontal);
    column->addWidget(m_vertical);
    auto* sizes = new QFormLayout;
    sizes->addRow("Canvas Width:", m_width);
    sizes->addRow("CanvasHeight:", m_height);
    column->addLayout(sizes);
    body().addWidget(m_controls);
    refresh();
}

void JointCanvasSettings::refresh() {
    const ImageJoint& joint = m_page.joint();
    const bool horizontal = joint.Arrangement() == JointArrangement::Horizontal;
    m_horizontal->setChecked(horizontal);
    m_vertical->setChecked(!horizontal);
    m_width->setText(QString::number(joint.CanvasWidth()));
    m_height->setText(QString::number(joint.CanvasHeight()));
    m_controls->setEnabled(joint.Count() > 0);
}

void JointCanvasSettings::arrange(JointArrangement arrangement) {
    m_page.setArrangement(arrangement);
    // A refused arrangement shows the one the joint keeps.
    refresh();
}

void JointCanvasSettings::apply(const QLineEdit& edit, bool (ImageJointPage::*setSide)(int)) {
    bool number = false;
    // Text such as "12px" fails to convert and leaves number false.
    const int side = edit.text().trimmed().toInt(&number);
    // Above the limit: a message. From 1 to the limit but refused: the other message. Not a
    // number, or zero or less, as in "0": only the refresh below.
    if (number && side > kMaxJointSide)
        tell(QString("A side of the joined picture can be at most %1 pixels.").arg(kMaxJointSide));
    else if (number && side > 0 && !(m_page.*setSide)(side))
        tell("The joined picture cannot be that large; it keeps its size.");
    // Always refreshes, so both edits show the joint's real size whatever happened.
    refresh();
}

} // namespace ornell
