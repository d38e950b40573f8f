// The main window driven like a user would: loopback scans, the list's sorting and commands,
// the files written and read through the dialogs, settings kept across starts.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTcpServer>
#include <QTest>
#include <thread>

#include "../hsweep_engine/fake_network.h"
#include "gui_test_support.h"
#include "host_list_model.h"
#include "ip_edit.h"
#include "ip_helpers.h"
#include "main_window.h"
#include "scan_limits.h"
#include "web_links.h"

namespace hsweep::gui {

using namespace testing;

namespace {

// Whether this process may send ICMP echo requests (a ping socket inside ping_group_range, or
// a raw socket with the capability); the text says what is missing.
bool IcmpAllowed(QString* why) {
    std::string error;
    if (MakeDefaultNetProbes()->OpenEcho(&error)) return true;
    *why = "no ICMP permission here (" + QString::fromStdString(error) + ")";
    return false;
}

QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return QString::fromUtf8(file.readAll());
}

THostRow Row(const char* address, const char* host = "", bool alive = true) {
    THostRow row{address, {}, alive};
    row.Cells[kHostNameCell] = host;
    return row;
}

uint32_t A(const char* address) {
    return IPStrToNum(address);
}

// Opens a gate of the fake network when the test leaves, passed or not, so that the window's
// scan threads can end.
struct TOpenOnExit {
    hsweep::testing::TGate& Gate;
    ~TOpenOnExit() { Gate.Open(); }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<TTestFolders> folders_;
    std::unique_ptr<TfrmMain> window_;

    // probes: the network of the scans; the real one when null.
    TfrmMain& Open(const QString& options = {}, std::unique_ptr<TNetProbes> probes = nullptr) {
        if (!options.isEmpty()) folders_->WriteOptions(options);
        window_ = std::make_unique<TfrmMain>(std::move(probes));
        window_->show();
        window_->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window_.get())); }();
        return *window_;
    }
    template <class T>
    T* Child(const char* name) const {
        T* child = window_->findChild<T*>(name);
        if (!child) qFatal("no child %s", name);
        return child;
    }
    QAction* Action(const char* name) const { return Child<QAction>(name); }
    TRIPEdit* Field(const char* name) const { return Child<TRIPEdit>(name); }
    QTableView* List() const { return Child<QTableView>("lvMain"); }
    QString Status() const { return Child<QLabel>("StatusBar1Panel0")->text(); }
    // The list as the user sees it, after the pending batch of changes is shown.
    QStringList Column(int column) const {
        window_->Model().Refresh();
        QStringList texts;
        for (int row = 0; row < window_->Model().rowCount(); ++row) {
            texts << window_->Model().index(row, column).data().toString();
        }
        return texts;
    }
    void Fill(std::vector<THostRow> rows) {
        window_->Controller().List().Replace(std::move(rows));
        window_->Model().Refresh();
    }
    void ClickHeader(int column) {
        QHeaderView* header = List()->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    // The mark the user sees on each row: its tool tip, "alive", "-" (dead) or "not scanned".
    QStringList Marks() const {
        window_->Model().Refresh();
        QStringList marks;
        for (int row = 0; row < window_->Model().rowCount(); ++row) {
            marks << window_->Model().index(row, 0).data(Qt::ToolTipRole).toString();
        }
        return marks;
    }
    void ClickStart() { QTest::mouseClick(Child<QPushButton>("bStartScan"), Qt::LeftButton); }
    // Three-digit octets fit their fields with the dots clear, addresses fit their column, and
    // no control of the top rows covers another.
    void CheckTheControlsFit() const {
        for (const char* name : {"reStartIP", "reEndIP"}) {
            TRIPEdit* edit = Field(name);
            for (int k = 1; k <= 4; ++k) {
                QLineEdit* octet = edit->Field(k);
                const int needed = octet->fontMetrics().horizontalAdvance("255") + 4;
                QVERIFY2(octet->width() >= needed, qPrintable(QString("%1 field %2: %3 < %4")
                                                                  .arg(name)
                                                                  .arg(k)
                                                                  .arg(octet->width())
                                                                  .arg(needed)));
            }
        }
        QHeaderView* header = List()->horizontalHeader();
        QVERIFY(header->sectionSize(0) >=
                List()->fontMetrics().horizontalAdvance("255.255.255.255") +
                    List()->iconSize().width());
        QWidget* central = window_->centralWidget();
        const auto placed = [&](const char* name) {
            QWidget* widget = Child<QWidget>(name);
            return QRect(widget->mapTo(central, QPoint(0, 0)), widget->size());
        };
        const QList<QRect> controls = {placed("reStartIP"),  placed("reEndIP"),
                                       placed("bStartScan"), placed("cbCustomIPList"),
                                       placed("bAddNewIP"),  placed("cbHideDeadHost")};
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY(central->rect().contains(controls[i]));
            for (int j = i + 1; j < controls.size(); ++j) {
                QVERIFY2(!controls[i].intersects(controls[j]), qPrintable(QString::number(i)));
            }
        }
        QVERIFY(List()->height() > 20);
    }
    bool ScanEnded() const {
        return window_->Controller().Idle() && Child<QPushButton>("bStartScan")->isVisible() &&
               !Child<QPushButton>("bStopScan")->isVisible();
    }

  private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init() { folders_ = std::make_unique<TTestFolders>(); }
    void cleanup() {
        window_.reset();
        folders_.reset();
    }

    void TheWindowAsItOpens() {
        Open();
        QCOMPARE(window_->windowTitle(), QString("Hostsweep"));
        QCOMPARE(window_->size(), QSize(648, 436));
        QVERIFY(window_->minimumWidth() < 648 && window_->minimumHeight() < 436);
        QVERIFY(Child<QPushButton>("bStartScan")->isVisible());
        QVERIFY(!Child<QPushButton>("bStopScan")->isVisible());
        QVERIFY(!Child<QProgressBar>("ProgressBar1")->isVisible());
        QCOMPARE(Child<QProgressBar>("ProgressBar1")->maximum(), 10000);
        QCOMPARE(Child<QLabel>("StatusBar1Panel0")->width(), 200);
        QHeaderView* header = List()->horizontalHeader();
        // The design's widths, wider where the font needs it.
        const int widths[] = {110, 0, 100, 0, 120, 100};
        const char* captions[] = {"IP Address", "WorkGroup Name", "Host Name",
                                  "User",       "MAC Address",    "Port"};
        for (int c = 0; c < 6; ++c) {
            QVERIFY(widths[c] == 0 ? header->sectionSize(c) == 0
                                   : header->sectionSize(c) >= widths[c]);
            QVERIFY(!header->isSectionHidden(c));
            QCOMPARE(window_->Model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                     QString(captions[c]));
        }
        // Menu texts and shortcuts.
        QCOMPARE(Action("miStartScan")->text(), QString("&Start Scanning"));
        QCOMPARE(Action("miStartScan")->shortcut(), QKeySequence("Ctrl+Alt+S"));
        QCOMPARE(Action("aRemoveItem")->shortcut(), QKeySequence("Ctrl+Del"));
        QCOMPARE(Action("miOptions")->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(Action("aRemoveItem")->toolTip(), QString("Remove the selected item"));
        QCOMPARE(Action("miHidedeadhosts")->text(), QString("&Hide Dead Hosts"));
        QCOMPARE(Action("tbStartScan")->toolTip(), QString("Start Scanning"));
        QCOMPARE(Action("miOptions")->toolTip(), QString("Options (Ctrl + O)"));
        // Nothing selected and no custom list: the list commands wait.
        QVERIFY(!Action("aAddNewIP")->isEnabled());
        QVERIFY(!Child<QPushButton>("bAddNewIP")->isEnabled());
        QVERIFY(!Action("miSaveCustomList")->isEnabled());
        QVERIFY(!Action("aRemoveItem")->isEnabled());
        QVERIFY(!Action("aOpenIP")->isEnabled());
        // Without a stored range the fields show this computer's network.
        const QString local =
            window_->LocalAddress().isEmpty() ? QString("127.0.0.1") : window_->LocalAddress();
        QCOMPARE(Field("reStartIP")->IPString(), local.section('.', 0, 2) + ".1");
        QCOMPARE(Field("reEndIP")->IPString(), local.section('.', 0, 2) + ".255");
    }

    void ALoopbackScanFillsTheList() {
        QString why;
        if (!IcmpAllowed(&why)) QSKIP(qPrintable(why));
        QTcpServer web;
        QVERIFY(web.listen(QHostAddress::LocalHost));
        Open(QString("[Options]\nOnly Scan IP=1\nScan Port=1\nPort=%1\nFirstIP=127.0.0.1\n"
                     "EndIP=127.0.0.6\n")
                 .arg(web.serverPort()));
        // The end of the range first: the scan orders it.
        Field("reStartIP")->SetIPString("127.100.200.6");
        Field("reEndIP")->SetIPString("127.100.200.1");
        QTest::mouseClick(Child<QPushButton>("bStartScan"), Qt::LeftButton);
        QVERIFY(Child<QPushButton>("bStopScan")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        QCOMPARE(Status(), QString("Scan Finish!"));
        QVERIFY(!Child<QProgressBar>("ProgressBar1")->isVisible());
        QCOMPARE(Column(0), QStringList({"127.100.200.1", "127.100.200.2", "127.100.200.3",
                                         "127.100.200.4", "127.100.200.5", "127.100.200.6"}));
        for (const THostRow& row : window_->Controller().List().Rows()) QVERIFY(row.Alive);
        // The listener is on 127.0.0.1 only.
        QCOMPARE(Column(5), QStringList(6, ""));
        // Sorted by address at the end of the sweep, and the header says so.
        QCOMPARE(List()->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(List()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        List()->selectRow(0);
        CheckTheControlsFit();
        SaveScreenshot(window_.get(), "hsweep_main_window");

        // The smallest size the window takes still shows every control whole.
        const QSize smallest = window_->minimumSize();
        window_->resize(100, 30);
        QTRY_COMPARE(window_->size(), smallest);
        QVERIFY(smallest.width() > 130 && smallest.height() > 32);
        CheckTheControlsFit();
        SaveScreenshot(window_.get(), "hsweep_main_window_minimum");
        window_->resize(1000, 600);
        QTRY_COMPARE(window_->width(), 1000);
        // The header reaches the list's right edge.
        QHeaderView* header = List()->horizontalHeader();
        QCOMPARE(header->length(), List()->viewport()->width());
        window_->showMaximized();
        QTRY_VERIFY(window_->isMaximized());
        QTRY_COMPARE(header->length(), List()->viewport()->width());
        SaveScreenshot(window_.get(), "hsweep_main_window_maximized");
    }

    void StopEndsTheScanAtOnce() {
        QString why;
        if (!IcmpAllowed(&why)) QSKIP(qPrintable(why));
        Open("[Options]\nOnly Scan IP=1\nScan Thread=1\nFirstIP=127.0.0.1\nEndIP=127.0.255.254\n");
        QAction* item = Action("miStartScan");
        item->trigger();
        QVERIFY(Child<QPushButton>("bStopScan")->isVisible());
        QCOMPARE(item->text(), QString("Stop Scanning"));
        QTest::mouseClick(Child<QPushButton>("bStopScan"), Qt::LeftButton);
        // The window is idle at once; the worker ends after its current echo request.
        QVERIFY(Child<QPushButton>("bStartScan")->isVisible());
        QCOMPARE(Status(), QString("Scan Finish!"));
        QCOMPARE(item->text(), QString("&Start Scanning"));
        QTRY_VERIFY_WITH_TIMEOUT(window_->Controller().Idle(), 30000);
        QVERIFY(window_->Controller().List().Count() < 65000);
        // The menu item starts and stops too.
        item->trigger();
        QVERIFY(window_->Controller().RunningShown());
        item->trigger();
        QVERIFY(!window_->Controller().RunningShown());
        QCOMPARE(item->text(), QString("&Start Scanning"));
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
    }

    void HeaderClicksSortAndKeepTheirDirections() {
        Open();
        Fill({Row("10.0.0.100", "beta"), Row("10.0.0.9", "Alpha"), Row("10.0.0.10", "gamma")});
        const auto directions = [&] { return window_->Controller().List().SortState(); };
        QHeaderView* header = List()->horizontalHeader();

        ClickHeader(0);
        QCOMPARE(Column(0), QStringList({"10.0.0.9", "10.0.0.10", "10.0.0.100"}));
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        ClickHeader(0);
        QCOMPARE(Column(0), QStringList({"10.0.0.100", "10.0.0.10", "10.0.0.9"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

        ClickHeader(2);
        QCOMPARE(Column(2), QStringList({"Alpha", "beta", "gamma"}));
        QCOMPARE(header->sortIndicatorSection(), 2);
        QCOMPARE(directions().Directions[0], TSortDirection::Descending);
        // Back on the address column: its stored direction, not a toggle.
        ClickHeader(0);
        QCOMPARE(Column(0), QStringList({"10.0.0.100", "10.0.0.10", "10.0.0.9"}));
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        ClickHeader(2);
        QCOMPARE(Column(2), QStringList({"Alpha", "beta", "gamma"}));
        QCOMPARE(directions().Column, 2);
        QCOMPARE(directions().Directions[2], TSortDirection::Ascending);
    }

    void HidingDeadHostsAndBack() {
        QString why;
        if (!IcmpAllowed(&why)) QSKIP(qPrintable(why));
        Open("[Options]\nOnly Scan IP=1\n");
        // Network and broadcast addresses are never pinged: they stay dead without traffic.
        Child<QCheckBox>("cbCustomIPList")->click();
        QVERIFY(!Field("reStartIP")->WholeEnabled());
        Fill({Row("127.0.0.1", "", false), Row("127.0.0.0", "", false), Row("127.0.0.2", "", false),
              Row("127.0.1.255", "", false)});
        QTest::mouseClick(Child<QPushButton>("bStartScan"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        QCOMPARE(window_->Controller().List().CountAlive(), size_t{2});

        QCheckBox* box = Child<QCheckBox>("cbHideDeadHost");
        box->click();
        QCOMPARE(Column(0), QStringList({"127.0.0.1", "127.0.0.2"}));
        QVERIFY(Action("miHidedeadhosts")->isChecked());
        QVERIFY(window_->Settings().HideDeadHost);
        // The user's list keeps every entry: hiding filters the view.
        QCOMPARE(window_->Controller().List().Count(), size_t{4});
        // A second scan with the box ticked deletes nothing either.
        ClickStart();
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        QCOMPARE(window_->Controller().List().Count(), size_t{4});
        QCOMPARE(Column(0), QStringList({"127.0.0.1", "127.0.0.2"}));

        Action("miHidedeadhosts")->trigger();
        QCOMPARE(Column(0), QStringList({"127.0.0.0", "127.0.0.1", "127.0.0.2", "127.0.1.255"}));
        QVERIFY(!box->isChecked());
        QVERIFY(!window_->Settings().HideDeadHost);
    }

    void StopWhileLookingUpLeavesTheListUnscannedNotDead() {
        auto network = std::make_unique<hsweep::testing::TFakeNetwork>();
        hsweep::testing::TFakeNetwork& net = *network;
        net.Alive = {A("10.0.0.1"), A("10.0.0.3")};
        net.LookupGate.Close();
        const TOpenOnExit release{net.LookupGate};
        Open("[Options]\nOnly Scan IP=0\n", std::move(network));
        Child<QCheckBox>("cbCustomIPList")->click();
        Fill({Row("10.0.0.1", "", false), Row("10.0.0.2", "", false), Row("10.0.0.3", "", false)});
        QCOMPARE(Marks(), QStringList(3, "not scanned"));
        ClickStart();
        QTRY_VERIFY_WITH_TIMEOUT(net.LookupGate.Arrived() >= 1, 30000);
        QCOMPARE(Status(), QString("Scanning IP Information..."));
        QTest::mouseClick(Child<QPushButton>("bStopScan"), Qt::LeftButton);
        net.LookupGate.Open();
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        // The stopped scan's results are gone: no row reads as a dead host.
        QCOMPARE(Column(0), QStringList({"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
        QCOMPARE(Marks(), QStringList(3, "not scanned"));
        // A scan that runs to its end settles every row.
        ClickStart();
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        QCOMPARE(Marks(), QStringList({"alive", "-", "alive"}));
    }

    void AListEntryTooLongForAnAddressIsRefusedWithItsLine() {
        Open("[Options]\nOnly Scan IP=1\n", std::make_unique<hsweep::testing::TFakeNetwork>());
        Fill({Row("10.0.0.1", "kept")});
        const QString path = folders_->Path("giant.lst");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[IP List]\nCount=2\n1=10.0.0.5\n2=");
            file.write(QByteArray(5 << 20, 'a'));
            file.write("\n");
        }
        QString notice, caption;
        {
            TModalAnswer answers({PickFile(path), PressButton(QMessageBox::Ok, &notice, &caption)});
            Action("miLoadCustomList")->trigger();
            QTRY_VERIFY(answers.Done());
        }
        QVERIFY2(notice.contains("line 4") && notice.size() < 1000, qPrintable(notice.left(300)));
        QCOMPARE(caption, QString("Hostsweep"));
        QCOMPARE(Column(0), QStringList({"10.0.0.1"}));
        QCOMPARE(Column(2), QStringList({"kept"}));
        QVERIFY(!Child<QCheckBox>("cbCustomIPList")->isChecked());
        QVERIFY(!window_->Controller().RunningShown());
    }

    void ARangeOverTheLimitIsRefusedAndKeepsTheResults() {
        Open({}, std::make_unique<hsweep::testing::TFakeNetwork>());
        Fill({Row("10.0.0.1", "kept")});
        Field("reStartIP")->SetIPString("10.0.0.0");
        Field("reEndIP")->SetIPString("10.16.0.0");
        QString notice, caption;
        {
            TModalAnswer answer(PressButton(QMessageBox::Ok, &notice, &caption));
            Action("miStartScan")->trigger();
            QTRY_VERIFY(answer.Done());
        }
        QCOMPARE(notice, QString("The range 10.0.0.0 - 10.16.0.0 holds 1,048,577 addresses; at "
                                 "most 1,048,576 (a /12) can be swept at once."));
        QCOMPARE(caption, QString("Hostsweep"));
        QCOMPARE(Column(0), QStringList({"10.0.0.1"}));
        QCOMPARE(Column(2), QStringList({"kept"}));
        QVERIFY(Child<QPushButton>("bStartScan")->isVisible());
        QVERIFY(!Child<QPushButton>("bStopScan")->isVisible());
        QCOMPARE(Action("miStartScan")->text(), QString("&Start Scanning"));
    }

    // The tool button pressed while a scan runs is the Stop of the one toggle; a range over
    // the limit then refuses the next start, and the status bar never says a scan runs.
    void TheToolButtonIsTheSameToggleAndTheStatusBarTellsTheTruth() {
        auto network = std::make_unique<hsweep::testing::TFakeNetwork>();
        hsweep::testing::TFakeNetwork& net = *network;
        net.Alive = {A("10.0.0.1"), A("10.0.0.3")};
        net.PingGate.Close();
        const TOpenOnExit release{net.PingGate};
        Open("[Options]\nOnly Scan IP=1\nFirstIP=10.0.0.1\nEndIP=10.0.0.4\n", std::move(network));
        QAction* tool = Action("tbStartScan");
        tool->trigger();
        QVERIFY(Child<QPushButton>("bStopScan")->isVisible());
        QCOMPARE(tool->toolTip(), QString("Stop Scanning"));
        QCOMPARE(Action("miStartScan")->text(), QString("Stop Scanning"));
        QCOMPARE(Status(), QString("Scanning IP Address..."));
        QTRY_VERIFY_WITH_TIMEOUT(net.PingGate.Arrived() >= 1, 30000);
        Field("reStartIP")->SetIPString("10.0.0.0");
        Field("reEndIP")->SetIPString("10.16.0.0");
        tool->trigger();
        QVERIFY(Child<QPushButton>("bStartScan")->isVisible());
        QCOMPARE(Status(), QString("Scan Finish!"));
        QCOMPARE(tool->toolTip(), QString("Start Scanning"));
        QString notice;
        {
            TModalAnswer answer(PressButton(QMessageBox::Ok, &notice));
            tool->trigger();
            QTRY_VERIFY(answer.Done());
        }
        QVERIFY(notice.startsWith("The range 10.0.0.0 - 10.16.0.0 holds 1,048,577 addresses"));
        QCOMPARE(Status(), QString("Scan Finish!"));
        QVERIFY(!Child<QProgressBar>("ProgressBar1")->isVisible());
        QVERIFY(Child<QPushButton>("bStartScan")->isVisible());
        net.PingGate.Open();
        QTRY_VERIFY_WITH_TIMEOUT(window_->Controller().Idle(), 30000);
        QCOMPARE(Status(), QString("Scan Finish!"));
        // A scan to its end says how many hosts answered.
        Field("reStartIP")->SetIPString("10.0.0.1");
        Field("reEndIP")->SetIPString("10.0.0.4");
        ClickStart();
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        QCOMPARE(Status(), QString("Scan Finish!"));
        QCOMPARE(Child<QLabel>("StatusBar1Panel1")->text(), QString("2 hosts answered"));
        // The status text keeps clear of the window's edge.
        QVERIFY(Child<QLabel>("StatusBar1Panel0")->indent() > 0);
    }

    // A row shows "waiting" while its request is out; a stop turns it to "not scanned".
    void RowsWaitWhileTheirRequestIsOut() {
        auto network = std::make_unique<hsweep::testing::TFakeNetwork>();
        hsweep::testing::TFakeNetwork& net = *network;
        net.PingGate.Close();
        const TOpenOnExit release{net.PingGate};
        Open("[Options]\nOnly Scan IP=1\nScan Thread=1\nFirstIP=10.0.0.1\nEndIP=10.0.0.4\n",
             std::move(network));
        ClickStart();
        QTRY_VERIFY_WITH_TIMEOUT(net.PingGate.Arrived() >= 1, 30000);
        QTRY_COMPARE(Marks(), QStringList({"waiting"}));
        QTest::mouseClick(Child<QPushButton>("bStopScan"), Qt::LeftButton);
        QCOMPARE(Marks(), QStringList({"not scanned"}));
        net.PingGate.Open();
        QTRY_VERIFY_WITH_TIMEOUT(window_->Controller().Idle(), 30000);
        QCOMPARE(Marks(), QStringList({"not scanned"}));
    }

    // Enter in a range field and on the focused Start button starts a scan; the focus then
    // goes to Stop, so a second Space stops it.
    void TheKeyboardStartsAndStops() {
        auto network = std::make_unique<hsweep::testing::TFakeNetwork>();
        hsweep::testing::TFakeNetwork& net = *network;
        net.PingGate.Close();
        const TOpenOnExit release{net.PingGate};
        Open("[Options]\nOnly Scan IP=1\nFirstIP=10.0.0.1\nEndIP=10.0.0.2\n", std::move(network));
        QPushButton* start = Child<QPushButton>("bStartScan");
        QPushButton* stop = Child<QPushButton>("bStopScan");
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
            QLineEdit* octet = Field("reEndIP")->Field(4);
            octet->setFocus();
            QTRY_VERIFY(octet->hasFocus());
            QTest::keyClick(octet, modifiers ? Qt::Key_Enter : Qt::Key_Return, modifiers);
            QVERIFY(stop->isVisible());
            stop->click();
            QVERIFY(start->isVisible());
        }
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());
        QTest::keyClick(start, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(stop->isVisible());
        QVERIFY(stop->hasFocus());
        QTest::keyClick(stop, Qt::Key_Space);
        QVERIFY(start->isVisible());
        QVERIFY(start->hasFocus());
        QTest::keyClick(start, Qt::Key_Space);
        QVERIFY(stop->isVisible());
        QTest::keyClick(stop, Qt::Key_Return);
        QVERIFY(start->isVisible());
        net.PingGate.Open();
        QTRY_VERIFY_WITH_TIMEOUT(window_->Controller().Idle(), 30000);
    }

    void BringingToTheFrontKeepsTheMaximizedState() {
        Open();
        window_->showMaximized();
        QTRY_VERIFY(window_->isMaximized());
        window_->showMinimized();
        QTRY_VERIFY(window_->isMinimized());
        window_->BringToFront();
        QTRY_VERIFY(!window_->isMinimized());
        QVERIFY(window_->isMaximized());
    }

    void HidingDeadHostsDuringAScanKeepsToThatScan() {
        QString why;
        if (!IcmpAllowed(&why)) QSKIP(qPrintable(why));
        QTcpServer web;
        QVERIFY(web.listen(QHostAddress::LocalHost));
        const QString port = QString::number(web.serverPort());
        Open("[Options]\nOnly Scan IP=1\nScan Port=1\nPort=" + port +
             "\nFirstIP=127.0.0.1\nEndIP=127.0.0.2\n");
        ClickStart();
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        QCOMPARE(Column(5), QStringList({port, ""}));
        // A wider range, with the box switched on and off while it runs.
        Field("reEndIP")->SetIPString("127.0.0.3");
        ClickStart();
        QCheckBox* box = Child<QCheckBox>("cbHideDeadHost");
        box->click();
        box->click();
        QVERIFY(!box->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        QCOMPARE(Column(0), QStringList({"127.0.0.1", "127.0.0.2", "127.0.0.3"}));
        QCOMPARE(Column(5), QStringList({port, "", ""}));
    }

    void ANewStartClearsTheSortMark() {
        auto network = std::make_unique<hsweep::testing::TFakeNetwork>();
        hsweep::testing::TFakeNetwork& net = *network;
        Open("[Options]\nOnly Scan IP=1\nFirstIP=10.0.0.1\nEndIP=10.0.0.3\n", std::move(network));
        Fill({Row("10.0.0.9", "b"), Row("10.0.0.8", "a")});
        ClickHeader(2);
        QHeaderView* header = List()->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), 2);
        // Only answering hosts get rows, and none has answered yet: the list stays empty.
        window_->Settings().ShowDeadRows = false;
        net.PingGate.Close();
        const TOpenOnExit release{net.PingGate};
        ClickStart();
        QTRY_COMPARE(header->sortIndicatorSection(), -1);
        QCOMPARE(window_->Model().rowCount(), 0);
        net.PingGate.Open();
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
    }

    void AMachineWithOnlyLoopbackStartsOnTheLoopbackRange() {
        Open({}, std::make_unique<hsweep::testing::TFakeNetwork>());
        QCOMPARE(Field("reStartIP")->IPString(), QString("127.0.0.1"));
        QCOMPARE(Field("reEndIP")->IPString(), QString("127.0.0.255"));
    }

    void PagesWithoutABrowserAreExplained() {
        Open();
        Fill({Row("10.0.0.7")});
        List()->selectRow(0);
        // Neither a browser named in the environment nor a desktop opener can be found.
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        qputenv("PATH", folders_->Path("empty").toUtf8());
        qunsetenv("BROWSER");
        QStringList notices;
        for (const char* action : {"aOpenIP", "miHomepage"}) {
            QString notice;
            TModalAnswer answer(PressButton(QMessageBox::Ok, &notice));
            Action(action)->trigger();
            QTRY_VERIFY(answer.Done());
            notices << notice;
        }
        qputenv("PATH", path);
        if (!browser.isNull()) qputenv("BROWSER", browser);
        QVERIFY2(notices[0].contains("http://10.0.0.7"), qPrintable(notices[0]));
        QVERIFY2(notices[1].contains(HomePageAddress()), qPrintable(notices[1]));
        QVERIFY(notices[1].contains("web browser"));
    }

    void ExportThroughTheFileDialog() {
        Open("[Options]\nFirstIP=10.0.0.1\nEndIP=10.0.0.9\n");
        Fill({Row("10.0.0.1", "alpha"), Row("10.0.0.2", "", false)});
        QString title;
        QStringList filters;
        {
            TModalAnswer answer(PickFile(folders_->Path("scan.TXT"), &title, &filters));
            Action("miExport")->trigger();
            QVERIFY(answer.Done());
        }
        QCOMPARE(title, QString("Save as Text"));
        QCOMPARE(filters, QStringList({"Text files (*.txt)"}));
        const QString path = folders_->Path("scan.TXT.txt");
        const QString pad = QString(20 - 5, ' ');
        const QStringList lines = ReadFile(path).split("\r\n");
        QCOMPARE(lines.value(0), QString("This file was generated by Hostsweep"));
        QCOMPARE(lines.value(3), QString("Scanned IP 10.0.0.1 - 10.0.0.9"));
        QVERIFY(lines.value(7).startsWith("alive" + pad + "10.0.0.1"));
        QVERIFY(lines.value(8).startsWith("-" + QString(19, ' ') + "10.0.0.2"));

        // An existing file: No keeps it, Yes replaces it.
        const QString before = ReadFile(path);
        Fill({Row("10.0.0.3")});
        QString question, caption;
        {
            TModalAnswer answers(
                {PickFile(path), PressButton(QMessageBox::No, &question, &caption)});
            Action("miExport")->trigger();
            QVERIFY(answers.Done());
        }
        QCOMPARE(question, path + " already exists, overwrite it?");
        QCOMPARE(caption, QString("Hostsweep"));
        QCOMPARE(ReadFile(path), before);
        {
            TModalAnswer answers({PickFile(path), PressButton(QMessageBox::Yes)});
            Action("miExport")->trigger();
            QVERIFY(answers.Done());
        }
        QVERIFY(ReadFile(path).contains("10.0.0.3"));
        // Cancel writes nothing.
        {
            TModalAnswer answer(CancelDialog());
            Action("miExport")->trigger();
            QVERIFY(answer.Done());
        }
    }

    void CustomListSavedAndLoadedThroughTheDialogs() {
        Open("[Options]\nOnly Scan IP=1\n");
        Child<QCheckBox>("cbCustomIPList")->click();
        Fill({Row("127.0.0.1", "", false), Row("127.0.0.3", "", false)});
        QVERIFY(Action("miSaveCustomList")->isEnabled());
        QString title;
        QStringList filters;
        {
            TModalAnswer answer(PickFile(folders_->Path("hosts"), &title, &filters));
            Action("miSaveCustomList")->trigger();
            QVERIFY(answer.Done());
        }
        QCOMPARE(title, QString("Save Custom IP List"));
        QCOMPARE(filters, QStringList({"IP List files (*.lst)"}));
        const QString path = folders_->Path("hosts.lst");
        QCOMPARE(ReadFile(path), QString("[IP List]\nCount=2\n1=127.0.0.1\n2=127.0.0.3\n"));

        QString why;
        if (!IcmpAllowed(&why)) QSKIP(qPrintable("loading starts a scan: " + why));
        Child<QCheckBox>("cbCustomIPList")->click();
        Action("miRemoveAllItems")->trigger();
        QCOMPARE(window_->Model().rowCount(), 0);
        {
            TModalAnswer answer(PickFile(path, nullptr, &filters));
            Action("miLoadCustomList")->trigger();
            QVERIFY(answer.Done());
        }
        // The dialog trims the blank before "Any file".
        QCOMPARE(filters, QStringList({"IP List files(*.lst)", "Any file(*.*)"}));
        QVERIFY(Child<QCheckBox>("cbCustomIPList")->isChecked());
        QVERIFY(!Field("reEndIP")->WholeEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        QCOMPARE(Column(0), QStringList({"127.0.0.1", "127.0.0.3"}));
        QCOMPARE(window_->Controller().List().CountAlive(), size_t{2});
        QCOMPARE(window_->Controller().LoadedListCount(), 2);
    }

    // The Linux half of the Windows window's list-exchange-test: the list hsweep.exe saved
    // (CR LF line ends, rows in the order the window showed them) opens here with the same
    // rows, written out for the script to compare. Skipped when the script does not run it.
    void AListSavedOnWindowsOpensWithItsRows() {
        const QString folder = qEnvironmentVariable("HSWEEP_EXCHANGE_FOLDER");
        if (folder.isEmpty()) QSKIP("run by list-exchange-test of the Windows build");
        // Every host silent: the rows are all this is about, and no packet leaves.
        Open("[Options]\nOnly Scan IP=1\n", std::make_unique<hsweep::testing::TFakeNetwork>());
        {
            TModalAnswer answer(PickFile(folder + "/windows.lst"));
            Action("miLoadCustomList")->trigger();
            QVERIFY(answer.Done());
        }
        QTRY_VERIFY_WITH_TIMEOUT(ScanEnded(), 30000);
        QFile rows(folder + "/windows-rows-on-linux.txt");
        QVERIFY(rows.open(QIODevice::WriteOnly));
        for (const QString& address : Column(0)) rows.write(address.toUtf8() + "\n");
    }

    void RemovingRowsMovesTheSelection() {
        Open();
        Fill({Row("10.0.0.1"), Row("10.0.0.2"), Row("10.0.0.3")});
        List()->selectRow(2);
        QVERIFY(Action("aRemoveItem")->isEnabled());
        Action("aRemoveItem")->trigger();
        QCOMPARE(Column(0), QStringList({"10.0.0.1", "10.0.0.2"}));
        QCOMPARE(List()->selectionModel()->selectedRows().value(0).row(), 1);
        List()->selectRow(0);
        Action("aRemoveItem")->trigger();
        QCOMPARE(List()->selectionModel()->selectedRows().value(0).row(), 0);
        Action("aRemoveItem")->trigger();
        QCOMPARE(window_->Model().rowCount(), 0);
        QVERIFY(List()->selectionModel()->selectedRows().isEmpty());
        QVERIFY(!Action("aRemoveItem")->isEnabled());
        QVERIFY(!Action("aOpenIP")->isEnabled());
    }

    void OpenTheIPOpensOnlyAddressesAndHostNames() {
        Open();
        TUrlCatcher browser;
        Fill({Row("10.0.0.7"), Row("printer-2.lan"), Row("evil/../x?y=1 z")});
        List()->selectRow(0);
        Action("aOpenIP")->trigger();
        List()->selectRow(1);
        Action("aOpenIP")->trigger();
        QCOMPARE(browser.Opened,
                 QList<QUrl>({QUrl("http://10.0.0.7"), QUrl("http://printer-2.lan")}));
        List()->selectRow(2);
        QString notice;
        {
            TModalAnswer answer(PressButton(QMessageBox::Ok, &notice));
            Action("aOpenIP")->trigger();
            QVERIFY(answer.Done());
        }
        QCOMPARE(browser.Opened.size(), 2);
        QVERIFY(notice.contains("evil/../x?y=1 z"));
        Action("miHomepage")->trigger();
        Action("miOnlineHelp")->trigger();
        QCOMPARE(browser.Opened.mid(2),
                 QList<QUrl>({QUrl(HomePageAddress()), QUrl(OnlineHelpAddress())}));
    }

    void EditCommandsOnTheRangeFields() {
        Open("[Options]\nFirstIP=10.0.0.1\nEndIP=10.0.0.9\n");
        Field("reStartIP")->SetIPString("10.0.5.6");
        Action("miCopyStartIP")->trigger();
        QCOMPARE(Field("reEndIP")->IPString(), QString("10.0.5.6"));
        Action("miFillIP")->trigger();
        if (!window_->LocalAddress().isEmpty()) {
            QCOMPARE(Field("reStartIP")->IPString(), window_->LocalAddress());
            QCOMPARE(Field("reEndIP")->IPString(), window_->LocalAddress());
        }
    }

    void GridLinesAndAutoSize() {
        Open();
        QVERIFY(!List()->showGrid());
        Action("miShowGridLines")->trigger();
        QVERIFY(List()->showGrid());
        QVERIFY(window_->Settings().ShowGridLines);
        std::vector<THostRow> rows;
        for (int n = 0; n < 300; ++n) rows.push_back(Row("10.0.0.1", "", true));
        rows[0].Cells[kHostNameCell] = "a-rather-long-host-name.example";
        // Far below the rows on screen.
        rows[250].Cells[kPortCell] = "22,80,8080,10000,20000";
        for (auto& row : rows) row.Cells[kWorkGroupCell] = row.Cells[kUserCell] = "N/A";
        Fill(rows);
        Action("miAutoSize")->trigger();
        QHeaderView* header = List()->horizontalHeader();
        // The closed columns stay closed.
        QCOMPARE(header->sectionSize(1), 0);
        QCOMPARE(header->sectionSize(3), 0);
        QVERIFY(header->sectionSize(2) > 100);
        // The Port cell is shown whole, not elided.
        List()->scrollTo(window_->Model().index(250, 5));
        const QString port = "22,80,8080,10000,20000";
        const QRect cell = List()->visualRect(window_->Model().index(250, 5));
        QVERIFY2(cell.width() >= List()->fontMetrics().horizontalAdvance(port) + 8,
                 qPrintable(QString::number(cell.width())));
    }

    void AFullSlash16OfRowsIsShown() {
        Open();
        std::vector<THostRow> rows;
        for (uint32_t n = 0; n < 65536; ++n) {
            rows.push_back(THostRow{
                "10.1." + std::to_string(n >> 8) + "." + std::to_string(n & 255), {}, n % 3 == 0});
        }
        window_->Controller().List().Replace(std::move(rows));
        QTRY_COMPARE(window_->Model().rowCount(), 65536);
        List()->scrollToBottom();
        List()->selectRow(65535);
        QCOMPARE(window_->Model().index(65535, 0).data().toString(), QString("10.1.255.255"));
        ClickHeader(0);
        QCOMPARE(window_->Model().index(0, 0).data().toString(), QString("10.1.0.0"));
        Action("miRemoveAllItems")->trigger();
        QCOMPARE(window_->Model().rowCount(), 0);
    }

    void RowsFromScanThreadsArriveInBatches() {
        Open();
        QSignalSpy inserted(&window_->Model(), &QAbstractItemModel::rowsInserted);
        THostList& list = window_->Controller().List();
        constexpr int kRows = 20000;
        std::thread sweep([&list] {
            for (int n = 0; n < kRows; ++n) {
                list.Append(
                    THostRow{"10.2." + std::to_string(n >> 8) + "." + std::to_string(n & 255),
                             {},
                             n % 2 == 0});
            }
        });
        // The window keeps running its events while the rows come in.
        QTRY_COMPARE_WITH_TIMEOUT(window_->Model().rowCount(), kRows, 60000);
        sweep.join();
        QVERIFY2(inserted.count() < kRows / 10, qPrintable(QString::number(inserted.count())));
        QCOMPARE(window_->Model().index(kRows - 1, 0).data().toString(), QString("10.2.78.31"));
    }

    // The range the user typed stays when the window becomes active again: after Options
    // (Cancel or OK), About and Add New IP the next Start scans what the fields show.
    void TheRangeTypedStaysWhenTheWindowIsActiveAgain() {
        Open("[Options]\nFirstIP=10.1.1.1\nEndIP=10.1.1.9\n");
        QCOMPARE(Field("reStartIP")->IPString(), QString("10.1.1.1"));
        QCOMPARE(Field("reEndIP")->IPString(), QString("10.1.1.9"));
        Field("reStartIP")->SetIPString("10.2.2.2");
        Field("reEndIP")->SetIPString("10.2.2.3");
        Child<QCheckBox>("cbCustomIPList")->click();
        for (const char* dialog : {"miOptions", "miAbout", "aAddNewIP"}) {
            TModalAnswer answer(CancelDialog());
            Action(dialog)->trigger();
            QVERIFY(answer.Done());
        }
        {
            TModalAnswer answer([](QWidget* dialog) {
                QTest::mouseClick(dialog->findChild<QPushButton*>("bOK"), Qt::LeftButton);
            });
            Action("miOptions")->trigger();
            QVERIFY(answer.Done());
        }
        QTest::qWait(50);
        QCOMPARE(Field("reStartIP")->IPString(), QString("10.2.2.2"));
        QCOMPARE(Field("reEndIP")->IPString(), QString("10.2.2.3"));
    }

    // The file choosers open in the home folder, then in the folder last used.
    void FileDialogsOpenWhereTheUserWasLast() {
        Open();
        Fill({Row("10.0.0.1")});
        QString first, second;
        const auto folderOf = [](QString* folder) {
            return [folder](QWidget* widget) {
                *folder = qobject_cast<QFileDialog*>(widget)->directory().absolutePath();
                static_cast<QDialog*>(widget)->reject();
            };
        };
        {
            TModalAnswer answer(folderOf(&first));
            Action("miExport")->trigger();
            QVERIFY(answer.Done());
        }
        QCOMPARE(first, QDir::homePath());
        QDir().mkpath(folders_->Path("lists"));
        {
            TModalAnswer answer(PickFile(folders_->Path("lists/scan.txt")));
            Action("miExport")->trigger();
            QVERIFY(answer.Done());
        }
        {
            TModalAnswer answer(folderOf(&second));
            Action("miLoadCustomList")->trigger();
            QVERIFY(answer.Done());
        }
        QCOMPARE(QFileInfo(second).canonicalFilePath(),
                 QFileInfo(folders_->Path("lists")).canonicalFilePath());
    }

    void ClosingAsksForTheCustomListAndStoresTheSettings() {
        Open("[Options]\nScan Thread=500\n");
        QCOMPARE(window_->Settings().ScanThread, 500);
        Child<QCheckBox>("cbCustomIPList")->click();
        Fill({Row("10.0.0.1")});
        Field("reStartIP")->SetIPString("10.3.0.1");
        QString question, caption;
        {
            TModalAnswer answer(PressButton(QMessageBox::No, &question, &caption));
            QVERIFY(window_->close());
            QVERIFY(answer.Done());
        }
        QCOMPARE(question, QString("Do you want to save the custom ip list?"));
        QCOMPARE(caption, QString("Hostsweep"));
        const QString stored = folders_->ReadOptions();
        QVERIFY2(stored.contains("FirstIP=10.3.0.1"), qPrintable(stored));
        QVERIFY(stored.contains("Scan Thread=500"));
        QVERIFY(stored.contains("State=1"));
        QVERIFY(stored.contains("Width=648"));
    }

    void PlacementAndMaximizedStateComeBack() {
        Open("[Window]\nState=1\nLeft=30\nTop=40\nWidth=700\nHeight=500\n");
        QCOMPARE(window_->pos(), QPoint(30, 40));
        QCOMPARE(window_->size(), QSize(700, 500));
        window_->showMaximized();
        QTRY_VERIFY(window_->isMaximized());
        window_->close();
        QVERIFY(folders_->ReadOptions().contains("State=3"));
        Open();
        QTRY_VERIFY(window_->isMaximized());
    }

    // Values of "options.ini" beyond what a scan takes are brought within bounds, and the user
    // is told which; the file then keeps the bounded values.
    void SettingsBeyondTheirBoundsAreBroughtWithin() {
        QString notice;
        {
            // The notice comes up with the window: it, not the window, is the active one then.
            folders_->WriteOptions(
                "[Options]\nScan Thread=2147483647\nIP Timeout=-1\n"
                "Port Timeout=99999\n");
            TModalAnswer answer(PressButton(QMessageBox::Ok, &notice));
            window_ = std::make_unique<TfrmMain>();
            window_->show();
            QTRY_VERIFY(answer.Done());
        }
        for (const char* told : {"\"Scan Thread=2147483647\" is outside 1 to 1024; 1024 is used",
                                 "\"IP Timeout=-1\" is outside 0 to 60000; 0 is used",
                                 "\"Port Timeout=99999\" is outside 0 to 60000; 60000 is used"}) {
            QVERIFY2(notice.contains(told), qPrintable(notice));
        }
        window_->close();
        const QString stored = folders_->ReadOptions();
        QVERIFY2(stored.contains("Scan Thread=1024") && stored.contains("IP Timeout=0"),
                 qPrintable(stored));
    }
};

}  // namespace hsweep::gui

QTEST_MAIN(hsweep::gui::MainWindowTest)
#include "main_window_test.moc"
