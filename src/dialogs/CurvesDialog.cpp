/*
 * Edits the curves held in m_editing through the graph, the channel and preset boxes and the
 * option buttons. showCurves shows the state back, setting every widget with its signals blocked
 * so the refresh does not re-enter the handlers. User edits go through takeEdit, which clears the
 * preset box, refreshes and recomputes; a chosen preset refreshes and recomputes but keeps its
 * name shown. Files are read and written whole, and each failure is logged and shown in a message
 * that does not block the dialog.
 */
#include "dialogs/CurvesDialog.h"

#include "common/Files.h"
#include "common/Log.h"
#include "dialogs/CurveRamp.h"
#include "dialogs/CurvesGraph.h"
#include "dialogs/CurvesSettings.h"
#include "dialogs/Named.h"
#include "dialogs/SettingsOperation.h"
#include "raster/CurvePresets.h"
#include "shell/Lang.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ornell {
namespace {

// Added to a saved name that has no suffix of its own.
constexpr const char* kCurvesSuffix = "gcv";

// A label whose mnemonic moves the focus to the control.
QLabel* captionFor(TextKey caption, QWidget* control, QWidget* parent) {
    auto* label = new QLabel(lang(caption), parent);
    label->setBuddy(control);
    return label;
}

QGroupBox* pair(TextKey caption, const char* role, QRadioButton* first, QRadioButton* second,
                QWidget* parent) {
    auto* group = named(role, new QGroupBox(lang(caption), parent));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(first);
    layout->addWidget(second);
    return group;
}

// Every status other than the two named ones, Loaded included, maps to the damaged-file text; both
// callers pass only failures.
TextKey reasonOf(CurvesFileStatus status) {
    switch (status) {
    case CurvesFileStatus::WrongHeader:
        return TextKey::STR_CURVES_NOT_A_FILE;
    case CurvesFileStatus::NewerVersion:
        return TextKey::STR_CURVES_NEWER_FILE;
    default:
        return TextKey::STR_CURVES_DAMAGED_FILE;
    }
}

} // namespace

CurvesDialog::CurvesDialog(QWidget* parent)
    : ToolDialog(TextKey::STR_CURVES, PreviewBox::None, parent)
    , m_channelBox(named("channelBox", new QComboBox(this)))
    , m_presetBox(named("presetBox", new QComboBox(this)))
    , m_graph(named("curvesGraph", new CurvesGraph(m_editing, this)))
    , m_inputRamp(named("inputRamp", new CurveRamp(Qt::Horizontal, CurvesGraph::kMargin, this)))
    , m_outputRamp(named("outputRamp", new CurveRamp(Qt::Vertical, CurvesGraph::kMargin, this)))
    , m_smoothOption(named("smoothOption", new QRadioButton(lang(TextKey::STR_SMOOTH_CURVE), this)))
    , m_freeOption(named("freeOption", new QRadioButton(lang(TextKey::STR_FREE_CURVE), this)))
    , m_linearOption(named("linearOption", new QRadioButton(lang(TextKey::STR_LINER), this)))
    , m_logarithmicOption(
          named("logarithmicOption", new QRadioButton(lang(TextKey::STR_Logarithmic), this)))
    , m_xLabel(named("xLabel", new QLabel(this)))
    , m_yLabel(named("yLabel", new QLabel(this)))
    , m_resetChannelButton(
          named("resetChannelButton", new QPushButton(lang(TextKey::BTN_RESET_CHANNEL), this)))
    , m_resetButton(named("resetButton", new QPushButton(lang(TextKey::BTN_RESET), this)))
    , m_loadButton(named("loadButton", new QPushButton(lang(TextKey::BTN_LOAD_CURVES), this)))
    , m_saveButton(named("saveButton", new QPushButton(lang(TextKey::BTN_SAVE_CURVES), this))) {
    for (TextKey channel :
         {TextKey::STR_VALUE, TextKey::STR_RED, TextKey::STR_GREEN, TextKey::STR_BLUE})
        m_channelBox->addItem(lang(channel));
    // Each preset is listed by its base name, with the full name kept as item data, which
    // choosePreset reads back.
    for (const std::string& preset : BuiltInCurvePresets()) {
        const QString file = QString::fromStdString(preset);
        m_presetBox->addItem(QFileInfo(file).completeBaseName(), file);
    }
    // Index -1 leaves no preset chosen, and the placeholder names that state.
    m_presetBox->setPlaceholderText(lang(TextKey::STR_NONE));
    m_presetBox->setCurrentIndex(-1);

    auto* choices = new QHBoxLayout;
    choices->addWidget(captionFor(TextKey::STR_CHANNEL, m_channelBox, this));
    choices->addWidget(m_channelBox);
    choices->addSpacing(12);
    choices->addWidget(captionFor(TextKey::STR_CURVE_PRESET, m_presetBox, this));
    choices->addWidget(m_presetBox);
    choices->addStretch();

    auto* graph = new QGridLayout;
    graph->setSpacing(2);
    graph->addWidget(m_outputRamp, 0, 0);
    graph->addWidget(m_graph, 0, 1);
    graph->addWidget(m_inputRamp, 1, 1);

    auto* coordinates = new QHBoxLayout;
    coordinates->addWidget(m_xLabel);
    coordinates->addWidget(m_yLabel);
    auto* side = new QVBoxLayout;
    side->addWidget(
        pair(TextKey::STR_CURVES_TYPE, "curvesTypeGroup", m_smoothOption, m_freeOption, this));
    side->addWidget(
        pair(TextKey::STR_HISTOGRAM, "histogramGroup", m_linearOption, m_logarithmicOption, this));
    side->addLayout(coordinates);
    side->addStretch();
    for (QPushButton* button : {m_resetChannelButton, m_resetButton, m_loadButton, m_saveButton})
        side->addWidget(button);

    auto* work = new QHBoxLayout;
    work->addLayout(graph);
    work->addLayout(side);
    body()->addLayout(choices);
    body()->addLayout(work);
    // The first refresh; the handlers below are not yet connected.
    showCurves();

    // The editor keeps the channel, and showCurves moves the ramps and the graph to it; the curves
    // stay as they were, so nothing is recomputed.
    connect(m_channelBox, &QComboBox::currentIndexChanged, this, [this](int channel) {
        m_editing.setChannel(channel);
        showCurves();
    });
    // activated fires only on a user choice, not on the setCurrentIndex(-1) calls that clear the
    // box.
    connect(m_presetBox, &QComboBox::activated, this, &CurvesDialog::choosePreset);
    // Only the option turned on changes the type; its partner's toggle off is ignored.
    connect(m_smoothOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on) setCurveType(kSmoothCurve);
    });
    connect(m_freeOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on) setCurveType(kFreeCurve);
    });
    // The histogram scale affects only the drawing, so the graph is redrawn without recomputing.
    connect(m_logarithmicOption, &QRadioButton::toggled, this, [this](bool logarithmic) {
        m_editing.setLogarithmicHistogram(logarithmic);
        m_graph->update();
    });
    // changed only refreshes the input ramp, while edited goes through takeEdit, which also
    // recomputes.
    connect(m_graph, &CurvesGraph::changed, this,
            [this] { m_inputRamp->setCurve(m_editing.shownChannel().curve); });
    connect(m_graph, &CurvesGraph::edited, this, &CurvesDialog::takeEdit);
    connect(m_graph, &CurvesGraph::levelsShown, this, &CurvesDialog::showLevels);
    // Both resets count as edits, so the preset is cleared and the result recomputed.
    connect(m_resetChannelButton, &QPushButton::clicked, this, [this] {
        m_editing.resetChannel();
        takeEdit();
    });
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        m_editing.resetAll();
        takeEdit();
    });
    connect(m_loadButton, &QPushButton::clicked, this, &CurvesDialog::askToLoad);
    connect(m_saveButton, &QPushButton::clicked, this, &CurvesDialog::askToSave);
}

void CurvesDialog::setSourcePicture(const Bitmap32& picture) {
    m_graph->setPicture(picture);
}

PictureOperation CurvesDialog::operation() const {
    return operationOf(CurvesSettings{m_editing.curves()});
}

// Sets each widget to the editor's state with its signals blocked, so the refresh does not call
// setCurveType, the channel handler or the histogram handler back.
void CurvesDialog::showCurves() {
    {
        const QSignalBlocker quiet(m_channelBox);
        m_channelBox->setCurrentIndex(m_editing.channel());
    }
    for (QRadioButton* option :
         {m_editing.curveType() == kSmoothCurve ? m_smoothOption : m_freeOption,
          m_editing.logarithmicHistogram() ? m_logarithmicOption : m_linearOption}) {
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
    m_inputRamp->setChannel(m_editing.channel());
    m_inputRamp->setCurve(m_editing.shownChannel().curve);
    m_outputRamp->setChannel(m_editing.channel());
    m_graph->update();
}

void CurvesDialog::showLevels(int x, int level) {
    m_xLabel->setText(lang(TextKey::STR_X_COORD).arg(x));
    m_yLabel->setText(lang(TextKey::STR_Y_COORD).arg(level));
}

// A type change that leaves the shown curve the same level for level only refreshes the widgets;
// one that reshapes the curve is treated as an edit.
void CurvesDialog::setCurveType(int type) {
    const LevelTable before = m_editing.shownChannel().curve;
    m_editing.setCurveType(type);
    if (m_editing.shownChannel().curve == before) {
        showCurves();
        return;
    }
    // Smoothing a drawn curve resamples it: what is shown is what the editor should get.
    takeEdit();
}

// The curves no longer match any preset, so the box goes back to none before the refresh and the
// new result.
void CurvesDialog::takeEdit() {
    m_presetBox->setCurrentIndex(-1);
    showCurves();
    recompute();
}

// A preset whose bytes cannot be had gets the damaged status but is reported as unreadable, and on
// any failure the box returns to none. On success the preset's name stays selected, because
// takeEdit is not used.
void CurvesDialog::choosePreset(int index) {
    const QString file = m_presetBox->itemData(index).toString();
    const auto bytes = BuiltInCurvePreset(file.toStdString());
    const CurvesFileStatus status = bytes ? m_editing.load(*bytes) : CurvesFileStatus::Damaged;
    if (status != CurvesFileStatus::Loaded) {
        m_presetBox->setCurrentIndex(-1);
        refuseFile(file, bytes ? reasonOf(status) : TextKey::STR_CURVES_UNREADABLE_FILE);
        return;
    }
    showCurves();
    recompute();
}

// The file is read up to kCurvesFileMaxBytes. A failed read of a file larger than that is reported
// as not a curves file, and any other failed read as unreadable. Returns false on every refusal
// and true once the curves are taken as an edit.
bool CurvesDialog::loadCurvesFile(const QString& path) {
    const std::string file = QFile::encodeName(path).toStdString();
    const QString name = QFileInfo(path).fileName();
    const auto bytes = ReadFileBytes(file, kCurvesFileMaxBytes);
    if (!bytes)
        return refuseFile(name, FileSize(file) > static_cast<std::int64_t>(kCurvesFileMaxBytes)
                                    ? TextKey::STR_CURVES_NOT_A_FILE
                                    : TextKey::STR_CURVES_UNREADABLE_FILE);
    const CurvesFileStatus status = m_editing.load(*bytes);
    if (status != CurvesFileStatus::Loaded) return refuseFile(name, reasonOf(status));
    takeEdit();
    return true;
}

// Always returns false, so callers can return its result directly.
bool CurvesDialog::refuseFile(const QString& name, TextKey reason) {
    tell(lang(TextKey::STR_CURVES_LOAD_FAILED).arg(name, lang(reason)));
    return false;
}

// Any exception from building or writing the file is caught and shown with its text, and false is
// returned.
bool CurvesDialog::saveCurvesFile(const QString& path) {
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(),
                            WriteCurvesFile(m_editing.document()));
        return true;
    } catch (const std::exception& error) {
        tell(lang(TextKey::STR_CURVES_SAVE_FAILED)
                 .arg(QFileInfo(path).fileName(), QString::fromLocal8Bit(error.what())));
        return false;
    }
}

void CurvesDialog::askToLoad() {
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      lang(TextKey::STR_CURVES_FILE_FILTER));
    // An empty path means the chooser was cancelled.
    if (!path.isEmpty()) loadCurvesFile(path);
}

void CurvesDialog::askToSave() {
    QString path = QFileDialog::getSaveFileName(this, QString(), QString(),
                                                lang(TextKey::STR_CURVES_FILE_FILTER));
    if (path.isEmpty()) return;
    // Only a name with no suffix gets .gcv: curves becomes curves.gcv, while curves.txt stays as
    // typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + QLatin1String(kCurvesSuffix);
    saveCurvesFile(path);
}

// Logged before it is shown; open() makes the box window-modal, and WA_DeleteOnClose frees it once
// it is closed.
void CurvesDialog::tell(const QString& text) {
    LogLine(text.toStdString());
    // Not waited for, so that the dialog's own work goes on while the message is read.
    auto* message =
        new QMessageBox(QMessageBox::Warning, lang(TextKey::STR_WARN), text, QMessageBox::Ok, this);
    message->setObjectName(QStringLiteral("curvesFileMessage"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

} // namespace ornell
