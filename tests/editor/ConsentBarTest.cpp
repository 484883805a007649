/*
 * Checks that the program uses the network only after the user agrees. It covers the stored answer
 * (unanswered, refused or granted), which server settings count as network use, and when a
 * ThreadedChecker is started. The fixture sets the settings folder and the server variables in the
 * environment before each test and clears them after it, so the functions under test read per-test
 * values. Tests drive the inline ConsentBar and the menu action from createConsentAction. They
 * count checker starts through the factory handed to NetworkChecks.
 */
#include "editor/ConsentBar.h"
#include "editor/NetworkChecks.h"
#include "shell/NetworkConsent.h"
#include "shell/ThreadedChecker.h"
#include "shell/UserSettings.h"

#include "TempDir.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// Each test keeps the user's settings in a folder of its own, with the servers set (an
// address nothing listens on) unless it switches them off.
class NetworkConsentTest : public testing::Test {
protected:
    void SetUp() override {
        // The settings folder is redirected before anything is read, so every stored answer lands
        // in this test's temporary folder and starts unanswered.
        qputenv("ORNELL_SETTINGS_DIR", QByteArray::fromStdString(m_settings.Path()));
        setServers("http://127.0.0.1:9", "http://127.0.0.1:9/update.ini");
    }
    void TearDown() override {
        // Unset here so that a later test in the same process cannot read this test's folder.
        qunsetenv("ORNELL_SETTINGS_DIR");
        // As the test programs run: every server switched off.
        setServers("", "");
    }
    static void setServers(const QByteArray& report, const QByteArray& update) {
        qputenv("ORNELL_REPORT_SERVER", report);
        qputenv("ORNELL_UPDATE_URL", update);
        // The connectivity host is always blank, because the table test shows that a host alone is
        // not network use.
        qputenv("ORNELL_CONNECTIVITY_HOST", "");
    }

    // A checker that does nothing (no server in its setup), counted.
    NetworkChecks::Start countedStart() {
        // Each call of the returned factory adds one to m_starts, so a test can tell whether, and
        // how often, NetworkChecks started a checker.
        return [this] {
            ++m_starts;
            return std::make_unique<ThreadedChecker>(CheckerSetup{});
        };
    }

    test::TempDir m_settings;
    int m_starts = 0;
};

TEST_F(NetworkConsentTest, TheAnswerIsKeptInTheSettingsFolder) {
    // A fresh settings folder holds no answer, so the question is still wanted and network use
    // stays off until a yes.
    EXPECT_EQ(storedNetworkConsent(), NetworkConsent::Unanswered);
    EXPECT_TRUE(networkConsentWanted());
    EXPECT_FALSE(networkUseAllowed());
    storeNetworkConsent(false);
    EXPECT_EQ(storedNetworkConsent(), NetworkConsent::Refused);
    EXPECT_FALSE(networkConsentWanted());
    EXPECT_FALSE(networkUseAllowed());
    storeNetworkConsent(true);
    EXPECT_EQ(storedNetworkConsent(), NetworkConsent::Granted);
    EXPECT_TRUE(networkUseAllowed());
    // The file's presence shows that the answer was written to disk inside the redirected folder.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_settings / "Ornell Photo.conf")));
}

TEST_F(NetworkConsentTest, OnlyTheReportOrTheUpdateServerIsSomethingToAgreeTo) {
    struct Case {
        std::string report, update, connectivity;
        bool uses;
    };
    // The rows are: nothing set, a connectivity host alone, a report server alone, an update
    // address alone, and all three. Only rows with a report or update address expect true.
    for (const Case& c :
         {Case{"", "", "", false}, Case{"", "", "host", false}, Case{"http://a", "", "", true},
          Case{"", "http://b/u.ini", "", true}, Case{"http://a", "http://b/u.ini", "host", true}})
        EXPECT_EQ(usesNetwork({c.report, c.update, c.connectivity}), c.uses)
            << c.report << "|" << c.update << "|" << c.connectivity;
}

TEST_F(NetworkConsentTest, TheCheckerStartsOnlyWithAYesAndAServer) {
    // The result stays null until both a granted answer and a server are present.
    EXPECT_EQ(startThreadedChecker(nullptr), nullptr) << "not asked yet";
    storeNetworkConsent(false);
    EXPECT_EQ(startThreadedChecker(nullptr), nullptr) << "no";
    storeNetworkConsent(true);
    EXPECT_NE(startThreadedChecker(nullptr), nullptr) << "yes";
    // The servers are removed after consent was granted, so the yes alone does not start the
    // checker.
    setServers("", "");
    EXPECT_EQ(startThreadedChecker(nullptr), nullptr) << "yes, but no server";
}

TEST_F(NetworkConsentTest, NothingRunsBeforeYesAndTheCheckerRunsAfterIt) {
    QWidget window;
    NetworkChecks checks(countedStart());
    EXPECT_FALSE(checks.running());
    // askIfWanted returns a bar only while the question is unanswered and servers are set; both
    // hold here.
    ConsentBar* bar = ConsentBar::askIfWanted(checks, &window);
    ASSERT_NE(bar, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->isModal() || bar->isWindow()) << "inline, not a dialog";
    // The short wait lets any queued start run, so a zero count shows that nothing starts before
    // an answer.
    QTest::qWait(50);
    EXPECT_EQ(m_starts, 0) << "nothing before an answer";

    // The click alone starts the checker, stores the answer and hides the bar, all checked
    // straight after without waiting.
    QTest::mouseClick(bar->yesButton(), Qt::LeftButton);
    EXPECT_EQ(m_starts, 1);
    EXPECT_TRUE(checks.running());
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(storedNetworkConsent(), NetworkConsent::Granted);
}

TEST_F(NetworkConsentTest, TheAnswerOnTheBarHoldsNowAndAtTheNextStart) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Clearing at the top of each round makes the "no" round start unanswered, even though the
        // "yes" round stored an answer first.
        userSettings()->clear();
        m_starts = 0;
        QWidget window;
        {
            // This NetworkChecks dies with the inner scope before the second one is built, as at a
            // new program start.
            NetworkChecks checks(countedStart());
            ConsentBar* bar = ConsentBar::askIfWanted(checks, &window);
            ASSERT_NE(bar, nullptr);
            QTest::mouseClick(yes ? bar->yesButton() : bar->noButton(), Qt::LeftButton);
            EXPECT_EQ(checks.running(), yes);
        }
        NetworkChecks again(countedStart());
        EXPECT_EQ(ConsentBar::askIfWanted(again, &window), nullptr) << "asked once only";
        EXPECT_EQ(again.running(), yes) << "started at once after a yes, never after a no";
        // After a yes, the click starts one checker and the new NetworkChecks starts a second when
        // it is built. After a no, neither does.
        EXPECT_EQ(m_starts, yes ? 2 : 0);
    }
}

TEST_F(NetworkConsentTest, NoQuestionAndNoCheckerWithoutServers) {
    setServers("", "");
    QWidget window;
    NetworkChecks checks(countedStart());
    EXPECT_EQ(ConsentBar::askIfWanted(checks, &window), nullptr);
    storeNetworkConsent(true);
    NetworkChecks granted(countedStart());
    EXPECT_FALSE(granted.running());
    EXPECT_EQ(m_starts, 0);
    // With no server the menu command is disabled, even though consent is granted.
    EXPECT_FALSE(granted.createConsentAction(&window)->isEnabled());
}

TEST_F(NetworkConsentTest, TheMenuCommandChangesTheAnswerLaterAndAnswersTheBar) {
    QWidget window;
    NetworkChecks checks(countedStart());
    // QPointer turns null when the bar is deleted, which is how the test sees the menu answer the
    // bar.
    QPointer<ConsentBar> bar = ConsentBar::askIfWanted(checks, &window);
    ASSERT_NE(bar, nullptr);
    QAction* command = checks.createConsentAction(&window);
    EXPECT_TRUE(command->isEnabled());
    EXPECT_FALSE(command->isChecked());

    command->trigger();
    EXPECT_TRUE(command->isChecked());
    EXPECT_TRUE(checks.running());
    // The bar is not deleted at once, hence the wait of up to a second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.isNull(); }, 1000)) << "the question is answered";

    // Triggering again unchecks the command, stops the checker and stores a refusal.
    command->trigger();
    EXPECT_FALSE(command->isChecked());
    EXPECT_FALSE(checks.running()) << "stopped";
    EXPECT_EQ(storedNetworkConsent(), NetworkConsent::Refused);

    // An answer given on the bar shows in a command made before.
    storeNetworkConsent(false);
    QAction* other = checks.createConsentAction(&window);
    // Storing the answer directly does not update the command, but answer(true) does, and it
    // starts the second checker.
    checks.answer(true);
    EXPECT_TRUE(other->isChecked());
    EXPECT_EQ(m_starts, 2);
}

} // namespace
} // namespace ornell
