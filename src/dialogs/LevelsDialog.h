#pragma once

#include "dialogs/LevelsSettings.h"
#include "dialogs/ToolDialog.h"

class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace ornell {

class HistogramView;
class LevelsBar;

// Levels per channel (value, red, green, blue) over a histogram of the picture: the input
// range with the gamma between its ends and the output range, each on a bar of handles and
// in a number box that follow each other. A result is handed over whenever a control is let
// go (a handle, a number, Auto, a reset), not while a handle is dragged.
//
// The tool stays open beside the editor: the editor gives it the picture again whenever the
// picture changes (setSourcePicture), and the histogram and Auto follow. The window keeps
// only that picture's counts; its operation holds the levels alone and works on whatever
// picture it is given.
//
// Three eyedroppers take the black, gray or white point from a pixel of the picture
// (LevelsSettings::pickBlack and its siblings tell how); one is on at a time, pressing it
// again switches it off, and it stays on for further picks.
class LevelsDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit LevelsDialog(QWidget* parent = nullptr);

    void setSourcePicture(const Bitmap32& picture) override;
    void pick(Color32 colour) override;

public slots:
    void accept() override;

protected:
    PictureOperation operation() const override;

private:
    enum class Picker { None, Black, Gray, White };

    QToolButton* makePicker(Picker picker, TextKey hint, const char* role, const QColor& colour);
    void setPicker(Picker picker, bool on);
    void dragInput(int handle, double level);
    void stepInput(int handle, int levels);
    void dragOutput(int handle, double level);
    void stepOutput(int handle, int levels);
    // Writes every control of the selected channel from the settings.
    void showSettings();
    // After a change the user has let go of: shows it and hands the result over.
    void settle();

    LevelsSettings m_settings;
    int m_channel = 0;
    Picker m_picker = Picker::None;

    // In the order the keyboard visits them, as they are made.
    QComboBox* m_channelBox;
    QPushButton* m_channelResetButton;
    QRadioButton* m_linearOption;
    QRadioButton* m_logarithmicOption;
    HistogramView* m_histogram;
    LevelsBar* m_inputBar;
    QSpinBox* m_lowInputBox;
    QDoubleSpinBox* m_gammaBox;
    QSpinBox* m_highInputBox;
    LevelsBar* m_outputBar;
    QSpinBox* m_lowOutputBox;
    QSpinBox* m_highOutputBox;
    QPushButton* m_autoButton;
    QPushButton* m_resetButton;
    QToolButton* m_blackPicker;
    QToolButton* m_grayPicker;
    QToolButton* m_whitePicker;
};

} // namespace ornell
