/*
 * Tests DesignView through a shown 300 × 200 viewport. It covers outside content laid over the
 * page, what happens when that content is replaced or either side is destroyed first, and the
 * signals for double clicks, context menus, file drops and resizing. Tests drive the view with
 * mouse, context-menu and drag events. They check grabbed viewport pixels, objectAt and selected()
 * in viewport coordinates.
 */
#include "scene/DesignView.h"
#include "scene/ImageObject.h"

#include "ColourBlock.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::colourBlock;

constexpr Color32 kRed = 0xFFFF0000;
constexpr Color32 kBlue = 0xFF0000FF;

// A shown design surface of 300 × 200 in design mode.
struct Surface {
    Surface() {
        view.resize(300, 200);
        view.setDesignMode(true);
        view.show();
    }
    // Grabs the whole viewport and reads one pixel, so the result is what was painted, including
    // anything on top.
    QRgb shownAt(int x, int y) { return view.viewport()->grab().toImage().pixel(x, y); }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view.viewport(), to);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
    }
    DesignView view;
};

TEST(DesignViewContent, LiesOnThePageUnderThePagesOwnObjects) {
    Surface surface;
    DesignView& view = surface.view;
    const auto content = colourBlock(60, 60, kRed);
    content->setPos(10, 10);
    SceneObject* inner = content->addObject(colourBlock(10, 10, kBlue));
    // inner sits at (5, 5) in the content, which puts it at (15, 15)..(25, 25) on the page. own
    // covers (50, 50)..(90, 90) and overlaps the content's corner.
    inner->setPos(5, 5);
    SceneObject* own = view.page()->addObject(colourBlock(40, 40, kBlue));
    own->setPos(50, 50);
    view.setContent(content.get());
    EXPECT_EQ(view.content(), content.get());
    EXPECT_EQ(view.page()->childCount(), 1) << "the page does not own the content";

    EXPECT_EQ(surface.shownAt(40, 40), kRed) << "the content at the page's coordinates";
    EXPECT_EQ(surface.shownAt(60, 60), kBlue) << "the page's own object on top";
    EXPECT_EQ(surface.shownAt(18, 18), kBlue) << "the content's children with it";
    EXPECT_EQ(view.objectAt(QPoint(40, 40)), content.get());
    EXPECT_EQ(view.objectAt(QPoint(18, 18)), inner);
    EXPECT_EQ(view.objectAt(QPoint(60, 60)), own);

    // The mouse selects and moves content objects as it does the page's.
    surface.drag({40, 30}, {70, 50});
    EXPECT_EQ(view.selected(), content.get());
    // The drag from (40, 30) to (70, 50) moves by (30, 20), so (10, 10) becomes (40, 30).
    EXPECT_EQ(content->pos(), QPointF(40, 30));
    // After the move inner lies at (45, 35)..(55, 45) on the page, so (48, 38) hits it. The drag
    // of (10, 5) takes its position from (5, 5) to (15, 10).
    surface.drag({48, 38}, {58, 43});
    EXPECT_EQ(view.selected(), inner);
    EXPECT_EQ(inner->pos(), QPointF(15, 10)) << "moved in its parent's coordinates";
}

TEST(DesignViewContent, LeavesTheSceneWhenReplacedAndClearsASelectionInside) {
    Surface surface;
    DesignView& view = surface.view;
    const auto first = colourBlock(60, 60, kRed);
    const auto second = colourBlock(60, 60, kBlue);
    first->setZValue(3);
    SceneObject* inner = first->addObject(colourBlock(10, 10, kBlue));
    SceneObject* own = view.page()->addObject(colourBlock(10, 10, kBlue));
    own->setPos(200, 100);
    std::vector<SceneObject*> selections;
    QObject::connect(&view, &DesignView::selectionChanged,
                     [&](SceneObject* selected) { selections.push_back(selected); });

    view.setContent(first.get());
    view.select(inner);
    view.setContent(second.get());
    EXPECT_EQ(view.selected(), nullptr);
    // Replacing the content drops the selection inside it, so selectionChanged fires once for the
    // select and once with nullptr.
    EXPECT_EQ(selections, (std::vector<SceneObject*>{inner, nullptr}));
    // The old content comes back detached, with no scene and no parent item, but with its z value
    // of 3 and its child.
    EXPECT_EQ(first->scene(), nullptr);
    EXPECT_EQ(first->parentItem(), nullptr);
    EXPECT_EQ(first->zValue(), 3) << "as it was before it was shown";
    EXPECT_EQ(first->childCount(), 1);
    EXPECT_EQ(view.objectAt(QPoint(20, 20)), second.get());

    view.select(own);
    view.setContent(nullptr);
    EXPECT_EQ(view.selected(), own) << "a selection outside the content stays";
    EXPECT_EQ(view.content(), nullptr);
    EXPECT_EQ(second->scene(), nullptr);
    // With no content, the point falls through to the page itself.
    EXPECT_EQ(view.objectAt(QPoint(20, 20)), view.page());
}

TEST(DesignViewContent, TheViewGoingFirstLeavesTheContentWhole) {
    const auto content = colourBlock(60, 60, kRed);
    SceneObject* inner = content->addObject(colourBlock(10, 10, kBlue));
    {
        // Leaving this scope destroys the view while inner is selected. The content, owned by the
        // test, must come out of the scene with its child and pixels.
        Surface surface;
        surface.view.setContent(content.get());
        surface.view.select(inner);
    }
    EXPECT_EQ(content->scene(), nullptr);
    EXPECT_EQ(content->parentItem(), nullptr);
    ASSERT_EQ(content->childCount(), 1);
    EXPECT_EQ(content->child(0), inner);
    EXPECT_EQ(dynamic_cast<ImageObject&>(*content).bitmap().Pixel(0, 0), kRed);
}

TEST(DesignViewContent, TheContentGoingFirstIsForgotten) {
    for (const bool selectInner : {false, true}) {
        Surface surface;
        DesignView& view = surface.view;
        auto content = colourBlock(60, 60, kRed);
        SceneObject* inner = content->addObject(colourBlock(10, 10, kBlue));
        view.setContent(content.get());
        view.select(selectInner ? inner : content.get());
        // Destroying the content while it is shown, with either it or its child selected, must
        // clear both content and selection. The drag over the emptied spot must then add nothing
        // to the page.
        content.reset();
        EXPECT_EQ(view.content(), nullptr);
        EXPECT_EQ(view.selected(), nullptr);
        EXPECT_EQ(view.objectAt(QPoint(5, 5)), view.page());
        surface.drag({5, 5}, {20, 20});
        EXPECT_EQ(view.page()->childCount(), 0);
    }
}

TEST(DesignViewSignals, ADoubleClickNamesTheObjectOrThePage) {
    Surface surface;
    SceneObject* block = surface.view.page()->addObject(colourBlock(40, 40, kRed));
    std::vector<SceneObject*> clicked;
    QObject::connect(&surface.view, &DesignView::objectDoubleClicked,
                     [&](SceneObject* object) { clicked.push_back(object); });
    QTest::mouseDClick(surface.view.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // (200, 150) lies outside the 40 × 40 block, so the page is named.
    QTest::mouseDClick(surface.view.viewport(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(clicked, (std::vector<SceneObject*>{block, surface.view.page()}));
}

TEST(DesignViewSignals, ReceiversFillTheContextMenuAndAnEmptyOneIsNotShown) {
    Surface surface;
    SceneObject* block = surface.view.page()->addObject(colourBlock(40, 40, kRed));
    // Sends a mouse context-menu event at a viewport point, with the matching global position.
    const auto openMenuAt = [&](QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                surface.view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(surface.view.viewport(), &event);
    };
    SceneObject* asked = nullptr;
    bool addEntry = false;
    QStringList shown;
    QObject::connect(&surface.view, &DesignView::contextMenuRequested,
                     [&](SceneObject* object, QMenu* menu) {
                         asked = object;
                         // With addEntry false the receiver adds nothing, and the view must then
                         // not show the empty menu.
                         if (!addEntry) return;
                         menu->addAction(QStringLiteral("Entry"));
                         // The menu runs its own loop: note what it shows, then close it.
                         QTimer::singleShot(0, [&] {
                             QWidget* popup = QApplication::activePopupWidget();
                             ASSERT_NE(popup, nullptr);
                             for (QAction* action : popup->actions()) shown.append(action->text());
                             popup->close();
                         });
                     });
    openMenuAt({20, 20});
    EXPECT_EQ(asked, block);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "nothing to show";
    addEntry = true;
    openMenuAt({200, 150});
    EXPECT_EQ(asked, surface.view.page());
    EXPECT_EQ(shown, QStringList{QStringLiteral("Entry")});
}

TEST(DesignViewSignals, DroppedLocalFilesArriveAsPaths) {
    Surface surface;
    std::vector<QStringList> drops;
    QObject::connect(&surface.view, &DesignView::filesDropped,
                     [&](const QStringList& paths) { drops.push_back(paths); });
    const auto drop = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        // A drop reaches only the widget that took the drag when it entered.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(surface.view.viewport(), &enter);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(surface.view.viewport(), &drop);
    };
    // Only the two local files pass. The web address is left out, and the space in c d.jpg stays
    // as it is in the path.
    drop({QUrl::fromLocalFile("/tmp/a.png"), QUrl("https://example.com/b.png"),
          QUrl::fromLocalFile("/tmp/c d.jpg")});
    drop({QUrl("https://example.com/b.png")});
    ASSERT_EQ(drops.size(), 1u) << "nothing local, nothing dropped";
    EXPECT_EQ(drops[0], (QStringList{"/tmp/a.png", "/tmp/c d.jpg"}));
}

TEST(DesignViewSignals, ThePageFollowsTheViewsSize) {
    Surface surface;
    int resized = 0;
    QObject::connect(&surface.view, &DesignView::pageResized, [&] { ++resized; });
    surface.view.resize(420, 260);
    EXPECT_EQ(resized, 1);
    // The page follows the viewport, which lies inside the view's frame, rather than the 420 × 260
    // given to the view.
    EXPECT_EQ(surface.view.page()->width(), static_cast<float>(surface.view.viewport()->width()));
    EXPECT_EQ(surface.view.page()->height(), static_cast<float>(surface.view.viewport()->height()));
}

} // namespace
} // namespace ornell
