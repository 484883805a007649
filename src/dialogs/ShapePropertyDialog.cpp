/*
 * Edits one ShapeObject live: every control on the basic page and the effect page writes straight
 * into the loaded shape. load fills the controls from the shape with m_loading set, so the change
 * signals fired meanwhile write nothing back. editShape is the single gate for writes and does
 * nothing without a shape or while loading. Effects are looked up on the shape by kind, and one is
 * created when a control first switches a kind the shape lacks.
 */
#include "dialogs/ShapePropertyDialog.h"

#include "dialogs/ClampingSpinBox.h"
#include "dialogs/ColourButton.h"
#include "dialogs/DashStyleBox.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/Named.h"
#include "dialogs/ParameterSlider.h"
#include "scene/ObjectEffects.h"
#include "scene/ShapeObject.h"
#include "shell/Lang.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace ornell {
namespace {

// The dash styles in the order this dialog lists their samples.
const std::vector<DashStyle> kDashOrder{DashStyle::Solid, DashStyle::Dash, DashStyle::DashDot,
                                        DashStyle::DashDotDot, DashStyle::Dot};

// The colour of an effect that has one, or none.
QColor* effectColour(SceneEffect& effect) {
    // Only a shadow or an effect derived from GlowBase gives a colour here; any other effect gives
    // null.
    if (auto* shadow = dynamic_cast<ShadowEffect*>(&effect)) return &shadow->color;
    if (auto* glow = dynamic_cast<GlowBase*>(&effect)) return &glow->color;
    return nullptr;
}

// The width and height boxes share the dialog's side limits.
QSpinBox* sideBox(const char* role, QWidget* parent) {
    auto* box = named(role, new ClampingSpinBox(parent));
    box->setRange(ShapePropertyDialog::kSmallestSide, ShapePropertyDialog::kLargestSide);
    return box;
}

// Rounds to nearest with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int whole(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

// The stroke starts black and the fill light grey; load replaces both.
ShapePropertyDialog::ShapePropertyDialog(QWidget* parent)
    : QDialog(parent)
    , m_pages(named("pages", new QTabWidget(this)))
    , m_thickness(new ParameterSlider(lang(TextKey::STR_STROKE_THICKNESS), kThinnest, kThickest,
                                      kThinnest, true, this))
    , m_strokeColour(named("strokeColourButton",
                           new ColourButton(0xFF000000, lang(TextKey::STR_STROKE_COLOR), this)))
    , m_fillColour(named("fillColourButton",
                         new ColourButton(0xFFE0E0E0, lang(TextKey::STR_FILL_COLOR), this)))
    , m_dash(named("dashList", new DashStyleBox(kDashOrder, this)))
    , m_opacity(
          new ParameterSlider(lang(TextKey::STR_OPACITY), kFaintest, kOpaque, kOpaque, true, this))
    , m_width(sideBox("widthBox", this))
    , m_height(sideBox("heightBox", this))
    , m_okButton(named("okButton", new QPushButton(lang(TextKey::BTN_OK), this)))
    , m_cancelButton(named("cancelButton", new QPushButton(lang(TextKey::BTN_CANCEL), this))) {
    // The title is the property command's caption with each "..." removed.
    setWindowTitle(lang(TextKey::BTN_PROPERTY).remove(QStringLiteral("...")));
    m_thickness->setRole(QStringLiteral("thickness"));
    m_thickness->setBox(ParameterSlider::Box::ReadOnly);
    m_opacity->setRole(QStringLiteral("opacity"));
    m_opacity->setBox(ParameterSlider::Box::ReadOnly);
    m_pages->addTab(basicPage(), lang(TextKey::STR_BASIC_PROPERTY));
    m_pages->addTab(effectPage(), lang(TextKey::STR_EFFTECT));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(okCancelButtons(this, m_okButton, m_cancelButton));
    m_okButton->setDefault(true);
    // The keyboard reaches the buttons after the last page.
    setTabOrder(m_effects.back().box, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    connect(m_thickness, &ParameterSlider::changed, this, [this](int thickness) {
        editShape([thickness](ShapeObject& shape) { shape.setOutlineThickness(thickness); });
    });
    connect(m_strokeColour, &ColourButton::colourChanged, this, [this](Color32 colour) {
        editShape([colour](ShapeObject& s) { s.setOutlineColor(QColor::fromRgba(colour)); });
    });
    connect(m_fillColour, &ColourButton::colourChanged, this, [this](Color32 colour) {
        editShape([colour](ShapeObject& shape) {
            // Choosing a fill colour also turns the fill on.
            shape.setFillColor(QColor::fromRgba(colour));
            shape.setFillEnabled(true);
        });
    });
    connect(m_dash, &DashStyleBox::dashChosen, this, [this](DashStyle dash) {
        editShape([dash](ShapeObject& shape) { shape.setDash(dash); });
    });
    connect(m_opacity, &ParameterSlider::changed, this, [this](int opacity) {
        // The slider's percent becomes a 0 to 1 opacity: 75 gives 0.75.
        editShape([opacity](ShapeObject& shape) { shape.setOpacity(opacity / 100.0); });
    });
    // A mirrored shape stays mirrored.
    connect(m_width, &QSpinBox::valueChanged, this, [this](int width) {
        // copysign takes the sign of the current width, so a shape of width -80 set to 120 becomes
        // -120.
        editShape([width](ShapeObject& s) { s.setWidth(std::copysign(width, s.width())); });
    });
    connect(m_height, &QSpinBox::valueChanged, this, [this](int height) {
        editShape([height](ShapeObject& s) { s.setHeight(std::copysign(height, s.height())); });
    });
    for (const EffectControl& control : m_effects) {
        // The control is captured by value, so each slot keeps its own kind and widget pointers. A
        // colour change also writes the box's on or off state into the effect.
        connect(control.box, &QCheckBox::toggled, this, [this, control] { switchEffect(control); });
        if (control.colour)
            connect(control.colour, &ColourButton::colourChanged, this,
                    [this, control] { switchEffect(control); });
    }
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* ShapePropertyDialog::basicPage() {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    form->addRow(m_thickness);
    form->addRow(lang(TextKey::STR_STROKE_COLOR), m_strokeColour);
    form->addRow(lang(TextKey::STR_FILL_COLOR), m_fillColour);
    form->addRow(lang(TextKey::STR_STROKE_DASH), m_dash);
    form->addRow(m_opacity);
    form->addRow(lang(TextKey::STR_WIDTH), m_width);
    form->addRow(lang(TextKey::STR_HEIGHT), m_height);
    return page;
}

QWidget* ShapePropertyDialog::effectPage() {
    auto* page = new QWidget(this);
    // The list sets the row order. Only shadow, glow and inner glow pass a start colour, so only
    // they get a colour button.
    m_effects = {
        effectControl("shadow", QStringLiteral("shadow"), TextKey::STR_SHADOW, 0xFF5F5E5E),
        effectControl("bevel", QStringLiteral("bevel"), TextKey::CHK_BEVELS_EFFECT),
        effectControl("blur", QStringLiteral("blur"), TextKey::CHK_BLUR_EFFECT),
        effectControl("glow", QStringLiteral("glow"), TextKey::CHK_GLOW_EFFECT, 0xFFC81616),
        effectControl("innerGlow", QStringLiteral("innerGlow"), TextKey::CHK_INTERGLOW_EFFECT,
                      0xFF0990D6),
        effectControl("reflection", QStringLiteral("reflection"), TextKey::CHK_REFLECTION_EFFECT),
    };
    auto* grid = new QGridLayout(page);
    for (int row = 0; row < static_cast<int>(m_effects.size()); ++row) {
        grid->addWidget(m_effects[row].box, row, 0);
        if (m_effects[row].colour) grid->addWidget(m_effects[row].colour, row, 1);
    }
    // Column 2 and the row after the last take the spare space, so the controls stay packed at the
    // top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(static_cast<int>(m_effects.size()), 1);
    return page;
}

ShapePropertyDialog::EffectControl ShapePropertyDialog::effectControl(const char* role,
                                                                      const QString& kind,
                                                                      TextKey caption,
                                                                      Color32 startColour) {
    auto* box = new QCheckBox(lang(caption), this);
    box->setObjectName(QLatin1String(role) + QLatin1String("Box"));
    ColourButton* colour = nullptr;
    // A start colour of 0 makes no colour button.
    if (startColour != 0) {
        const QString name =
            QStringLiteral("%1 – %2").arg(lang(caption), lang(TextKey::STR_FRAME_COLOR));
        colour = new ColourButton(startColour, name, this);
        colour->setObjectName(QLatin1String(role) + QLatin1String("ColourButton"));
    }
    return {kind, box, colour};
}

void ShapePropertyDialog::load(ShapeObject& shape) {
    // m_shape is set before the controls so showEffects can read it. m_loading stays true until
    // every control is set, because each setter may emit a change that editShape must ignore.
    m_shape = &shape;
    m_loading = true;
    m_thickness->setValue(whole(shape.outlineThickness()));
    m_strokeColour->setColour(shape.outlineColor().rgba());
    m_fillColour->setColour(shape.fillColor().rgba());
    m_opacity->setValue(whole(shape.opacity() * 100));
    // The boxes show sizes without sign; the sign is restored on edit.
    m_width->setValue(whole(std::abs(shape.width())));
    m_height->setValue(whole(std::abs(shape.height())));
    m_dash->setDash(shape.dash());
    showEffects();
    m_loading = false;
}

// Each box shows the effect its change would switch: the first of its kind.
void ShapePropertyDialog::showEffects() {
    for (const EffectControl& control : m_effects) {
        SceneEffect* effect = m_shape->findEffect(control.kind);
        // A missing effect shows unchecked; a found one shows its enabled flag.
        control.box->setChecked(effect && effect->enabled);
        const QColor* colour = effect ? effectColour(*effect) : nullptr;
        // The button keeps its colour when the effect is missing or has no colour.
        if (control.colour && colour) control.colour->setColour(colour->rgba());
    }
}

// Switches the first effect of the kind and only adds one, made by makeEffect, when the shape has
// none, so repeated switching never adds a second. During load, the box's toggled signal also
// lands here, but editShape ignores it, so showing a shape creates no effect.
void ShapePropertyDialog::switchEffect(const EffectControl& control) {
    editShape([&control](ShapeObject& shape) {
        SceneEffect* effect = shape.findEffect(control.kind);
        if (!effect) effect = shape.addEffect(makeEffect(control.kind));
        effect->enabled = control.box->isChecked();
        QColor* colour = effectColour(*effect);
        // The button's colour is written only to an effect that has one.
        if (control.colour && colour) *colour = QColor::fromRgba(control.colour->colour());
        shape.effectsChanged();
    });
}

template <class Edit> void ShapePropertyDialog::editShape(Edit edit) {
    // Nothing is written without a loaded shape or while load is filling the controls.
    if (m_shape && !m_loading) edit(*m_shape);
}

void ShapePropertyDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window restored by the system is shown again without being opened again.
    if (!event->spontaneous()) m_pages->setCurrentIndex(0);
}

} // namespace ornell
