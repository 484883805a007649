/*
 * Builds the levels dialog around a single LevelsSettings that stores everything the user sets.
 * Every widget edits the settings of channel m_channel, and showSettings then copies that channel
 * back into the number boxes and both bars with their signals blocked. settle also calls
 * recompute: handle drags only redraw the bars and the picture follows on release, while key
 * steps, boxes, buttons and picks recompute at once. operation turns the settings into the picture
 * operation.
 */
#include "dialogs/LevelsDialog.h"

#include "dialogs/ClampingSpinBox.h"
#include "dialogs/HistogramView.h"
#include "dialogs/LevelsBar.h"
#include "dialogs/Named.h"
#include "dialogs/SettingsOperation.h"
#include "raster/Rounding.h"
#include "shell/Lang.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace ornell {
namespace {

// Handle indices in the order each bar is built in the constructor: black point, gamma, white
// point for input, and black point, white point for output.
enum InputHandle { kLowInput, kGamma, kHighInput };
enum OutputHandle { kLowOutput, kHighOutput };

const QColor kGrayHandle(128, 128, 128);

// The colour of the channel at full level: white for the value channel.
QColor channelColour(int channel, int level) {
    // Channels 0 to 3 follow the items of the channel box: value, red, green, blue.
    switch (channel) {
    case 1:
        return QColor(level, 0, 0);
    case 2:
        return QColor(0, level, 0);
    case 3:
        return QColor(0, 0, level);
    default:
        return QColor(level, level, level);
    }
}

// "Input Levels – Black point": what a number box is, read aloud.
QString partName(TextKey bar, TextKey part) {
    return QStringLiteral("%1 – %2").arg(lang(bar), lang(part));
}

QSpinBox* levelBox(const char* role, const QString& name, QWidget* parent) {
    auto* box = named(role, new ClampingSpinBox(parent));
    box->setRange(0, 255);
    // A typed number counts once it is confirmed, not at every keystroke.
    box->setKeyboardTracking(false);
    box->setAccessibleName(name);
    return box;
}

// The widgets side by side; a null one stands for a stretch.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget)
            layout->addWidget(widget);
        else
            layout->addStretch();
    }
    return layout;
}

} // namespace

LevelsDialog::LevelsDialog(QWidget* parent)
    : ToolDialog(TextKey::STR_LEVELS, PreviewBox::Shown, parent)
    , m_channelBox(named("channelBox", new QComboBox(this)))
    , m_channelResetButton(
          named("channelResetButton", new QPushButton(lang(TextKey::BTN_RESET_CHANNEL), this)))
    , m_linearOption(named("linearOption", new QRadioButton(lang(TextKey::STR_LINER), this)))
    , m_logarithmicOption(
          named("logarithmicOption", new QRadioButton(lang(TextKey::STR_Logarithmic), this)))
    , m_histogram(named("histogramView", new HistogramView(this)))
    , m_inputBar(named("inputBar", new LevelsBar({{Qt::black, lang(TextKey::STR_BLACK_POINT)},
                                                  {kGrayHandle, lang(TextKey::STR_GAMMA)},
                                                  {Qt::white, lang(TextKey::STR_WHITE_POINT)}},
                                                 this)))
    , m_lowInputBox(levelBox("lowInputBox",
                             partName(TextKey::STR_INPUT_LEVELS, TextKey::STR_BLACK_POINT), this))
    , m_gammaBox(named("gammaBox", new QDoubleSpinBox(this)))
    , m_highInputBox(levelBox("highInputBox",
                              partName(TextKey::STR_INPUT_LEVELS, TextKey::STR_WHITE_POINT), this))
    , m_outputBar(named("outputBar", new LevelsBar({{Qt::black, lang(TextKey::STR_BLACK_POINT)},
                                                    {Qt::white, lang(TextKey::STR_WHITE_POINT)}},
                                                   this)))
    , m_lowOutputBox(levelBox("lowOutputBox",
                              partName(TextKey::STR_OUTPUT_LEVELS, TextKey::STR_BLACK_POINT), this))
    , m_highOutputBox(levelBox(
          "highOutputBox", partName(TextKey::STR_OUTPUT_LEVELS, TextKey::STR_WHITE_POINT), this))
    , m_autoButton(named("autoButton", new QPushButton(lang(TextKey::BTN_AUTO), this)))
    , m_resetButton(named("resetButton", new QPushButton(lang(TextKey::BTN_RESET), this)))
    , m_blackPicker(
          makePicker(Picker::Black, TextKey::STR_PICK_BLACK, "blackPickerButton", Qt::black))
    , m_grayPicker(
          makePicker(Picker::Gray, TextKey::STR_PICK_GRAY, "grayPickerButton", kGrayHandle))
    , m_whitePicker(
          makePicker(Picker::White, TextKey::STR_PICK_WHITE, "whitePickerButton", Qt::white)) {
    // The item order fixes the index kept in m_channel and passed to channelColour.
    for (TextKey channel :
         {TextKey::STR_VALUE, TextKey::STR_RED, TextKey::STR_GREEN, TextKey::STR_BLUE})
        m_channelBox->addItem(lang(channel));
    auto* channelLabel = new QLabel(lang(TextKey::STR_CHANNEL), this);
    channelLabel->setBuddy(m_channelBox);
    // Linear starts checked. The histogram's scale follows only the logarithmic button's toggled
    // signal, which fires in both directions because the two buttons exclude each other.
    m_linearOption->setChecked(true);
    m_inputBar->setAccessibleName(lang(TextKey::STR_INPUT_LEVELS));
    m_outputBar->setAccessibleName(lang(TextKey::STR_OUTPUT_LEVELS));
    m_gammaBox->setRange(LevelsSettings::kMinimumGamma, LevelsSettings::kMaximumGamma);
    m_gammaBox->setDecimals(2);
    m_gammaBox->setSingleStep(0.1);
    m_gammaBox->setKeyboardTracking(false);
    m_gammaBox->setAccessibleName(partName(TextKey::STR_INPUT_LEVELS, TextKey::STR_GAMMA));
    m_autoButton->setToolTip(lang(TextKey::STR_AUTO_LEVELS));

    body()->addLayout(row({channelLabel, m_channelBox, m_channelResetButton, nullptr,
                           m_linearOption, m_logarithmicOption}));
    body()->addWidget(new QLabel(lang(TextKey::STR_INPUT_LEVELS), this));
    // The histogram's levels stand over the same levels of the ramp below it.
    auto* histogramRow = row({m_histogram});
    histogramRow->setContentsMargins(LevelsBar::kMargin, 0, LevelsBar::kMargin, 0);
    body()->addLayout(histogramRow);
    body()->addWidget(m_inputBar);
    body()->addLayout(row({m_lowInputBox, nullptr, m_gammaBox, nullptr, m_highInputBox}));
    body()->addWidget(new QLabel(lang(TextKey::STR_OUTPUT_LEVELS), this));
    body()->addWidget(m_outputBar);
    body()->addLayout(row({m_lowOutputBox, nullptr, m_highOutputBox}));
    body()->addLayout(
        row({m_autoButton, m_resetButton, nullptr, m_blackPicker, m_grayPicker, m_whitePicker}));

    connect(m_channelBox, &QComboBox::currentIndexChanged, this, [this](int channel) {
        // Switching channel changes no setting, so it refreshes the widgets and the histogram
        // without recomputing.
        m_channel = channel;
        m_histogram->setChannel(channel);
        showSettings();
    });
    connect(m_logarithmicOption, &QRadioButton::toggled, this, [this](bool logarithmic) {
        m_histogram->setScale(logarithmic ? HistogramScale::Logarithmic : HistogramScale::Linear);
    });
    connect(m_channelResetButton, &QPushButton::clicked, this, [this] {
        m_settings.resetChannel(m_channel);
        settle();
    });
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        m_settings.resetAll();
        settle();
    });
    connect(m_autoButton, &QPushButton::clicked, this, [this] {
        m_settings.autoLevels(m_histogram->histogram());
        settle();
    });

    // A drag changes the settings but only refreshes the widgets. The release of either bar then
    // settles once, so the picture is recomputed once per drag rather than at every mouse move.
    connect(m_inputBar, &LevelsBar::dragged, this, &LevelsDialog::dragInput);
    connect(m_inputBar, &LevelsBar::stepped, this, &LevelsDialog::stepInput);
    connect(m_outputBar, &LevelsBar::dragged, this, &LevelsDialog::dragOutput);
    connect(m_outputBar, &LevelsBar::stepped, this, &LevelsDialog::stepOutput);
    for (LevelsBar* bar : {m_inputBar, m_outputBar})
        connect(bar, &LevelsBar::released, this, &LevelsDialog::settle);

    // Wires a number box to a LevelsSettings setter through a member pointer. Keyboard tracking is
    // off and showSettings blocks the boxes' signals, so valueChanged comes only from the user's
    // own edits.
    const auto onLevel = [this](QSpinBox* box, void (LevelsSettings::*set)(int, int)) {
        connect(box, &QSpinBox::valueChanged, this, [this, set](int level) {
            (m_settings.*set)(m_channel, level);
            settle();
        });
    };
    onLevel(m_lowInputBox, &LevelsSettings::setLowInput);
    onLevel(m_highInputBox, &LevelsSettings::setHighInput);
    onLevel(m_lowOutputBox, &LevelsSettings::setLowOutput);
    onLevel(m_highOutputBox, &LevelsSettings::setHighOutput);
    connect(m_gammaBox, &QDoubleSpinBox::valueChanged, this, [this](double gamma) {
        m_settings.setGamma(m_channel, gamma);
        settle();
    });

    // Fills every widget from the settings as they start.
    showSettings();
}

QToolButton* LevelsDialog::makePicker(Picker picker, TextKey hint, const char* role,
                                      const QColor& colour) {
    auto* button = named(role, new QToolButton(this));
    // A 16 × 16 swatch of the colour with a one-pixel border. The temporary QPainter is destroyed
    // at the end of its statement, which finishes the painting before the pixmap becomes an icon.
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    QPainter(&swatch).drawRect(0, 0, 15, 15);
    button->setIcon(QIcon(swatch));
    button->setCheckable(true);
    button->setToolTip(lang(hint));
    button->setAccessibleName(lang(hint));
    connect(button, &QToolButton::toggled, this,
            [this, picker](bool on) { setPicker(picker, on); });
    return button;
}

void LevelsDialog::setPicker(Picker picker, bool on) {
    if (on) {
        m_picker = picker;
        // One eyedropper at a time: pressing one releases the others.
        for (auto [other, button] :
             {std::pair{Picker::Black, m_blackPicker}, std::pair{Picker::Gray, m_grayPicker},
              std::pair{Picker::White, m_whitePicker}})
            if (other != picker) {
                // Blocking the other button's signals keeps its unchecking from calling setPicker
                // again.
                const QSignalBlocker quiet(button);
                button->setChecked(false);
            }
    } else if (m_picker == picker) {
        m_picker = Picker::None;
    }
    // Picking stays on while any of the three pickers is chosen.
    setPicking(m_picker != Picker::None);
}

void LevelsDialog::setSourcePicture(const Bitmap32& picture) {
    // Only the histogram takes the picture; auto levels later read its histogram back from there.
    m_histogram->setPicture(picture);
}

void LevelsDialog::pick(Color32 colour) {
    // A pick adjusts only the current channel. With no picker chosen the click is ignored and
    // nothing is recomputed.
    switch (m_picker) {
    case Picker::Black:
        m_settings.pickBlack(m_channel, colour);
        break;
    case Picker::Gray:
        m_settings.pickGray(m_channel, colour);
        break;
    case Picker::White:
        m_settings.pickWhite(m_channel, colour);
        break;
    case Picker::None:
        return;
    }
    settle();
}

// The end points take whole levels, so 127.6 becomes 128, while the gamma handle passes its
// fractional level to moveGrayHandle as it is.
void LevelsDialog::dragInput(int handle, double level) {
    switch (handle) {
    case kLowInput:
        m_settings.setLowInput(m_channel, RoundToInt(level));
        break;
    case kGamma:
        m_settings.moveGrayHandle(m_channel, level);
        break;
    case kHighInput:
        m_settings.setHighInput(m_channel, RoundToInt(level));
        break;
    }
    // There is no recompute here; the bar's released signal settles the change.
    showSettings();
}

void LevelsDialog::stepInput(int handle, int levels) {
    // Steps add to the channel's stored levels. The gamma handle's step goes to stepGrayHandle
    // instead of being added to a stored value.
    const LevelsChannel& c = m_settings.channel(m_channel);
    switch (handle) {
    case kLowInput:
        m_settings.setLowInput(m_channel, c.lowInput + levels);
        break;
    case kGamma:
        m_settings.stepGrayHandle(m_channel, levels);
        break;
    case kHighInput:
        m_settings.setHighInput(m_channel, c.highInput + levels);
        break;
    }
    // Each key press is a finished change, so it recomputes at once.
    settle();
}

void LevelsDialog::dragOutput(int handle, double level) {
    // Any handle other than the black point is treated as the white point.
    if (handle == kLowOutput)
        m_settings.setLowOutput(m_channel, RoundToInt(level));
    else
        m_settings.setHighOutput(m_channel, RoundToInt(level));
    showSettings();
}

void LevelsDialog::stepOutput(int handle, int levels) {
    const LevelsChannel& c = m_settings.channel(m_channel);
    if (handle == kLowOutput)
        m_settings.setLowOutput(m_channel, c.lowOutput + levels);
    else
        m_settings.setHighOutput(m_channel, c.highOutput + levels);
    settle();
}

void LevelsDialog::showSettings() {
    const LevelsChannel& c = m_settings.channel(m_channel);
    // The blockers stop setValue from emitting valueChanged, which would write the shown values
    // back into the settings and settle again inside every settle.
    const std::pair<QSpinBox*, int> levels[] = {{m_lowInputBox, c.lowInput},
                                                {m_highInputBox, c.highInput},
                                                {m_lowOutputBox, c.lowOutput},
                                                {m_highOutputBox, c.highOutput}};
    for (auto [box, level] : levels) {
        const QSignalBlocker quiet(box);
        box->setValue(level);
    }
    {
        const QSignalBlocker quiet(m_gammaBox);
        m_gammaBox->setValue(c.gamma);
    }
    // The middle input handle sits at the settings' gray-handle level, not at the gamma value
    // itself.
    m_inputBar->setLevels(
        {double(c.lowInput), m_settings.grayHandle(m_channel), double(c.highInput)});
    m_outputBar->setLevels({double(c.lowOutput), double(c.highOutput)});
    // The input ramp shows each level as the channel's settings map it, and the output ramp shows
    // the plain 0 to 255 shades of the channel; for the value channel both are grays.
    const LevelTable ramp = m_settings.inputRamp(m_channel);
    std::array<QColor, 256> inputRamp, outputRamp;
    for (int level = 0; level < 256; ++level) {
        inputRamp[level] = channelColour(m_channel, ramp[level]);
        outputRamp[level] = channelColour(m_channel, level);
    }
    m_inputBar->setRamp(inputRamp);
    m_outputBar->setRamp(outputRamp);
}

void LevelsDialog::settle() {
    showSettings();
    recompute();
}

void LevelsDialog::accept() {
    // Recomputes from the current settings once more before the base class accepts, so the
    // accepted result is computed from the settings as they now stand.
    recompute();
    ToolDialog::accept();
}

PictureOperation LevelsDialog::operation() const {
    return operationOf(m_settings);
}

} // namespace ornell
