// The editor on a real (virtual) display while the slowest filter runs on a 12-megapixel
// photograph: a timer on the user-interface thread measures its own lateness all along, so a
// stall of the window shows as a late beat.
#include "editor/EditorDocument.h"
#include "editor/EditorWindow.h"
#include "editor/PictureHistory.h"
#include "filters/FilterCatalogue.h"

#include "PhotoLike.h"
#include "TempDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

namespace ornell {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A timer that beats every 10 ms and remembers its longest delay.
class Heartbeat {
public:
    Heartbeat() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kInterval);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longestStall = std::max(m_longestStall, now - m_lastBeat - kInterval);
            m_lastBeat = now;
        });
        m_clock.start();
        m_timer.start();
    }
    qint64 longestStallMs() const { return m_longestStall; }

private:
    static constexpr int kInterval = 10;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastBeat = 0;
    qint64 m_longestStall = 0;
};

TEST(EditorResponsiveness, TheWindowAnswersWhileCartoonRunsOnATwelveMegapixelPhoto) {
    test::TempDir data;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.Path()));
    test::TempDir history;
    EditorWindow editor(std::make_unique<PictureHistory>(history.Path()));
    QSignalSpy galleryFilled(&editor, &EditorWindow::galleryFilled);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    ASSERT_TRUE(galleryFilled.wait(120000)) << "the gallery's previews";

    const Bitmap32 photo = test::MakePhotoLike(4000, 3000);
    editor.document().loadNewPicture(photo);
    editor.fitToPage();
    QTest::qWait(500);

    const Heartbeat heartbeat;
    editor.applyFilter("Cartoon");
    ASSERT_TRUE(editor.isBusy());
    auto* progress = editor.findChild<QProgressBar*>();
    ASSERT_NE(progress, nullptr);
    bool progressShown = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            progressShown = progressShown || progress->isVisible();
            return !editor.isBusy();
        },
        120000));
    EXPECT_TRUE(progressShown) << "work of over half a second shows its progress";
    EXPECT_FALSE(progress->isVisible());
    // What follows the work: the new picture drawn, the comparison view scaled.
    QTest::qWait(500);
    std::cout << "longest stall of the window: " << heartbeat.longestStallMs() << " ms\n";
    // A sanitizer build runs everything several times slower, the window included: there
    // the stall is only reported.
    if (!kSanitized) {
        EXPECT_LT(heartbeat.longestStallMs(), 100) << "the window stalled";
    }

    Random random;
    EXPECT_EQ(editor.document().picture(), ApplyFilterByName(photo, "Cartoon", {random}));
    EXPECT_EQ(editor.document().history().count(), 1u);
}

} // namespace
} // namespace ornell

// A real display for this test: whatever platform the environment chose (xcb under
// xvfb-run), not the offscreen one of the other window tests.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
