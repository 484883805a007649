#pragma once

#include "dialogs/CurvesEditing.h"
#include "dialogs/ToolDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ornell {

class CurveRamp;
class CurvesGraph;

// Bends the tone curve of the value channel or of red, green or blue on a graph over the
// picture's histogram: smooth curves through points, or free curves drawn with the pointer.
// There is no Preview box: the result is handed over whenever the pointer lets go of the
// graph, a key moves or removes a point, a curve is reset, a preset or a curves file is
// loaded, or making a drawn curve smooth changes it. Curves can be saved to and loaded from
// curves files; a file that cannot be loaded is named in a message and changes nothing.
class CurvesDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit CurvesDialog(QWidget* parent = nullptr);

    // The histogram shown behind the curve is counted from this picture.
    void setSourcePicture(const Bitmap32& picture) override;

    const CurvesEditing& editing() const { return m_editing; }

    // Shows the curves of the file and hands them over; true when it could be read.
    bool loadCurvesFile(const QString& path);
    // Writes the curves to the file, whole or not at all; true when it was written.
    bool saveCurvesFile(const QString& path);

protected:
    PictureOperation operation() const override;

private:
    void showCurves();
    void showLevels(int x, int level);
    void setCurveType(int type);
    // A change of the curves the user made: the preset shown no longer describes them.
    void takeEdit();
    void choosePreset(int index);
    // Says why the curves file `name` cannot be loaded; false.
    bool refuseFile(const QString& name, TextKey reason);
    void askToLoad();
    void askToSave();
    void tell(const QString& text);

    CurvesEditing m_editing;
    QComboBox* m_channelBox;
    QComboBox* m_presetBox;
    CurvesGraph* m_graph;
    CurveRamp* m_inputRamp;
    CurveRamp* m_outputRamp;
    QRadioButton* m_smoothOption;
    QRadioButton* m_freeOption;
    QRadioButton* m_linearOption;
    QRadioButton* m_logarithmicOption;
    QLabel* m_xLabel;
    QLabel* m_yLabel;
    QPushButton* m_resetChannelButton;
    QPushButton* m_resetButton;
    QPushButton* m_loadButton;
    QPushButton* m_saveButton;
};

} // namespace ornell
