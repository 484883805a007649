/*
 * Tests the curves dialog end to end over a photo-like picture, some of whose pixels are not
 * opaque. Shown builds and shows the dialog and catches what it hands over. It drives the graph
 * with mouse events placed by level through positionOf, and with key clicks sent to the focused
 * widget. Each hand-over is checked against throughEngine, which runs CurvesTool on the same
 * curves, and sometimes also at a reduced scale. Other tests cover the pointer labels, the
 * presets, saving and loading curve files with their messages, the resets, keyboard editing,
 * smoothing and the histogram.
 */
#include "dialogs/CurvesDialog.h"
#include "dialogs/CurvesGraph.h"
#include "raster/CurvePresets.h"
#include "raster/CurvesTool.h"
#include "raster/Histogram.h"
#include "raster/ToneTable.h"
#include "shell/Lang.h"

#include "HandOvers.h"
#include "PhotoLike.h"
#include "TempDir.h"
#include "UsedPoints.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::HandOvers;
using test::usedPoints;

// A photograph with a few pixels that are not opaque, whose alpha the curves keep.
Bitmap32 photo() {
    Bitmap32 picture = test::MakePhotoLike(40, 24, 3);
    // Clears the highest bit of every third pixel on row 5 (x = 0, 3, … 39, 14 pixels), so these
    // pixels are not opaque.
    for (int x = 0; x < 40; x += 3) picture.SetPixel(x, 5, picture.Pixel(x, 5) & 0x7FFFFFFF);
    return picture;
}

// What the engine makes of the picture with these curves.
Bitmap32 throughEngine(const Bitmap32& picture, const CurvesModel& curves) {
    // A fresh CurvesTool gets a copy of the curves and applies them to kRGBChannels. The result is
    // the reference that every hand-over must equal.
    CurvesTool tool(picture);
    tool.Curves() = curves;
    Bitmap32 result;
    tool.Apply(result, kRGBChannels);
    return result;
}

// The dialog, shown over the photograph, with its controls and its hand-overs caught.
struct Shown {
    Shown()
        : handOvers(dialog)
        , graph(*dialog.findChild<CurvesGraph*>("curvesGraph"))
        , channel(*dialog.findChild<QComboBox*>("channelBox"))
        , presets(*dialog.findChild<QComboBox*>("presetBox"))
        , smooth(*dialog.findChild<QRadioButton*>("smoothOption"))
        , free(*dialog.findChild<QRadioButton*>("freeOption"))
        , logarithmic(*dialog.findChild<QRadioButton*>("logarithmicOption"))
        , xLabel(*dialog.findChild<QLabel*>("xLabel"))
        , yLabel(*dialog.findChild<QLabel*>("yLabel"))
        , resetChannel(*dialog.findChild<QPushButton*>("resetChannelButton"))
        , reset(*dialog.findChild<QPushButton*>("resetButton")) {
        // The source is set before the dialog is shown, so its histogram and later hand-overs work
        // on this picture.
        dialog.setSourcePicture(picture);
        dialog.show();
    }

    // The levels become a widget position through the graph's own positionOf, and the event goes
    // straight to the graph. A move has no button of its own but holds the left one, so a move
    // between press and release acts as a drag.
    void mouse(QEvent::Type type, QPoint levels) {
        const QPointF at = graph.positionOf(levels);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, graph.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&graph, &event);
    }
    // Presses at the first levels, moves through the others and lets go at the last.
    void drag(std::initializer_list<QPoint> path) {
        // The path must not be empty, since its first and last entries are dereferenced. The first
        // point also gets a move, right after the press.
        mouse(QEvent::MouseButtonPress, *path.begin());
        for (QPoint levels : path) mouse(QEvent::MouseMove, levels);
        mouse(QEvent::MouseButtonRelease, *(path.end() - 1));
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to whichever widget has focus, so the graph must have focus for a key to
        // reach it.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    Bitmap32 lastOn(const Bitmap32& on) const { return handOvers.last()(on, 1); }
    const CurvesModel& curves() const { return dialog.editing().curves(); }

    // picture is declared before dialog, so it is already built when the constructor passes it to
    // setSourcePicture.
    const Bitmap32 picture = photo();
    CurvesDialog dialog;
    HandOvers handOvers;
    CurvesGraph& graph;
    QComboBox& channel;
    QComboBox& presets;
    QRadioButton& smooth;
    QRadioButton& free;
    QRadioButton& logarithmic;
    QLabel& xLabel;
    QLabel& yLabel;
    QPushButton& resetChannel;
    QPushButton& reset;
};

// Three edits: a smooth drag on the value curve, a press-move-release on channel 1, and a free
// line on channel 3. Each hands over once, on release. Each saved state must match the engine at
// full scale, at 0.25 scale, on a single pixel, and must change the photo.
TEST(CurvesDialog, EveryEditHandsOverWhenThePointerLetsGoWhatTheEngineMakes) {
    Shown tool;
    EXPECT_EQ(tool.handOvers.count(), 0u) << "showing hands nothing over";
    std::vector<CurvesModel> states;

    // The middle point, taken at (128,128), ends at (100,180), and only it and the two end points
    // remain.
    tool.drag({{128, 128}, {110, 150}, {100, 180}});
    EXPECT_EQ(usedPoints(tool.curves().Channel(0)),
              (std::vector<CurvePoint>{{0, 0}, {100, 180}, {255, 255}}));
    states.push_back(tool.curves());

    tool.channel.setCurrentIndex(1);
    // Press and move are sent apart so the count can be checked while the pointer is still held.
    tool.mouse(QEvent::MouseButtonPress, {64, 64});
    tool.mouse(QEvent::MouseMove, {64, 20});
    EXPECT_EQ(tool.handOvers.count(), 1u) << "nothing while the pointer is held";
    tool.mouse(QEvent::MouseButtonRelease, {64, 20});
    EXPECT_EQ(usedPoints(tool.curves().Channel(1)),
              (std::vector<CurvePoint>{{0, 0}, {64, 20}, {255, 255}}));
    states.push_back(tool.curves());

    tool.channel.setCurrentIndex(3);
    tool.free.click();
    // A free line from level 0 to level 255 sets both ends of channel 3's table.
    tool.drag({{0, 90}, {255, 30}});
    EXPECT_EQ(tool.curves().Channel(3).curve[0], 90);
    EXPECT_EQ(tool.curves().Channel(3).curve[255], 30);
    states.push_back(tool.curves());

    ASSERT_EQ(tool.handOvers.count(), states.size());
    const Bitmap32 single(1, 1, Rgba(10, 200, 130, 77));
    for (std::size_t i = 0; i < states.size(); ++i) {
        // list keeps the hand-overs in order, so entry i belongs to states[i].
        const PictureOperation& operation = tool.handOvers.list[i];
        const Bitmap32 expected = throughEngine(tool.picture, states[i]);
        EXPECT_EQ(operation(tool.picture, 1), expected) << "edit " << i;
        EXPECT_EQ(operation(tool.picture, 0.25), expected) << "edit " << i << ": per pixel";
        EXPECT_EQ(operation(single, 1), throughEngine(single, states[i])) << "edit " << i;
        EXPECT_NE(operation(tool.picture, 1), tool.picture) << "edit " << i;
    }
}

// Moves with no button show the levels under the pointer: the top edge is output 255, the bottom
// edge is 0, and positions outside are held to 0..255. None of this hands anything over.
TEST(CurvesDialog, TheLabelsShowTheLevelsUnderThePointerWith255AtTheTop) {
    Shown tool;
    auto shown = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), tool.graph.mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&tool.graph, &move);
        return std::make_pair(tool.xLabel.text(), tool.yLabel.text());
    };
    auto labels = [](int x, int level) {
        return std::make_pair(lang(TextKey::STR_X_COORD).arg(x),
                              lang(TextKey::STR_Y_COORD).arg(level));
    };
    // right and bottom are the last pixel column and row, which stand for input 255 and output 0.
    const int right = tool.graph.width() - 1, bottom = tool.graph.height() - 1;
    EXPECT_EQ(shown({0, 0}), labels(0, 255)) << "the top edge is the highest output level";
    EXPECT_EQ(shown({right, bottom}), labels(255, 0));
    EXPECT_EQ(shown(tool.graph.positionOf({200, 30})), labels(200, 30));
    EXPECT_EQ(shown({-40, 900}), labels(0, 0)) << "outside the graph: held to the levels";
    EXPECT_EQ(tool.handOvers.count(), 0u);
}

// Each of the 89 presets must give exactly what ApplyCurvePreset gives with its file, whatever
// curve the dialog held before. setCurrentIndex does not emit activated, so the test emits it by
// hand, as a user choice would.
TEST(CurvesDialog, APresetGivesWhatTheCurvePresetFilterGives) {
    Shown tool;
    const Bitmap32 small = test::MakePhotoLike(12, 8, 5);
    // The dialog's own state must not colour a preset: start from a drawn blue curve.
    tool.channel.setCurrentIndex(3);
    tool.free.click();
    tool.drag({{0, 255}, {255, 0}});
    ASSERT_EQ(tool.presets.count(), 89);
    for (int i = 0; i < tool.presets.count(); ++i) {
        const std::string file = tool.presets.itemData(i).toString().toStdString();
        const std::size_t before = tool.handOvers.count();
        tool.presets.setCurrentIndex(i);
        emit tool.presets.activated(i);
        ASSERT_EQ(tool.handOvers.count(), before + 1) << file;
        Bitmap32 expected = small;
        ASSERT_TRUE(ApplyCurvePreset(expected, file)) << file;
        EXPECT_EQ(tool.lastOn(small), expected) << file;
    }
    EXPECT_EQ(tool.presets.itemText(0), "Argenta1");
    EXPECT_EQ(tool.presets.currentIndex(), 88) << "the preset stays named until an edit";
    // The first edit after a preset clears the named choice to index -1.
    tool.drag({{128, 128}, {128, 140}});
    EXPECT_EQ(tool.presets.currentIndex(), -1);
}

// Curves saved by one dialog load into a second one with the same tone table, the same result,
// channel 2, a free curve and a logarithmic histogram. The file is 3020 bytes, as in the
// CurvesEditing test.
TEST(CurvesDialog, SavedCurvesLoadIntoAnotherOpeningWithTheSameResult) {
    test::TempDir folder;
    const QString path = QString::fromStdString(folder / "bent.gcv");
    Shown first;
    first.drag({{128, 128}, {90, 170}});
    first.channel.setCurrentIndex(2);
    first.free.click();
    first.drag({{30, 10}, {220, 240}});
    first.logarithmic.click();
    ASSERT_TRUE(first.dialog.saveCurvesFile(path));
    EXPECT_EQ(std::filesystem::file_size(path.toStdString()), 3020u);

    Shown second;
    ASSERT_TRUE(second.dialog.loadCurvesFile(path));
    ASSERT_EQ(second.handOvers.count(), 1u) << "loading hands over at once";
    EXPECT_EQ(BuildToneTable(second.curves(), 3), BuildToneTable(first.curves(), 3));
    EXPECT_EQ(second.lastOn(second.picture), first.lastOn(first.picture));
    EXPECT_EQ(second.channel.currentIndex(), 2);
    EXPECT_TRUE(second.free.isChecked());
    EXPECT_TRUE(second.logarithmic.isChecked());

    // Saving into a folder that does not exist fails and leaves a message box named
    // curvesFileMessage on the dialog.
    EXPECT_FALSE(first.dialog.saveCurvesFile(QString::fromStdString(folder / "none/bent.gcv")));
    auto* message = first.dialog.findChild<QMessageBox*>("curvesFileMessage");
    ASSERT_NE(message, nullptr);
    // The reason is left empty, so only the front of the message, which holds the file name, is
    // compared.
    EXPECT_TRUE(message->text().startsWith(
        lang(TextKey::STR_CURVES_SAVE_FAILED).arg("bent.gcv", QString())))
        << message->text().toStdString();
}

// Both resets count as edits. Counts: drag 1, reset channel 2; drag 3; making channel 1 free adds
// none; drag 4, reset channel 5, reset all 6. After channel 1 is reset, the value curve still
// holds its point at 60.
TEST(CurvesDialog, ResetsHandOverAndGiveThePictureBack) {
    Shown tool;
    tool.drag({{128, 128}, {128, 200}});
    tool.resetChannel.click();
    ASSERT_EQ(tool.handOvers.count(), 2u);
    EXPECT_EQ(tool.lastOn(tool.picture), tool.picture);

    tool.drag({{128, 128}, {128, 60}});
    tool.channel.setCurrentIndex(1);
    tool.free.click();
    tool.drag({{0, 100}, {255, 100}});
    tool.resetChannel.click();
    ASSERT_EQ(tool.handOvers.count(), 5u);
    EXPECT_EQ(tool.lastOn(tool.picture), throughEngine(tool.picture, tool.curves()));
    EXPECT_NE(tool.lastOn(tool.picture), tool.picture) << "the value curve is still bent";
    tool.reset.click();
    ASSERT_EQ(tool.handOvers.count(), 6u);
    EXPECT_EQ(tool.lastOn(tool.picture), tool.picture);
    EXPECT_TRUE(tool.smooth.isChecked()) << "every curve is smooth again";
    EXPECT_EQ(tool.channel.currentIndex(), 1) << "the channel shown stays";
}

// A good file with one point at (60,200) is written whole, changed at one byte, cut short or
// replaced. Each failed load hands nothing over, leaves the curves as they were and shows the file
// name with the reason for that case.
TEST(CurvesDialog, AFileThatCannotBeLoadedChangesNothingAndSaysWhy) {
    test::TempDir folder;
    CurvesEditing sample;
    sample.press(60, 200);
    sample.release();
    const Bytes good = WriteCurvesFile(sample.document());
    auto write = [&](const std::string& name, Bytes bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return name;
    };
    auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // A folder with a curves file name must be reported as unreadable, the same as a missing file.
    std::filesystem::create_directory(folder / "folder.gcv");
    const std::pair<std::string, TextKey> cases[] = {
        {write("text.gcv", Bytes(300, 'a')), TextKey::STR_CURVES_NOT_A_FILE},
        {write("newer.gcv", changed(256, 7)), TextKey::STR_CURVES_NEWER_FILE},
        // The y of the value channel's first point becomes 256.
        {write("point.gcv", changed(260 + 768 + 20 + 5, 0x01)), TextKey::STR_CURVES_DAMAGED_FILE},
        {write("short.gcv", Bytes(good.begin(), good.end() - 4)), TextKey::STR_CURVES_DAMAGED_FILE},
        {write("large.gcv", Bytes(9000, 0)), TextKey::STR_CURVES_NOT_A_FILE},
        {"missing.gcv", TextKey::STR_CURVES_UNREADABLE_FILE},
        {"folder.gcv", TextKey::STR_CURVES_UNREADABLE_FILE},
    };
    Shown tool;
    tool.drag({{128, 128}, {128, 30}});
    const CurvesModel before = tool.curves();
    for (const auto& [name, reason] : cases) {
        EXPECT_FALSE(tool.dialog.loadCurvesFile(QString::fromStdString(folder / name))) << name;
        EXPECT_EQ(tool.handOvers.count(), 1u) << name;
        EXPECT_EQ(tool.curves(), before) << name;
        auto* message = tool.dialog.findChild<QMessageBox*>("curvesFileMessage");
        ASSERT_NE(message, nullptr) << name;
        EXPECT_EQ(
            message->text(),
            lang(TextKey::STR_CURVES_LOAD_FAILED).arg(QString::fromStdString(name), lang(reason)));
        // The box is deleted, so the next findChild can only find the message from the next case.
        delete message;
    }
}

// A click puts a point at (128,128) in slot 8. Focus with the Tab reason selects point 0, and Tab
// moves to slot 8. PageUp, Up and Right then move the point, and Delete removes it. Tab past the
// last point leaves the graph, and Shift+Tab comes back on the last point.
TEST(CurvesDialog, TheKeyboardChoosesMovesAndRemovesPoints) {
    Shown tool;
    // The window must be active for focus changes and key clicks to reach the graph.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool.dialog));
    // A drag that starts and ends at the same levels places a point there without moving it.
    tool.drag({{128, 128}, {128, 128}});
    const std::size_t afterClick = tool.handOvers.count();
    tool.graph.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tool.dialog.editing().selectedPoint(), 0) << "Tab comes in on the first point";
    tool.key(Qt::Key_Tab);
    EXPECT_EQ(tool.dialog.editing().selectedPoint(), 8);
    EXPECT_EQ(tool.xLabel.text(), lang(TextKey::STR_X_COORD).arg(128));
    EXPECT_EQ(QApplication::focusWidget(), &tool.graph);

    tool.key(Qt::Key_PageUp);
    tool.key(Qt::Key_Up);
    tool.key(Qt::Key_Right);
    // y goes 128 + 16 (PageUp) + 1 (Up) = 145, and Right adds 1 to x.
    EXPECT_EQ(tool.curves().Channel(0).points[8], (CurvePoint{129, 145}));
    EXPECT_EQ(tool.yLabel.text(), lang(TextKey::STR_Y_COORD).arg(145));
    ASSERT_EQ(tool.handOvers.count(), afterClick + 3) << "each key is an edit of its own";
    EXPECT_EQ(tool.lastOn(tool.picture), throughEngine(tool.picture, tool.curves()));

    tool.key(Qt::Key_Delete);
    EXPECT_EQ(usedPoints(tool.curves().Channel(0)), (std::vector<CurvePoint>{{0, 0}, {255, 255}}));
    EXPECT_EQ(tool.lastOn(tool.picture), tool.picture);

    // After the delete, the selection moved to the next point, the end point in slot 16.
    EXPECT_EQ(tool.dialog.editing().selectedPoint(), 16);
    tool.key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &tool.graph) << "past the last point Tab moves on";
    tool.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &tool.graph);
    EXPECT_EQ(tool.dialog.editing().selectedPoint(), 16) << "Shift+Tab comes in on the last";
}

// Making an untouched smooth curve free hands nothing over. The drag hands over once and smoothing
// once more, leaving nine sampled points.
TEST(CurvesDialog, SmoothingADrawnCurveHandsOverTheCurveShown) {
    Shown tool;
    tool.free.click();
    EXPECT_EQ(tool.handOvers.count(), 0u) << "a smooth curve made free is unchanged";
    tool.drag({{0, 0}, {60, 200}, {140, 20}, {255, 255}});
    tool.smooth.click();
    ASSERT_EQ(tool.handOvers.count(), 2u);
    EXPECT_EQ(usedPoints(tool.curves().Channel(0)).size(), 9u);
    EXPECT_EQ(tool.lastOn(tool.picture), throughEngine(tool.picture, tool.curves()));
}

TEST(CurvesDialog, TheHistogramIsCountedFromEverySource) {
    Shown tool;
    // The graph counts the same histogram as Histogram built from the source picture.
    EXPECT_EQ(tool.graph.histogram().counts, Histogram(tool.picture).counts);
    const Bitmap32 column(1, 5, Rgba(10, 20, 30));
    tool.dialog.setSourcePicture(column);
    // The five pixels of the column land in bin 30 of the first count table and bin 10 of the
    // second.
    EXPECT_EQ(tool.graph.histogram().counts[0][30], 5);
    EXPECT_EQ(tool.graph.histogram().counts[1][10], 5);
    tool.logarithmic.click();
    EXPECT_TRUE(tool.dialog.editing().logarithmicHistogram());
    // Every channel draws, in both scales, smooth and free, over a picture of one pixel too.
    for (const Bitmap32& source : {column, Bitmap32(1, 1, Gray32(0)), Bitmap32()}) {
        tool.dialog.setSourcePicture(source);
        for (int channel = 0; channel < 4; ++channel) {
            tool.channel.setCurrentIndex(channel);
            EXPECT_FALSE(tool.graph.grab().isNull());
        }
        tool.free.click();
        EXPECT_FALSE(tool.graph.grab().isNull());
        tool.smooth.click();
    }
    EXPECT_EQ(tool.handOvers.count(), 0u) << "nothing of this changes a curve";
}

} // namespace
} // namespace ornell
