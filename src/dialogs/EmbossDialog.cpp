/*
 * Builds the emboss window over an EmbossSettings whose filter every control writes directly. Two
 * lists choose the channel and the style by index, and three sliders set the azimuth, elevation
 * and depth. Apply and OK both run handOver with the operation made from the settings at that
 * moment, so moving a control changes nothing on screen by itself.
 */
#include "dialogs/EmbossDialog.h"

#include "dialogs/Named.h"
#include "dialogs/ParameterSlider.h"
#include "dialogs/SettingsOperation.h"
#include "shell/Lang.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace ornell {
namespace {

// A list of the texts of `keys`, the first at index 0.
QComboBox* listOf(const char* role, std::initializer_list<TextKey> keys, int current,
                  QWidget* parent) {
    auto* list = named(role, new QComboBox(parent));
    for (TextKey key : keys) list->addItem(lang(key));
    list->setCurrentIndex(current);
    return list;
}

} // namespace

EmbossDialog::EmbossDialog(QWidget* parent)
    : ToolDialog(TextKey::STR_EMBOSS, PreviewBox::None, parent) {
    EmbossFilter& filter = m_settings.filter;
    // The list index and the enum value are cast to each other, so the entries must keep the
    // enum's order.
    auto* channelList =
        listOf("channelList",
               {TextKey::STR_RED, TextKey::STR_GREEN, TextKey::STR_BLUE, TextKey::STR_GRAYSCALE},
               static_cast<int>(filter.channel), this);
    auto* styleList = listOf("styleList", {TextKey::STR_BUMPMAP, TextKey::STR_EMBOSS},
                             static_cast<int>(filter.function), this);
    // The lambdas hold a reference to a member of this dialog, and the connection's context is the
    // dialog, so they cannot outlive the filter they write.
    connect(channelList, &QComboBox::currentIndexChanged, this,
            [&filter](int index) { filter.channel = static_cast<EmbossFilter::Channel>(index); });
    connect(styleList, &QComboBox::currentIndexChanged, this,
            [&filter](int index) { filter.function = static_cast<EmbossFilter::Function>(index); });
    auto* lists = new QFormLayout;
    lists->addRow(lang(TextKey::STR_CHANNEL), channelList);
    lists->addRow(lang(TextKey::STR_EMBOESS_STYLE), styleList);
    body()->addLayout(lists);

    // A slider whose caption carries its number ("Azimuth:30") and that stores into `store`.
    auto addSlider = [this](const char* role, TextKey caption, int minimum, int maximum, int start,
                            const std::function<void(int)>& store) {
        auto* slider = new ParameterSlider(QString(), minimum, maximum, start, true, this);
        slider->setRole(QString::fromLatin1(role));
        slider->setBox(ParameterSlider::Box::Hidden);
        auto showAndStore = [slider, caption, store](int value) {
            slider->setCaption(lang(caption) + QLatin1Char(':') + QString::number(value));
            store(value);
        };
        // This first run gives the caption its number before any move and stores the start value
        // in the filter.
        showAndStore(start);
        connect(slider, &ParameterSlider::changed, this, showAndStore);
        body()->addWidget(slider);
    };
    addSlider("azimuth", TextKey::STR_AZIMUTH, 0, EmbossSettings::kMaxAzimuth,
              static_cast<int>(filter.azimuth), [&filter](int v) { filter.azimuth = v; });
    addSlider("elevation", TextKey::STR_ELEVATION, 0, EmbossSettings::kMaxElevation,
              static_cast<int>(filter.elevation), [&filter](int v) { filter.elevation = v; });
    addSlider("depth", TextKey::STR_DEPTH, EmbossSettings::kMinDepth, EmbossSettings::kMaxDepth,
              filter.depth, [&filter](int v) { filter.depth = v; });

    auto* applyButton = named("applyButton", new QPushButton(lang(TextKey::BTN_APPLY), this));
    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    applyRow->addWidget(applyButton);
    body()->addLayout(applyRow);
    connect(applyButton, &QPushButton::clicked, this, &EmbossDialog::handOver);
}

void EmbossDialog::accept() {
    // The current settings are handed over first, so closing keeps the relief of this moment even
    // without a prior Apply.
    handOver();
    ToolDialog::accept();
}

PictureOperation EmbossDialog::operation() const {
    return operationOf(m_settings);
}

} // namespace ornell
