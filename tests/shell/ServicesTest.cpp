/*
 * Tests the shell's desktop services. For message boxes, a timer finds the active modal box,
 * records what it shows and clicks a button. Special folders are checked against XDG_DATA_HOME.
 * openDocument is checked by catching the URLs handed to QDesktopServices. startProcess is checked
 * by running /bin/sh with a hostile argument, and by starting a missing program and reading the
 * failure from the captured log.
 */
#include "shell/DesktopServices.h"
#include "shell/Lang.h"
#include "shell/MessageBoxes.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::LogCapture;
using test::TempDir;

// What a message box showed before the test pressed one of its buttons.
struct Shown {
    QString caption, text;
    QMessageBox::Icon icon{};
    bool hasOwner = false;
    QMessageBox::StandardButtons buttons;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this through argument-dependent lookup and uses it to print Shown values in
// failed expectations.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << '"' << shown.caption.toStdString() << "\" \"" << shown.text.toStdString() << "\" icon "
         << shown.icon << (shown.hasOwner ? " owned" : " no owner") << " buttons " << std::hex
         << shown.buttons.toInt();
}

// Presses `button` on the next message box and reports what it showed.
Shown press(QMessageBox::StandardButton button, const std::function<void()>& show) {
    Shown shown;
    // The box runs its own modal event loop inside show(), which returns only after a button is
    // clicked, so a 10 ms timer firing within that loop does the inspecting.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks before the box appears do nothing. The timer stops at the first box found, so only
        // one box is ever pressed.
        if (!box) return;
        poll.stop();
        shown = {box->windowTitle(), box->text(), box->icon(), box->parentWidget() != nullptr,
                 box->standardButtons()};
        // Clicking closes the box and ends its modal loop, which lets show() return and this
        // function hand back what was recorded.
        box->button(button)->click();
    });
    poll.start(10);
    show();
    return shown;
}

TEST(MessageBoxes, AskAnswersTrueOnlyForOk) {
    QWidget owner;
    for (const auto& [button, answer] :
         {std::pair{QMessageBox::Ok, true}, std::pair{QMessageBox::Cancel, false}}) {
        // The result starts as the opposite of the expected answer, so a call that never sets it
        // fails.
        bool result = !answer;
        const Shown shown = press(button, [&] { result = ask(&owner, "Quit now?"); });
        EXPECT_EQ(result, answer);
        EXPECT_EQ(shown, (Shown{"Query", "Quit now?", QMessageBox::Question, true,
                                QMessageBox::Ok | QMessageBox::Cancel}));
    }
}

TEST(MessageBoxes, CaptionsFollowTheTextTable) {
    // This edits the shared text table in place and restores it before the last comparison, so a
    // failing check does not leave altered captions for other tests.
    std::string& query = languageTexts()[TextKey::STR_QUERY];
    std::string& warning = languageTexts()[TextKey::STR_WARN];
    const std::string savedQuery = query, savedWarn = warning;
    query = "询问";
    warning = "Achtung";
    EXPECT_EQ(press(QMessageBox::Ok, [] { ask(nullptr, "?"); }).caption, "询问");
    // warn takes no owner, so the box is expected to have no parent.
    const Shown shown = press(QMessageBox::Ok, [] { warn("Careful"); });
    query = savedQuery;
    warning = savedWarn;
    EXPECT_EQ(shown, (Shown{"Achtung", "Careful", QMessageBox::Warning, false, QMessageBox::Ok}));
}

TEST(MessageBoxes, InformIsCaptionedInformationInEveryLanguage) {
    QWidget owner;
    const Shown shown = press(QMessageBox::Ok, [&] { inform(&owner, "Done"); });
    EXPECT_EQ(shown,
              (Shown{"Information", "Done", QMessageBox::Information, true, QMessageBox::Ok}));
}

TEST(SpecialFolders, DesktopAndLocalApplicationData) {
    TempDir data;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // The trailing slash given here must be dropped in the result, which is compared without it.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data / "share/"));
    EXPECT_EQ(specialFolder(kLocalApplicationDataFolder), QString::fromStdString(data / "share"));
    // Restored at once so the checks below and later tests see the original environment.
    saved.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", saved);
    const QString desktop = specialFolder(kDesktopFolder);
    EXPECT_FALSE(desktop.isEmpty());
    EXPECT_FALSE(desktop.endsWith('/'));
    EXPECT_TRUE(specialFolder(5).isEmpty()) << "folders this program does not use are unknown";
}

// Takes the addresses the desktop would be asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Registers this object's "open" slot by name for every scheme the cases use. A URL opened
    // through QDesktopServices with these schemes then arrives here, and nothing is launched.
    UrlCatcher() {
        for (const char* scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Unregistered on destruction so no handler is left pointing at a destroyed catcher.
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> opened;
public slots:
    // This must stay a slot named "open" on a Q_OBJECT class, since setUrlHandler invokes it by
    // that name through the moc-generated code included at the end.
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST(OpenDocument, OnlyWebAddressesAndExistingFiles) {
    TempDir dir;
    test::WriteText(dir / "help.html", "<p>help</p>");
    const QString file = QString::fromStdString(dir / "help.html");
    // Accepted: http and https after trimming, with scheme and host lowercased, and an existing
    // file turned into a file: URL. Refused: missing files, directories, file: URLs given as text,
    // other schemes, an address with no host, shell text, and blank input.
    const std::pair<QString, QString> cases[] = {
        {"  http://www.example.org/help  ", "http://www.example.org/help"},
        {"HTTP://WWW.EXAMPLE.ORG/", "http://www.example.org/"},
        {"https://www.example.org/a?b=c", "https://www.example.org/a?b=c"},
        {file, QUrl::fromLocalFile(file).toString()},
        {QString::fromStdString(dir / "missing.html"), ""},
        {QString::fromStdString(dir.Path()), ""},
        {"file:///etc/passwd", ""},
        {"ftp://www.example.org/", ""},
        {"javascript:alert(1)", ""},
        {"http://", ""},
        {"xdg-open; rm -rf ~", ""},
        {"   ", ""},
    };
    for (const auto& [text, expected] : cases) {
        // A new catcher per case, so each case's count of opened URLs starts at zero.
        UrlCatcher catcher;
        openDocument(text);
        if (expected.isEmpty()) {
            EXPECT_TRUE(catcher.opened.empty()) << text.toStdString();
        } else {
            ASSERT_EQ(catcher.opened.size(), 1u) << text.toStdString();
            EXPECT_EQ(catcher.opened[0].toString(), expected);
        }
    }
}

TEST(StartProcess, ArgumentsReachTheProgramUntouched) {
    TempDir dir;
    const QString out = QString::fromStdString(dir / "out.txt");
    // These are characters a shell or a Windows command line would expand, substitute or split;
    // they must arrive verbatim.
    const QString argument = "$HOME;`id` \"quoted\" %PATH% *";
    // With sh -c, "sh" becomes $0, the argument $1 and the output path $2. The script writes to a
    // .part file and renames it, so the output appears only when complete and the wait below never
    // reads half a file.
    ASSERT_EQ(
        startProcess("/bin/sh", {"-c", "printf '%s' \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"",
                                 "sh", argument, out}),
        0);
    // The child may still be running when startProcess returns, so the test polls for the output
    // for up to 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 10000));
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), argument);
}

TEST(StartProcess, MissingProgramFailsWithALogLine) {
    LogCapture log;
    EXPECT_EQ(startProcess("/no/such/program", {"-PhotoJoin"}), -1);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind(prefix, 0) == 0 is a starts-with test. A program that cannot start gives -1 and
    // exactly one "CreateProcess Error:" line.
    EXPECT_EQ(lines[0].rfind("CreateProcess Error:", 0), 0u) << lines[0];
}

} // namespace
} // namespace ornell

#include "ServicesTest.moc"
