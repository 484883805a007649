/*
 * Tests the filter gallery and its preview renderer. The areas covered are shrinking of the
 * preview source, previews equal to the named filter run with the fixed seed, item labels,
 * previews of a given picture or the sample, cancellation when a new picture arrives, destruction
 * mid-work, name search, applying by key or double-click, and a printed timing. Expected cells
 * come from the same GalleryPreviews calls and are compared with each item's icon image. Rows map
 * to PreviewFilterNames by index.
 */
#include "editor/FilterGallery.h"
#include "editor/GalleryPreviews.h"
#include "filters/FilterCatalogue.h"
#include "filters/FilterPreviews.h"

#include "PhotoLike.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <set>

namespace ornell {
namespace {

// The size of one preview cell, used both to render expected cells and to read icons back.
const QSize kCell(FilterGallery::kItemWidth, FilterGallery::kItemHeight);

QImage shownCell(const QListWidgetItem& item) {
    // The icon is read back through a pixmap, so it is turned into one fixed image format before
    // it is compared with a rendered cell.
    return item.icon().pixmap(kCell).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Every preview the gallery should show for `picture`, in item order.
std::vector<QImage> expectedCells(const Bitmap32& picture) {
    const Bitmap32 source = GalleryPreviews::previewSource(picture);
    std::vector<QImage> cells;
    // Cells follow PreviewFilterNames order, which is the gallery's row order as checked in the
    // listing test.
    for (const std::string_view filter : PreviewFilterNames())
        cells.push_back(GalleryPreviews::previewCell(source, filter, kCell));
    return cells;
}

// The rows whose item shows another preview than the one expected.
std::vector<int> rowsNotShowing(const FilterGallery& gallery, const std::vector<QImage>& cells) {
    std::vector<int> rows;
    for (int row = 0; row < gallery.count(); ++row)
        if (shownCell(*gallery.item(row)) != cells[static_cast<std::size_t>(row)])
            rows.push_back(row);
    return rows;
}

bool waitForPreviews(const FilterGallery& gallery) {
    // False if rendering has not ended within 60 s.
    return QTest::qWaitFor([&] { return !gallery.rendering(); }, 60000);
}

int rowOf(const FilterGallery& gallery, const QString& name) {
    for (int row = 0; row < gallery.count(); ++row)
        if (FilterGallery::filterName(*gallery.item(row)) == name) return row;
    // -1 when no item carries that filter name.
    return -1;
}

TEST(GalleryPreviews, TheCopyIsShrunkToItsLongerSideOnlyWhenLarger) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // Only the longer side is brought down to 128, keeping the aspect ratio. For example,
    // 4000×3000 becomes 128 × 3000·128/4000 = 96, 5640×3172 gives 71.99 rounded to 72, and 2000×1
    // keeps its single row. 128×20 and 30×20 already fit and stay unchanged.
    for (const Case c :
         {Case{4000, 3000, 128, 96}, Case{3000, 4000, 96, 128}, Case{5640, 3172, 128, 72},
          Case{2000, 1, 128, 1}, Case{128, 20, 128, 20}, Case{30, 20, 30, 20}}) {
        const Bitmap32 source =
            GalleryPreviews::previewSource(Bitmap32(c.width, c.height, 0xFF204060));
        EXPECT_EQ(source.Width(), c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(source.Height(), c.expectedHeight) << c.width << "x" << c.height;
    }
}

TEST(GalleryPreviews, APreviewIsTheEditorsFilterRunOnTheCopy) {
    const Bitmap32 photo = test::MakePhotoLike(300, 200);
    const Bitmap32 source = GalleryPreviews::previewSource(photo);
    for (const std::string_view filter : {"Lomo", "H-Random Color Band", "Cartoon"}) {
        // A fresh generator with the gallery's seed for each filter, so filters that use
        // randomness draw the same numbers as the preview did.
        Random random(GalleryPreviews::kSeed);
        const Bitmap32 filtered = ApplyFilterByName(source, filter, {random, false});
        const QImage cell = GalleryPreviews::previewCell(source, filter, kCell);
        ASSERT_EQ(cell.size(), kCell);
        // The copy, 128 × 85, fitted into the cell less its margins: 54 × 36 in the middle.
        const QRgb middle = cell.pixel(kCell.width() / 2, kCell.height() / 2);
        const Color32 expected = filtered.Pixel(source.Width() / 2, source.Height() / 2);
        // Only the middle pixel's red is compared, within 40, because scaling into the cell blends
        // neighbouring pixels.
        EXPECT_NEAR(qRed(middle), RedComponent(expected), 40) << filter;
        // Pixel (1,1) lies in the margin around the fitted copy and must have alpha 0.
        EXPECT_EQ(qAlpha(cell.pixel(1, 1)), 0) << "a transparent margin";
        // Two renders of the same source must be bit-identical.
        EXPECT_EQ(cell, GalleryPreviews::previewCell(source, filter, kCell))
            << filter << ": the same picture always gets the same preview";
    }
}

TEST(FilterGallery, EveryFilterIsListedAtOnceWithItsNameBeneathAndAsTooltip) {
    FilterGallery gallery;
    const auto names = PreviewFilterNames();
    ASSERT_EQ(gallery.count(), static_cast<int>(names.size()));
    for (int row = 0; row < gallery.count(); ++row) {
        const QListWidgetItem& item = *gallery.item(row);
        const QString name = QString::fromUtf8(names[static_cast<std::size_t>(row)].data(),
                                               static_cast<qsizetype>(names[row].size()));
        // Zero-width spaces are stripped before comparing, so the label may carry them as break
        // points for wrapping under the preview.
        EXPECT_EQ(item.text().remove(QChar(0x200B)), name) << "beneath, free to wrap";
        EXPECT_EQ(item.toolTip(), name);
        EXPECT_EQ(item.data(Qt::AccessibleTextRole).toString(), name);
        EXPECT_EQ(FilterGallery::filterName(item), name);
    }
    EXPECT_EQ(gallery.viewMode(), QListView::IconMode) << "names beneath the previews";
    // The grid cell must be at least the preview height plus two line spacings of the current
    // font.
    EXPECT_GE(gallery.gridSize().height(),
              FilterGallery::kItemHeight + 2 * gallery.fontMetrics().lineSpacing())
        << "room for two lines of a name";
}

TEST(FilterGallery, ThePreviewsShowThePictureGivenAndTheSampleWithoutOne) {
    FilterGallery gallery;
    // previewsShown fires once for each finished showPicture, so the count shows how many showings
    // completed.
    QSignalSpy shown(&gallery, &FilterGallery::previewsShown);
    // Without a picture the gallery falls back to the sample from LoadFilterPreviewSample.
    gallery.showPicture(nullptr);
    ASSERT_TRUE(waitForPreviews(gallery));
    EXPECT_EQ(shown.count(), 1);
    const std::optional<Bitmap32> sample = LoadFilterPreviewSample();
    ASSERT_TRUE(sample);
    const std::vector<QImage> sampleCells = expectedCells(*sample);
    EXPECT_EQ(rowsNotShowing(gallery, sampleCells), std::vector<int>());

    const Bitmap32 red(400, 300, 0xFFE02010);
    gallery.showPicture(std::make_shared<const Bitmap32>(red));
    ASSERT_TRUE(waitForPreviews(gallery));
    EXPECT_EQ(shown.count(), 2);
    const std::vector<QImage> redCells = expectedCells(red);
    EXPECT_EQ(rowsNotShowing(gallery, redCells), std::vector<int>());
    // Every row now differs from the sample's cell, so no preview from the first showing was left
    // behind.
    EXPECT_EQ(rowsNotShowing(gallery, sampleCells).size(), PreviewFilterNames().size())
        << "no preview still shows the sample";
    // Filters that keep colours show the red picture red.
    for (const QString name : {"Sunlight", "HDR Normal", "Soft Elegance"}) {
        const int row = rowOf(gallery, name);
        ASSERT_GE(row, 0) << name.toStdString();
        const QRgb middle =
            shownCell(*gallery.item(row)).pixel(kCell.width() / 2, kCell.height() / 2);
        // Red must lead both green and blue by more than 60 in the middle pixel.
        EXPECT_GT(qRed(middle), qGreen(middle) + 60) << name.toStdString();
        EXPECT_GT(qRed(middle), qBlue(middle) + 60) << name.toStdString();
    }
}

TEST(GalleryPreviews, ANewPictureStopsTheWorkForTheLastAndNoneOfItsPreviewsArrive) {
    GalleryPreviews previews(kCell);
    QSignalSpy ready(&previews, &GalleryPreviews::previewReady);
    QSignalSpy finished(&previews, &GalleryPreviews::finished);
    // A large picture keeps the work running long enough to interrupt it after three previews.
    previews.render(std::make_shared<const Bitmap32>(test::MakePhotoLike(1200, 900)));
    // The first picture's work is under way: some of its previews have arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready.count() >= 3; }, 60000));
    ASSERT_TRUE(previews.rendering());
    // Only signals after the second render are counted, so any late arrival from the first picture
    // would show up below.
    ready.clear();

    const Bitmap32 blue(200, 150, 0xFF1030D0);
    previews.render(std::make_shared<const Bitmap32>(blue));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !previews.rendering(); }, 60000));
    // A further 300 ms gives queued results of the first picture time to arrive, which would show
    // up as extra signals.
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 1) << "only the second picture's work ended";
    const std::vector<QImage> blueCells = expectedCells(blue);
    ASSERT_EQ(ready.count(), static_cast<int>(blueCells.size())) << "each preview once";
    std::set<int> indexes;
    for (const QList<QVariant>& arrived : ready) {
        // previewReady carries the row index and then the image.
        const int index = arrived.at(0).toInt();
        indexes.insert(index);
        EXPECT_EQ(arrived.at(1).value<QImage>(), blueCells[static_cast<std::size_t>(index)])
            << "preview " << index << " is the blue picture's";
    }
    // The number of distinct indexes equals the number of filters, so each preview arrived exactly
    // once.
    EXPECT_EQ(indexes.size(), blueCells.size());
}

TEST(GalleryPreviews, AGalleryThatGoesWhileWorkingWaitsForItsWorkers) {
    auto previews = std::make_unique<GalleryPreviews>(kCell);
    previews->render(std::make_shared<const Bitmap32>(test::MakePhotoLike(800, 600)));
    // Destroyed while rendering; the test passes if nothing crashes.
    previews.reset();
    // Results posted by workers that ended meanwhile go nowhere.
    QTest::qWait(100);
}

std::set<QString> visibleNames(const FilterGallery& gallery) {
    std::set<QString> visible;
    for (int row = 0; row < gallery.count(); ++row)
        if (!gallery.item(row)->isHidden())
            visible.insert(FilterGallery::filterName(*gallery.item(row)));
    return visible;
}

TEST(FilterGallery, SearchShowsTheNamesHoldingTheTextLetterCaseAside) {
    struct Case {
        QString text;
        std::set<QString> shown;
    };
    // Matching ignores case and surrounding spaces and finds the text anywhere in the name; "zzz"
    // matches nothing.
    const Case cases[] = {
        {"BREEZE", {"Blue Breeze"}},
        {"night", {"Blue Night", "Green Night", "Night Film"}},
        {"  emboss ", {"Color Emboss", "Mono Emboss"}},
        {"random color band", {"H-Random Color Band", "V-Random Color Band"}},
        {"zzz", {}},
    };
    FilterGallery gallery;
    for (const Case& c : cases) {
        gallery.filterByName(c.text);
        EXPECT_EQ(visibleNames(gallery), c.shown) << c.text.toStdString();
    }
    gallery.filterByName("");
    // An empty search shows every item again.
    EXPECT_EQ(visibleNames(gallery).size(), PreviewFilterNames().size()) << "an empty search";
}

TEST(FilterGallery, EnterAppliesTheSelectionOrTheFirstMatchButNeverAHiddenFilter) {
    FilterGallery gallery;
    gallery.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    QSignalSpy chosen(&gallery, &FilterGallery::filterChosen);

    gallery.setCurrentRow(rowOf(gallery, "Lomo"));
    QTest::keyClick(&gallery, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toString(), "Lomo");

    // The selection stays while it matches.
    gallery.filterByName("lo");
    // Key_Enter and Key_Return both apply.
    QTest::keyClick(&gallery, Qt::Key_Enter);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toString(), "Lomo");

    // A search that hides it selects the first match instead.
    gallery.filterByName("night");
    QTest::keyClick(&gallery, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    const QString first = chosen.takeFirst().at(0).toString();
    // Which "Night" filter is first depends on row order, so only the word is checked.
    EXPECT_TRUE(first.contains("Night")) << first.toStdString();

    gallery.filterByName("zzz");
    QTest::keyClick(&gallery, Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 0) << "nothing left to apply";
    gallery.setCurrentRow(rowOf(gallery, "Lomo"));
    // applySelected with a hidden current item must not emit filterChosen.
    gallery.applySelected();
    EXPECT_EQ(chosen.count(), 0) << "a hidden filter is not applied";

    // A double-click applies too.
    gallery.filterByName("");
    QListWidgetItem* cartoon = gallery.item(rowOf(gallery, "Cartoon"));
    gallery.scrollToItem(cartoon);
    const QPoint centre = gallery.visualItemRect(cartoon).center();
    // The single click selects the item before the double-click applies it.
    QTest::mouseClick(gallery.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(gallery.viewport(), Qt::LeftButton, {}, centre);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toString(), "Cartoon");
}

// The figure of the gallery's promise: all previews of a newly opened 12-MP photo within a
// second on a two-core machine. Printed, not checked, since sanitizers and a loaded machine
// slow it down many times.
TEST(FilterGallery, PreviewsOfATwelveMegapixelPhotoTiming) {
    FilterGallery gallery;
    const auto photo = std::make_shared<const Bitmap32>(test::MakePhotoLike(4000, 3000));
    QElapsedTimer clock;
    clock.start();
    gallery.showPicture(photo);
    ASSERT_TRUE(waitForPreviews(gallery));
    const qint64 elapsed = clock.elapsed();
    std::cout << "[ timing ] " << PreviewFilterNames().size()
              << " gallery previews of a 4000 x 3000 photo: " << elapsed << " ms\n";
    // RecordProperty stores the figure in gtest's result output as well.
    testing::Test::RecordProperty("previews_ms", static_cast<int>(elapsed));
    EXPECT_EQ(rowsNotShowing(gallery, expectedCells(*photo)), std::vector<int>());
}

} // namespace
} // namespace ornell
