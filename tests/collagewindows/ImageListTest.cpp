/*
 * Tests the thumbnail list (ImageManager inside a scroll area) and how CollageWindow passes list
 * changes on to its collage pages. The fixture writes three decodable 64 x 48 JPEGs, a text file
 * named broken.jpg and a notes.txt into a temporary folder. Thumbnails load in the background, so
 * tests wait for PendingCount to reach zero before they read pictures or click.
 * CollageWindowImages adds a window over the same files and reads the pattern page's shapes back
 * as file names, "" for a shape without a picture.
 */
#include "CollageTesting.h"
#include "TempDir.h"

#include "collagewindows/CollageWindow.h"
#include "collagewindows/FreeCollagePage.h"
#include "collagewindows/ImageJointPage.h"
#include "collagewindows/ImageManager.h"
#include "collagewindows/ImageThumbnail.h"
#include "collagewindows/PatternDesignerPage.h"
#include "collagewindows/PatternPage.h"
#include "raster/ImageIO.h"

#include <QComboBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace ornell {
namespace {

class ImageList : public testing::Test {
protected:
    // Members are built before this body runs, so temp already exists here. broken.jpg has a
    // picture's name but text content: the first test shows it stays in the list, while notes.txt
    // is never listed.
    ImageList() {
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            test::WritePhotoJpeg(temp / name, 64, 48);
        test::WriteText(temp / "broken.jpg", "not a picture at all");
        test::WriteText(temp / "notes.txt", "text");
    }

    // WaitUntil gives false if the count has not reached zero before it times out, so callers wrap
    // this in ASSERT_TRUE.
    bool allLoaded(const ImageManager& manager) {
        return test::WaitUntil([&] { return manager.PendingCount() == 0; });
    }

    test::TempDir temp;
};

// Of the seven names, the empty one, the missing file, notes.txt and the second a.jpg are dropped.
// The rest keep their given order.
TEST_F(ImageList, AddFilesSkipsWhatCannotBeListedAndKeepsTheOrder) {
    QScrollArea box;
    ImageManager manager(&box, 100);
    const int count =
        manager.AddFiles({temp / "a.jpg", "", temp / "missing.jpg", temp / "notes.txt",
                          temp / "broken.jpg", temp / "a.jpg", temp / "b.jpg"});

    // AddFiles returns the list's length afterwards, not the number of names added: the call below
    // adds nothing and still gives 3.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(manager.GetFileNames(),
              (std::vector<std::string>{temp / "a.jpg", temp / "broken.jpg", temp / "b.jpg"}));
    EXPECT_EQ(manager.AddFiles({temp / "b.jpg"}), 3) << "a file already listed";
    // b.jpg sits at index 2 because broken.jpg keeps its place between a.jpg and b.jpg.
    EXPECT_EQ(manager.IndexOfFile(temp / "b.jpg"), 2);
    EXPECT_EQ(manager.IndexOfFile(temp / "missing.jpg"), -1);
    EXPECT_EQ(manager.IndexOfFile(temp / "notes.txt"), -1);
}

TEST_F(ImageList, AnUndecodablePictureGetsAnEmptyInertThumbnail) {
    QScrollArea box;
    ImageManager manager(&box, 100);
    manager.AddFiles({temp / "broken.jpg", temp / "a.jpg"});
    // A failed decode only shows once the background load has finished, so the test must wait
    // first.
    ASSERT_TRUE(allLoaded(manager));

    ImageThumbnail& broken = manager.Thumbnail(0);
    EXPECT_FALSE(broken.hasPicture());
    // The list still holds broken.jpg (see the test above), but its thumbnail reports no file name
    // and stays in the Created state.
    EXPECT_EQ(broken.fileName(), "");
    EXPECT_EQ(broken.state(), ImageThumbnail::State::Created);
    QTest::mouseClick(&broken, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(manager.SelectedIndex(), -1) << "it does not react to the mouse";

    ImageThumbnail& good = manager.Thumbnail(1);
    EXPECT_TRUE(good.hasPicture());
    EXPECT_EQ(good.state(), ImageThumbnail::State::Loaded);
    QTest::mouseClick(&good, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(manager.SelectedIndex(), 1);
}

TEST_F(ImageList, ThumbnailsKeepTheProportionsOfTheirPictures) {
    // Fitting 30 x 120 into a 100 box scales it by 100 / 120, giving 25 x 100. Columns near the
    // left edge therefore lie outside the picture.
    test::WritePhotoJpeg(temp / "tall.jpg", 30, 120);
    QScrollArea box;
    ImageManager manager(&box, 100);
    manager.AddFiles({temp / "tall.jpg"});
    ASSERT_TRUE(allLoaded(manager));
    const QImage shown = manager.Thumbnail(0).grab().toImage();
    // 25 x 100 in the middle of the square: the corners show the button face.
    EXPECT_NE(shown.pixelColor(50, 50), shown.pixelColor(5, 50));
}

TEST_F(ImageList, MovingPastEitherEndDoesNothing) {
    QScrollArea box;
    ImageManager manager(&box, 100);
    const std::vector<std::string> names{temp / "a.jpg", temp / "b.jpg", temp / "c.jpg"};
    manager.AddFiles(names);
    // Moving up from index 0 and down from the last index leave both the order and the selection
    // as they were. A move down from 0 swaps the first two names and the selection follows to
    // index 1.
    manager.Select(0);
    manager.MoveSelectedUp();
    EXPECT_EQ(manager.GetFileNames(), names);
    manager.MoveSelectedDown();
    EXPECT_EQ(manager.GetFileNames(), (std::vector<std::string>{names[1], names[0], names[2]}));
    EXPECT_EQ(manager.SelectedIndex(), 1);
    manager.Select(2);
    manager.MoveSelectedDown();
    EXPECT_EQ(manager.SelectedIndex(), 2);
    // The expected position counts three kSpacing gaps and two steps of 120 above the last
    // thumbnail, so the refused move left the layout where it was.
    EXPECT_EQ(manager.Thumbnail(2).y(), ImageManager::kSpacing * 3 + 2 * 120);
}

// LoadFile gives false for the thumbnail's own file, for a file listed in another thumbnail and
// for a missing file. An unlisted existing file is accepted and then loaded in the background.
TEST_F(ImageList, LoadFileRefusesItsOwnFileAndListedOnes) {
    QScrollArea box;
    ImageManager manager(&box, 100);
    manager.AddFiles({temp / "a.jpg", temp / "b.jpg"});
    ImageThumbnail& first = manager.Thumbnail(0);
    EXPECT_FALSE(manager.LoadFile(first, temp / "a.jpg"));
    EXPECT_FALSE(manager.LoadFile(first, temp / "b.jpg"));
    EXPECT_FALSE(manager.LoadFile(first, temp / "missing.jpg"));
    EXPECT_TRUE(manager.LoadFile(first, temp / "c.jpg"));
    ASSERT_TRUE(allLoaded(manager));
    EXPECT_EQ(first.fileName(), temp / "c.jpg");
    EXPECT_TRUE(first.hasPicture());
}

// The window's data folder lies inside temp, which the base class builds first. Its pattern page
// starts with three empty shapes.
class CollageWindowImages : public ImageList {
protected:
    std::vector<std::string> shapeFiles() {
        std::vector<std::string> files;
        PatternPuzzle& pattern = window.patternPage().collage().Pattern();
        for (int i = 0; i < pattern.ShapeCount(); ++i)
            files.push_back(pattern.Shape(i).ImageFileName());
        return files;
    }

    // On a timeout the ASSERT returns from this helper only, and the test carries on.
    void addImages(const std::vector<std::string>& names) {
        window.addImages(names);
        ASSERT_TRUE(test::WaitUntil([&] { return window.patternPage().pendingPictures() == 0; }));
    }

    CollageWindow window{nullptr, temp / "data/"};
};

// Only shapes without a picture are filled, in list order: the second call puts c.jpg into the one
// shape still left empty.
TEST_F(CollageWindowImages, AddImagesFillsTheEmptyShapesInListOrder) {
    addImages({temp / "a.jpg", temp / "b.jpg"});
    EXPECT_EQ(shapeFiles(), (std::vector<std::string>{temp / "a.jpg", temp / "b.jpg", ""}));
    addImages({temp / "c.jpg"});
    EXPECT_EQ(shapeFiles(),
              (std::vector<std::string>{temp / "a.jpg", temp / "b.jpg", temp / "c.jpg"}));
}

// A click in a thumbnail's delete zone removes the name from the list and clears the selection. It
// also empties the shape showing that picture, both its file name and its image, while shape 1
// keeps b.jpg rather than moving up.
TEST_F(CollageWindowImages, TheDeleteZoneRemovesThePictureFromTheList_AndThePage) {
    addImages({temp / "a.jpg", temp / "b.jpg"});
    ImageManager& list = window.imageManager();
    ASSERT_TRUE(allLoaded(list));
    ImageThumbnail& first = list.Thumbnail(0);
    QTest::mouseClick(&first, Qt::LeftButton, {}, first.deleteZone().center());

    EXPECT_EQ(list.GetFileNames(), std::vector<std::string>{temp / "b.jpg"});
    EXPECT_EQ(list.SelectedIndex(), -1);
    EXPECT_EQ(shapeFiles(), (std::vector<std::string>{"", temp / "b.jpg", ""}));
    EXPECT_EQ(window.patternPage().collage().Pattern().Shape(0).Image(), nullptr);
}

// The list entry is replaced in place, so c.jpg takes index 0, and shape 0 gets the new picture.
TEST_F(CollageWindowImages, ReplacingAThumbnailsFileReplacesItOnThePage) {
    addImages({temp / "a.jpg", temp / "b.jpg"});
    window.replaceThumbnailFile(window.imageManager().Thumbnail(0), temp / "c.jpg");

    EXPECT_EQ(window.imageManager().GetFileNames(),
              (std::vector<std::string>{temp / "c.jpg", temp / "b.jpg"}));
    EXPECT_EQ(shapeFiles(), (std::vector<std::string>{temp / "c.jpg", temp / "b.jpg", ""}));
}

// The file goes straight to the manager, not through window.addImages, so no shape is filled until
// the double click puts it into shape 2, the selected one.
TEST_F(CollageWindowImages, ADoubleClickPutsThePictureInTheSelectedShape) {
    window.imageManager().AddFiles({temp / "b.jpg"});
    ASSERT_TRUE(allLoaded(window.imageManager()));
    window.patternPage().collage().Pattern().SelectShape(2);
    QTest::mouseDClick(&window.imageManager().Thumbnail(0), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(shapeFiles(), (std::vector<std::string>{"", "", temp / "b.jpg"}));
}

// After b.jpg moves up, the list reads b, a. reloadImages then gives shape i the i-th picture of
// the list and leaves the third shape empty.
TEST_F(CollageWindowImages, ReloadGivesShapeIThePictureIOfTheList) {
    addImages({temp / "a.jpg", temp / "b.jpg"});
    window.imageManager().Select(1);
    window.imageManager().MoveSelectedUp();
    window.patternPage().reloadImages();
    ASSERT_TRUE(test::WaitUntil([&] { return window.patternPage().pendingPictures() == 0; }));
    EXPECT_EQ(shapeFiles(), (std::vector<std::string>{temp / "b.jpg", temp / "a.jpg", ""}));
}

// Each addImages call goes only to the current page. The joint page gets a.jpg and c.jpg even
// though a.jpg is already listed, and the pattern page gets nothing. A deletion from the list then
// reaches both pages.
TEST_F(CollageWindowImages, AddImagesGoesToTheActivePageAndTheListChangesReachEveryPage) {
    window.pages().setCurrentWidget(&window.freePage());
    window.addImages({temp / "a.jpg", temp / "b.jpg"});
    window.pages().setCurrentWidget(&window.jointPage());
    window.addImages({temp / "a.jpg", temp / "c.jpg"});
    EXPECT_EQ(window.freePage().collage().Count(), 2);
    EXPECT_EQ(window.jointPage().joint().Count(), 2);
    EXPECT_EQ(shapeFiles(), (std::vector<std::string>{"", "", ""})) << "not the active page";

    ASSERT_TRUE(allLoaded(window.imageManager()));
    ImageThumbnail& first = window.imageManager().Thumbnail(0);
    ASSERT_EQ(first.fileName(), temp / "a.jpg");
    QTest::mouseClick(&first, Qt::LeftButton, {}, first.deleteZone().center());
    EXPECT_EQ(window.freePage().collage().Count(), 1);
    EXPECT_EQ(window.jointPage().joint().Count(), 1);

    // savePicture is given the name without an extension and writes joint.png. Its width matches
    // the joint page, the active one.
    ASSERT_TRUE(window.savePicture(temp / "joint", CollageFileType::PNG));
    const auto saved = LoadPicture(temp / "joint.png");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), window.jointPage().joint().CanvasWidth());
}

// Zoom index 3 gives 1.0 on the joint page. Each page keeps its own zoom, so the box shows 50% on
// the free page and 100% again back on the joint page. On the designer page the add button is
// disabled and there is no active picture page.
TEST_F(CollageWindowImages, TheDesignerPageSetsTheImageListAsideAndTheZoomFollowsThePage) {
    auto* zoom = window.findChild<QComboBox*>("zoom");
    ASSERT_NE(zoom, nullptr);
    window.pages().setCurrentWidget(&window.jointPage());
    zoom->setCurrentIndex(3);
    EXPECT_DOUBLE_EQ(window.jointPage().zoom(), 1.0);
    window.pages().setCurrentWidget(&window.freePage());
    EXPECT_EQ(zoom->currentText(), "50%");

    window.pages().setCurrentWidget(&window.designerPage());
    EXPECT_FALSE(window.addImagesButton().isEnabled());
    EXPECT_EQ(window.activePicturePage(), nullptr);
    window.pages().setCurrentWidget(&window.jointPage());
    EXPECT_TRUE(window.addImagesButton().isEnabled());
    EXPECT_EQ(zoom->currentText(), "100%");
}

} // namespace
} // namespace ornell
