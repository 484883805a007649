/*
 * Drives the picture-joining page through its view and tool buttons, using the fixture's red,
 * green and blue pictures, added in that order. Tests cover swapping pictures by drag and drop,
 * and drops and presses that must change nothing. They also check the pointer shape, which buttons
 * a loaded picture enables, and agreement with the ImageJoint engine's picture. The rest cover
 * stopping at an unreadable file and turning a picture. Order is read back as file names, and
 * buttons are found by their object names.
 */
#include "JointPageFixture.h"

#include "collagewindows/ImageJointView.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace ornell {
namespace {

class ImageJointPageTest : public test::JointPageFixture {
protected:
    ImageJointView& view() { return page.view(); }

    void drag(QPoint from, QPoint to) {
        QTest::mousePress(&view(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&view(), to);
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, to);
    }

    // File names of the joint's pictures from index 0 up, the order the checks compare.
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (int i = 0; i < page.joint().Count(); ++i)
            names.push_back(page.joint().Image(i).FileName());
        return names;
    }

    bool enabled(const char* button) const {
        return page.findChild<QToolButton*>(button)->isEnabled();
    }
};

TEST_F(ImageJointPageTest, DraggingAPictureOntoAnotherSwapsThemAndSelectsTheTarget) {
    addThree();
    const QPoint from = view().imageCentre(0), to = view().imageCentre(2);

    // The press alone selects the picture and starts a drag copy the size of its box on screen.
    QTest::mousePress(&view(), Qt::LeftButton, {}, from);
    EXPECT_EQ(page.joint().SelectedIndex(), 0);
    ASSERT_FALSE(view().dragImage().isNull()) << "a copy follows the pointer";
    EXPECT_EQ(view().dragImage().size(), view().imageBox(0).size().toSize());
    const QPointF start = view().dragTopLeft();
    QTest::mouseMove(&view(), to);
    // The copy moves by exactly the pointer's movement.
    EXPECT_EQ(view().dragTopLeft() - start, QPointF(to - from));
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, to);

    EXPECT_TRUE(view().dragImage().isNull());
    // Dropping picture 0 on picture 2 swaps just those two; green keeps its place, and the target,
    // index 2, is selected.
    EXPECT_EQ(order(), (std::vector<std::string>{blue, green, red}));
    EXPECT_EQ(page.joint().SelectedIndex(), 2);
    // The picture shows the new order: blue on top, red at the bottom.
    EXPECT_EQ(page.picture().Pixel(30, 20), kBlue);
    const Rect bottom = page.joint().Image(2).Area();
    // Five pixels above the bottom of the last picture's area, which now holds red.
    EXPECT_EQ(page.picture().Pixel(30, bottom.bottom - 5), kRed);
}

TEST_F(ImageJointPageTest, ADropOffAnotherPictureChangesNothing) {
    addThree();
    const Bitmap32 before = page.picture();
    // Joint point (3, 3) lies on the border, outside each picture.
    const QPoint border = view().jointToView(QPointF(3, 3)).toPoint();
    const QPoint outside = view().pictureArea().bottomRight() + QPoint(5, 5);
    // Dropping on itself, on the border or past the picture area leaves order, selection and
    // picture as they were, and drops the drag copy.
    for (QPoint drop : {view().imageCentre(1), border, outside}) {
        drag(view().imageCentre(1), drop);
        EXPECT_EQ(order(), (std::vector<std::string>{red, green, blue}));
        EXPECT_EQ(page.joint().SelectedIndex(), 1);
        EXPECT_EQ(page.picture(), before);
        EXPECT_TRUE(view().dragImage().isNull());
    }
    // A press off the pictures neither selects nor carries anything.
    drag(border, view().imageCentre(0));
    EXPECT_EQ(page.joint().SelectedIndex(), 1);
    EXPECT_EQ(order(), (std::vector<std::string>{red, green, blue}));
}

TEST_F(ImageJointPageTest, ThePointerIsAHandOverPicturesOnly) {
    addThree();
    const QPoint border = view().jointToView(QPointF(3, 3)).toPoint();
    for (QPoint at : {view().imageCentre(0), border, view().imageCentre(2)}) {
        QTest::mouseMove(&view(), at);
        // Only the border point shows the arrow.
        EXPECT_EQ(view().cursor().shape(), at == border ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
}

TEST_F(ImageJointPageTest, PictureButtonsAreEnabledExactlyWhileTheJointHoldsAPicture) {
    const char* pictureButtons[] = {"deleteSelectedImage", "clearImages", "rotateCounterclockwise",
                                    "rotateClockwise"};
    const auto expectPictureButtons = [&](bool on, const char* when) {
        for (const char* button : pictureButtons) EXPECT_EQ(enabled(button), on) << button << when;
        EXPECT_TRUE(enabled("borderSettings")) << when;
        EXPECT_TRUE(enabled("canvasSettings")) << when;
    };
    // Border and canvas settings stay enabled in each state checked; the four picture buttons
    // follow whether any picture is held.
    expectPictureButtons(false, " at the start");
    page.addImages({red});
    expectPictureButtons(true, " with a picture");
    page.deleteSelectedImage();
    expectPictureButtons(false, " after deleting the only picture");
    page.addImages({red, green});
    page.removeImageFile(red);
    // Removing the red file leaves green, so the buttons stay on.
    expectPictureButtons(true, " with one picture left");
    page.findChild<QToolButton*>("clearImages")->click();
    expectPictureButtons(false, " after clearing");
    // Clearing also empties the shown picture.
    EXPECT_TRUE(page.picture().Empty());
}

TEST_F(ImageJointPageTest, AVerticalJointOfThreeEqualsTheEnginesPicture) {
    addThree();
    ImageJoint engine;
    engine.AddImages({red, green, blue});
    // Three pictures are joined top to bottom.
    EXPECT_EQ(page.joint().Arrangement(), JointArrangement::Vertical);
    // The page's picture matches, pixel for pixel, what the engine makes from the same files.
    EXPECT_EQ(page.picture(), engine.Joined());
    EXPECT_EQ(page.picture().Width(), 120 + 20);
    EXPECT_EQ(page.picture().Height(), 80 + 80 + 180 + 40);
}

TEST_F(ImageJointPageTest, AnUnreadableFileIsToldAndThePicturesBeforeItStay) {
    test::WriteText(temp / "broken.png", "no picture");
    QSignalSpy problems(&page, &ImageJointPage::problem);
    // Loading stops at the broken file, so green after it is not added.
    page.addImages({red, temp / "broken.png", green});
    ASSERT_EQ(problems.count(), 1);
    const QString message = problems.front().front().toString();
    // The message names the file.
    EXPECT_TRUE(message.contains("broken.png")) << message.toStdString();
    EXPECT_EQ(order(), std::vector<std::string>{red});
    // The picture is rebuilt from red alone.
    EXPECT_EQ(page.picture().Height(), 80 + 20) << "the picture before it is shown";
    EXPECT_TRUE(enabled("deleteSelectedImage"));
}

TEST_F(ImageJointPageTest, TurningTheSelectedPictureResizesTheJoint) {
    addThree();
    QSignalSpy resized(&page, &ImageJointPage::canvasResized);
    // Clicking the third picture selects it, so the turn applies to it.
    QTest::mouseClick(&view(), Qt::LeftButton, {}, view().imageCentre(2));
    page.findChild<QToolButton*>("rotateClockwise")->click();
    // The portrait turned is 180 x 120: every picture takes that width.
    EXPECT_EQ(page.picture().Width(), 180 + 20);
    EXPECT_EQ(page.joint().Image(2).Height(), 120);
    // The turn sends one canvasResized signal.
    EXPECT_EQ(resized.count(), 1);
}

} // namespace
} // namespace ornell
