// One window per user: a second start hands over to the first and ends.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "gui_test_support.h"
#include "main_window.h"
#include "single_instance.h"

namespace hsweep::gui {

using namespace testing;

class SingleInstanceTest : public QObject {
    Q_OBJECT
  private slots:
    void ASecondClaimWakesTheFirst() {
        TTestFolders folders;
        const QString name = folders.Path("instance");
        TSingleInstance first(name);
        QVERIFY(first.Claim());
        QSignalSpy woken(&first, &TSingleInstance::ActivationRequested);
        TSingleInstance second(name);
        QVERIFY(!second.Claim());
        QTRY_COMPARE(woken.count(), 1);
    }

    void TheMinimizedWindowComesBack() {
        TTestFolders folders;
        const QString name = folders.Path("instance");
        TSingleInstance first(name);
        QVERIFY(first.Claim());
        TfrmMain window;
        connect(&first, &TSingleInstance::ActivationRequested, &window, &TfrmMain::BringToFront);
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        TSingleInstance second(name);
        QVERIFY(!second.Claim());
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void ClosingTheWindowGivesTheClaimUp() {
        TTestFolders folders;
        const QString name = folders.Path("instance");
        TSingleInstance first(name);
        QVERIFY(first.Claim());
        TfrmMain window;
        window.ServeInstance(first);
        window.show();
        TSingleInstance early(name);
        QVERIFY(!early.Claim());
        // The closed window's process may take a while to end; a start meanwhile is not
        // turned away.
        QVERIFY(window.close());
        TSingleInstance next(name);
        QVERIFY(next.Claim());
    }

    void ASocketLeftByACrashIsTakenOver() {
        TTestFolders folders;
        const QString name = folders.Path("instance");
        QFile stale(name);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        TSingleInstance instance(name);
        QVERIFY(instance.Claim());
        TSingleInstance later(name);
        QVERIFY(!later.Claim());
    }

    void TheProgramStartsOnce() {
        TTestFolders folders;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        const QString program = QStringLiteral(TALLY_BUILD_DIR "/bin/hsweep");
        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        const QString socket =
            qEnvironmentVariable("XDG_RUNTIME_DIR") + "/Hostsweep Made by Velmora Software";
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 20000);

        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(program, {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        QVERIFY(first.waitForFinished(20000));
    }

    void HelpNamesTheProgram() {
        QProcess help;
        help.start(QStringLiteral(TALLY_BUILD_DIR "/bin/hsweep"), {"--help"});
        QVERIFY(help.waitForFinished(20000));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(help.readAllStandardOutput().startsWith("Usage: hsweep"));
    }
};

}  // namespace hsweep::gui

QTEST_MAIN(hsweep::gui::SingleInstanceTest)
#include "single_instance_test.moc"
