/*
 * Checks the scene layer: how children are ordered and owned in the tree, how renderObject draws
 * an object with and without its children, how wrap modes place a bitmap, and how objects
 * round-trip through writeObjectText and readObjectText. It also drives a shown DesignView with
 * mouse events to check hit testing, selection and the move, resize and turn grips, and checks how
 * CropFrame keeps its rectangle in bounds and cuts pixels out. Scenes are built mostly from
 * colourBlock objects and checked by pixels or properties.
 */
#include "scene/CropFrame.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "scene/SceneRender.h"
#include "scene/SceneText.h"

#include "ColourBlock.h"

#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::colourBlock;

TEST(SceneTree, ChildrenKeepTheirOrderAndGoWithTheirParent) {
    ImageObject root;
    // addObject hands back a raw pointer while the parent keeps ownership.
    SceneObject* a = root.addObject(colourBlock(1, 1, 0));
    SceneObject* b = root.addObject(colourBlock(1, 1, 0));
    SceneObject* c = root.addObject(colourBlock(1, 1, 0));
    EXPECT_EQ(root.children(), (std::vector<SceneObject*>{a, b, c}));
    // The order of children() is the drawing order: bringToFront moves an object to the end and
    // sendToBack moves it to the start, and the z-values follow that order.
    root.bringToFront(a);
    EXPECT_EQ(root.children(), (std::vector<SceneObject*>{b, c, a}));
    root.sendToBack(c);
    EXPECT_EQ(root.children(), (std::vector<SceneObject*>{c, b, a}));
    EXPECT_LT(c->zValue(), b->zValue());
    EXPECT_NE(a->name(), b->name());
    // Deleting a child directly also takes it out of its parent's list.
    delete b;
    EXPECT_EQ(root.children(), (std::vector<SceneObject*>{c, a}));
    // removeObject hands ownership back to the caller through the unique_ptr.
    std::unique_ptr<SceneObject> taken = root.removeObject(c);
    EXPECT_EQ(taken.get(), c);
    EXPECT_EQ(root.childCount(), 1);
    root.deleteChildren();
    EXPECT_EQ(root.childCount(), 0);
}

TEST(SceneRender, DrawsTheObjectAtScaleOneWithOrWithoutChildren) {
    ImageObject root;
    root.setBitmap(Bitmap32(10, 10, 0xFF0000FF));
    root.setWrapMode(WrapMode::Original);
    // Scale 0.5 and rotation 30 do not affect the rendering. The box of 20.4 × 14.6 comes out as
    // 20 × 15 pixels, and the 10 × 10 bitmap keeps its natural size in the top-left corner.
    root.setSize(20.4f, 14.6f);
    root.setScaleFactors(0.5, 0.5);
    root.setRotation(30);
    root.setDesignFrame(QColor(255, 0, 0), 2);
    root.addObject(colourBlock(4, 4, 0xFF00FF00))->setPos(12, 2);
    // Without children, (13, 3), where the green child lies, is transparent. With children it is
    // green, and (17, 3) lies past the child's columns 12 to 15.
    const Bitmap32 alone = renderObject(root, false);
    ASSERT_EQ(alone.Width(), 20);
    ASSERT_EQ(alone.Height(), 15);
    EXPECT_EQ(alone.Pixel(0, 0), 0xFF0000FFu) << "no design frame in a rendering";
    EXPECT_EQ(alone.Pixel(9, 9), 0xFF0000FFu);
    EXPECT_EQ(alone.Pixel(13, 3), 0u) << "natural size: the rest is transparent";
    const Bitmap32 all = renderObject(root, true);
    EXPECT_EQ(all.Pixel(13, 3), 0xFF00FF00u);
    EXPECT_EQ(all.Pixel(17, 3), 0u);
}

TEST(SceneRender, ChildrenKeepTheirTurnMirrorAndOpacity) {
    ImageObject root;
    root.setSize(30, 30);
    auto bar = colourBlock(20, 4, 0xFFFFFFFF);
    bar->setPos(5, 13);
    // The bar spans x 15 ± 2 and y 5 to 25 once turned, so (15, 7) is white and (7, 15) is empty.
    bar->setRotation(90); // about its centre (15, 15): now upright
    SceneObject* turned = root.addObject(std::move(bar));
    Bitmap32 all = renderObject(root, true);
    EXPECT_EQ(all.Pixel(15, 7), 0xFFFFFFFFu);
    EXPECT_EQ(all.Pixel(7, 15), 0u);

    turned->setRotation(0);
    turned->setOpacity(0.5);
    all = renderObject(root, true);
    EXPECT_NEAR(AlphaComponent(all.Pixel(10, 15)), 128, 2);

    // A width of -2 mirrors the child, so the white-then-black pair comes out black-then-white.
    ImageObject mirror;
    mirror.setSize(2, 1);
    Bitmap32 pair(2, 1, 0xFF000000);
    pair.SetPixel(0, 0, 0xFFFFFFFF);
    auto flipped = std::make_unique<ImageObject>();
    flipped->setBitmap(pair);
    flipped->setWrapMode(WrapMode::Stretch);
    flipped->setSize(-2, 1);
    mirror.addObject(std::move(flipped));
    const Bitmap32 mirrored = renderObject(mirror, true);
    EXPECT_EQ(mirrored.Pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(mirrored.Pixel(1, 0), 0xFFFFFFFFu);
}

TEST(SceneImage, WrapModesPlaceTheBitmap) {
    const QRectF box(0, 0, 100, 50);
    EXPECT_EQ(wrappedImageRect(WrapMode::Original, {20, 10}, box), QRectF(0, 0, 20, 10));
    EXPECT_EQ(wrappedImageRect(WrapMode::Stretch, {20, 10}, box), box);
    // Fit scales by the smaller ratio, min(100 / 20, 50 / 20) = 2.5, giving 50 × 50, centred at x
    // = (100 − 50) / 2 = 25.
    EXPECT_EQ(wrappedImageRect(WrapMode::Fit, {20, 20}, box), QRectF(25, 0, 50, 50));
}

TEST(SceneImage, DrawsTheCopyItIsGivenOrMakesItsOwn) {
    ImageObject image;
    image.setSize(4, 4);
    image.setWrapMode(WrapMode::Stretch);
    const Bitmap32 half(4, 4, 0x80FF0000);
    // A copy made elsewhere is drawn as given, not made again: a copy that differs from the
    // bitmap shows which one is drawn.
    QImage elsewhere(4, 4, QImage::Format_ARGB32_Premultiplied);
    elsewhere.fill(QColor(0, 0, 255));
    // bitmap() still returns the bitmap it was given, while the drawing shows the blue copy.
    image.setBitmap(half, elsewhere);
    EXPECT_EQ(image.bitmap(), half);
    EXPECT_EQ(renderObject(image, false).Pixel(1, 1), 0xFF0000FFu);
    // An empty QImage makes the object build its own copy from the bitmap, which keeps its half
    // alpha.
    image.setBitmap(half, QImage());
    EXPECT_EQ(renderObject(image, false).Pixel(1, 1), 0x80FF0000u);
    image.setBitmap(Bitmap32());
    EXPECT_EQ(renderObject(image, false).Pixel(1, 1), 0u);
}

TEST(SceneText, AnObjectSurvivesWritingAndRebuilding) {
    auto image = colourBlock(6, 5, 0x80112233);
    image->setPos(3.5, -2);
    image->setSize(12, 10);
    image->setRotation(33);
    image->setScaleFactors(2, 0.5);
    image->setOpacity(0.25);
    image->setDesignFlags(kNoRotate | kNoMove);
    auto shadow = std::make_unique<ShadowEffect>();
    shadow->distance = 7;
    shadow->enabled = false;
    image->addEffect(std::move(shadow));
    image->addObject(colourBlock(2, 2, 0xFFFFFFFF))->setPos(1, 1);

    const std::unique_ptr<SceneObject> copy = readObjectText(writeObjectText(*image));
    ASSERT_NE(copy, nullptr);
    auto* rebuilt = dynamic_cast<ImageObject*>(copy.get());
    ASSERT_NE(rebuilt, nullptr);
    // The rebuilt object takes a new name, but every other setting carries over, including the
    // disabled shadow and the child.
    EXPECT_NE(rebuilt->name(), image->name());
    EXPECT_EQ(rebuilt->pos(), image->pos());
    EXPECT_EQ(rebuilt->width(), 12.0f);
    EXPECT_EQ(rebuilt->rotation(), 33);
    EXPECT_EQ(rebuilt->scaleX(), 2);
    EXPECT_EQ(rebuilt->scaleY(), 0.5);
    EXPECT_EQ(rebuilt->opacity(), 0.25);
    EXPECT_EQ(rebuilt->designFlags(), kNoRotate | kNoMove);
    EXPECT_EQ(rebuilt->wrapMode(), WrapMode::Stretch);
    EXPECT_EQ(rebuilt->bitmap(), image->bitmap());
    ASSERT_EQ(rebuilt->childCount(), 1);
    EXPECT_EQ(rebuilt->child(0)->pos(), QPointF(1, 1));
    const auto* effect = dynamic_cast<const ShadowEffect*>(rebuilt->findEffect("shadow"));
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->enabled);
    EXPECT_EQ(effect->distance, 7);

    // Text that is not an object, or has an unknown kind, gives nullptr.
    EXPECT_EQ(readObjectText("not an object"), nullptr);
    EXPECT_EQ(readObjectText(R"({"kind":"unknown"})"), nullptr);
}

TEST(SceneDesign, FlagsDecideWhatTheSurfaceFindsAndSelects) {
    DesignView view;
    view.resize(300, 200);
    view.show();
    EXPECT_EQ(view.page()->width(), static_cast<float>(view.viewport()->width()));
    SceneObject* block = view.page()->addObject(colourBlock(40, 40, 0xFF000000));
    block->setPos(10, 10);
    // objectAt returns the object under the point, or the page itself where no object is.
    EXPECT_EQ(view.objectAt(QPoint(20, 20)), block);
    EXPECT_EQ(view.objectAt(QPoint(200, 150)), view.page()) << "the page where nothing is";
    SceneObject* selected = nullptr;
    QObject::connect(&view, &DesignView::selectionChanged, [&](SceneObject* s) { selected = s; });
    view.select(block);
    EXPECT_EQ(selected, block);
    // With kNoSelect set, select does nothing, so selected() stays null.
    block->setDesignFlags(kNoSelect);
    view.select(block);
    EXPECT_EQ(view.selected(), nullptr);
    view.select(nullptr);
    block->setDesignFlags(0);
    view.select(block);
    // Deleting the selected object clears the selection.
    delete block;
    EXPECT_EQ(view.selected(), nullptr) << "a deleted object is no longer selected";
}

TEST(SceneDesign, TheMouseMovesSizesAndTurnsTheSelectedObject) {
    DesignView view;
    view.resize(400, 300);
    view.setDesignMode(true);
    view.show();
    QWidget* surface = view.viewport();
    SceneObject* block = view.page()->addObject(colourBlock(100, 60, 0xFF000000));
    block->setPos(50, 50);
    // Each drag is one press, a single move and a release at the target point.
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    };
    // The press lands inside the 100 × 60 block at (50, 50), so moving by (20, 10) puts the block
    // at (70, 60).
    drag({100, 80}, {120, 90});
    EXPECT_EQ(view.selected(), block);
    EXPECT_EQ(block->pos(), QPointF(70, 60));
    drag({170, 120}, {190, 130}); // the bottom-right grip
    EXPECT_EQ(block->pos(), QPointF(70, 60));
    EXPECT_EQ(block->width(), 120.0f);
    EXPECT_EQ(block->height(), 70.0f);
    // The block now spans x 70 to 190, so its centre is (130, 95). The grip sits straight above
    // that centre and is dragged to its right, about a quarter turn.
    drag({130, 40}, {260, 95}); // the turning grip above the top edge, to the right
    EXPECT_NEAR(block->rotation(), 90, 0.5);

    block->setRotation(0);
    // With all three flags set, neither the body drag nor the corner drag changes the block.
    block->setDesignFlags(kNoMove | kNoResize | kNoRotate);
    drag({100, 80}, {150, 150});
    drag({190, 130}, {250, 250});
    EXPECT_EQ(block->pos(), QPointF(70, 60));
    EXPECT_EQ(block->width(), 120.0f);
    drag({300, 250}, {310, 260});
    EXPECT_EQ(view.selected(), nullptr) << "a click on the page selects nothing";
}

TEST(CropFrame, StaysInsideItsBoundsAndCutsWhatItCovers) {
    CropFrame frame;
    // setBounds cuts the existing frame down to fit: its 300 width becomes 100, starting at the
    // bounds' left edge.
    frame.setFrameRect(QRectF(0, 0, 300, 50));
    frame.setBounds(QRectF(10, 10, 100, 100));
    EXPECT_EQ(frame.frameRect(), QRectF(10, 10, 100, 50));
    // A frame that overflows is pushed back inside, keeping its size, so its far edge lands on
    // 110.
    frame.setFrameRect(QRectF(90, 90, 40, 40));
    EXPECT_EQ(frame.frameRect(), QRectF(70, 70, 40, 40));
    frame.setFrameRect(QRectF(20, 20, 4, 40));
    EXPECT_EQ(frame.frameRect(), QRectF(20, 20, 15, 40)) << "never below 15 on a side";

    // Each pixel holds its own x and y as red and green, so a cut pixel shows where it came from.
    Bitmap32 picture(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, Rgba(x, y, 0));
    // The picture drawn at (10, 20) at zoom 0.5: a frame over (14, 22)–(18, 24) covers
    // columns 8..15 → clipped, so start inside: (12, 21)–(16, 23) covers x 4..11, y 2..5.
    const Bitmap32 cut = cutOutFrame(picture, QRectF(12, 21, 4, 2), QPointF(10, 20), 0.5);
    // At zoom 0.5 the 4 × 2 frame covers 8 × 4 picture pixels. Only picture columns 4 to 7 exist,
    // so cut columns 4 to 7 stay transparent.
    ASSERT_EQ(cut.Width(), 8);
    ASSERT_EQ(cut.Height(), 4);
    EXPECT_EQ(cut.Pixel(0, 0), Rgba(4, 2, 0));
    EXPECT_EQ(cut.Pixel(3, 3), Rgba(7, 5, 0));
    EXPECT_EQ(cut.Pixel(4, 0), 0u) << "beyond the picture stays transparent";
    // A frame of zero width gives back the whole picture.
    EXPECT_EQ(cutOutFrame(picture, QRectF(12, 21, 0, 2), QPointF(10, 20), 0.5), picture);
}

} // namespace
} // namespace ornell
