// Closing the window in the middle of a sweep: a start right after the close opens a window of
// its own, and the closed one's threads end without waiting out their time-outs, whichever
// phase they are in. The hosts lie in network namespaces the test makes (root only).
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUdpSocket>
#include <memory>
#include <vector>

#include "../hsweep_net/test_network_linux.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "single_instance.h"

namespace hsweep::gui {

using namespace testing;
namespace netns = hsweep::net::testing;

namespace {

// Longer than any wait the test allows a close: a thread that waits one out fails the test.
constexpr int kLongWaitMs = 30000;
// What a close may take on a loaded machine.
constexpr int kPromptEndMs = 5000;

// The name servers of /etc/resolv.conf that a lookup in the scanner namespace asks: each gets
// its address on that namespace's loopback and a socket that reads nothing, so a lookup waits
// for its full time-out (RES_OPTIONS of the test makes that 30 s) and never leaves the
// namespace. Call on a thread inside the scanner namespace.
class TSilentResolvers {
  public:
    explicit TSilentResolvers(const std::string& scanner) {
        QFile conf("/etc/resolv.conf");
        QStringList servers;
        if (conf.open(QIODevice::ReadOnly)) {
            static const QRegularExpression line("^\\s*nameserver\\s+(\\S+)");
            for (const QByteArray& text : conf.readAll().split('\n')) {
                const auto match = line.match(QString::fromLatin1(text));
                if (match.hasMatch()) servers << match.captured(1);
            }
        }
        if (servers.isEmpty()) servers << "127.0.0.1";  // the resolver's own default
        for (const QString& server : servers) {
            const QHostAddress address(server);
            if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
            if (!address.isLoopback()) {
                netns::Ip(
                    {"-n", scanner, "addr", "add", server.toStdString() + "/32", "dev", "lo"});
            }
            auto socket = std::make_unique<QUdpSocket>();
            // No system proxy look-up: it would start a thread of its own for nothing.
            socket->setProxy(QNetworkProxy::NoProxy);
            if (socket->bind(address, 53)) sockets_.push_back(std::move(socket));
        }
    }
    bool Ready() const { return !sockets_.empty(); }

  private:
    std::vector<std::unique_ptr<QUdpSocket>> sockets_;
};

}  // namespace

class RestartTest : public QObject {
    Q_OBJECT
  private slots:
    void ARestartRightAfterACloseOpensAWindow_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("phase");  // the status while the threads wait
        QTest::addColumn<int>("rows");       // rows that show the threads are waiting
        QTest::newRow("echo replies of silent hosts")
            << QString(
                   "Only Scan IP=1\nScan Thread=4\nIP Timeout=%1\n"
                   "FirstIP=10.202.0.1\nEndIP=10.202.0.20\n")
                   .arg(kLongWaitMs)
            << "Scanning IP Address..." << 4;
        QTest::newRow("a host name from a silent name server")
            << QString("Only Scan IP=0\nIP Timeout=%1\nFirstIP=10.201.0.2\nEndIP=10.201.0.2\n")
                   .arg(kLongWaitMs)
            << "Scanning IP Information..." << 1;
        QTest::newRow("a port probe that lasts its whole time-out")
            << QString(
                   "Only Scan IP=1\nScan Port=1\nPort=22\nPort Timeout=%1\n"
                   "FirstIP=10.201.0.2\nEndIP=10.201.0.2\n")
                   .arg(kLongWaitMs * 2)
            << "Scanning 10.201.0.2 Port" << 1;
    }

    void ARestartRightAfterACloseOpensAWindow() {
        QFETCH(QString, options);
        QFETCH(QString, phase);
        QFETCH(int, rows);
        std::string why;
        const auto network = netns::TestNetwork::Create(&why);
        if (!network) QSKIP(why.c_str());
        // The window's sockets and threads are made on this thread, so they live in the
        // namespace.
        netns::ScopedNetns inside(network->scanner());
        QVERIFY(inside.ok());
        TSilentResolvers resolvers(network->scanner());
        QVERIFY(resolvers.Ready());

        TTestFolders folders;
        folders.WriteOptions("[Options]\n" + options);
        const QString name = folders.Path("instance");
        TSingleInstance first(name);
        QVERIFY(first.Claim());
        auto window = std::make_unique<TfrmMain>();
        window->ServeInstance(first);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::mouseClick(window->findChild<QPushButton*>("bStartScan"), Qt::LeftButton);
        const auto* status = window->findChild<QLabel*>("StatusBar1Panel0");
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(phase), 10000);
        QTRY_VERIFY(window->Controller().List().Count() >= static_cast<size_t>(rows));
        // Time for the phase's threads to get into their waits; a close before that would
        // pass the test just the same.
        QTest::qWait(300);
        QVERIFY(window->close());

        // The next start finds no running instance and opens its own window.
        TSingleInstance next(name);
        QVERIFY(next.Claim());

        QElapsedTimer ending;
        ending.start();
        window.reset();
        const qint64 took = ending.elapsed();
        qInfo("the threads ended %lld ms after the close", took);
        QVERIFY2(took < kPromptEndMs,
                 qPrintable(QString("the threads took %1 ms to end").arg(took)));
    }
};

}  // namespace hsweep::gui

QTEST_MAIN(hsweep::gui::RestartTest)
#include "restart_test.moc"
