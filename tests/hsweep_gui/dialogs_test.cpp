// The options, Add New IP and About dialogs, opened from the main window and answered the way
// a user would.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "about_dialog.h"
#include "add_new_ip_dialog.h"
#include "gui_test_support.h"
#include "host_list_model.h"
#include "ip_edit.h"
#include "main_window.h"
#include "options_dialog.h"
#include "options_setting.h"
#include "port_list.h"
#include "user_prompts.h"
#include "web_links.h"

namespace hsweep::gui {

using namespace testing;

class DialogsTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<TTestFolders> folders_;
    std::unique_ptr<TfrmMain> window_;

    void Open(const QString& options = {}) {
        if (!options.isEmpty()) folders_->WriteOptions(options);
        window_ = std::make_unique<TfrmMain>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    QAction* Action(const char* name) const { return window_->findChild<QAction*>(name); }
    // Opens a dialog through the action and runs answer inside it.
    void Answer(const char* action, std::function<void(QWidget*)> answer) {
        TModalAnswer answers(std::move(answer));
        Action(action)->trigger();
        QVERIFY(answers.Done());
    }
    template <class T>
    static T* In(QWidget* dialog, const char* name) {
        T* child = dialog->findChild<T*>(name);
        if (!child) qFatal("no %s in the dialog", name);
        return child;
    }
    static void Click(QWidget* dialog, const char* button) {
        QTest::mouseClick(In<QPushButton>(dialog, button), Qt::LeftButton);
    }

  private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init() { folders_ = std::make_unique<TTestFolders>(); }
    void cleanup() {
        window_.reset();
        folders_.reset();
    }

    void OptionsHoldTheirLimitsAndDefaultResetsTheControlsOnly() {
        Open(
            "[Options]\nScan Thread=500\nIP Timeout=3000\nScan Port=1\nPort=80\nARP "
            "Discovery=1\n");
        QCOMPARE(window_->Settings().ScanThread, 500);
        TUrlCatcher browser;
        Answer("miOptions", [&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Options"));
            SaveScreenshot(dialog, "hsweep_options_dialog");
            QSpinBox* threads = In<QSpinBox>(dialog, "seScanThread");
            QSpinBox* ipTimeout = In<QSpinBox>(dialog, "seIPTimeout");
            QSpinBox* portTimeout = In<QSpinBox>(dialog, "sePortTimeout");
            QSpinBox* minutes = In<QSpinBox>(dialog, "seAutoTime");
            struct Limits {
                QSpinBox* spin;
                int minimum, maximum, step;
            };
            for (const Limits& l :
                 {Limits{threads, 1, 100, 1}, Limits{ipTimeout, 0, 10000, 1000},
                  Limits{portTimeout, 0, 1000, 100}, Limits{minutes, 1, 100, 1}}) {
                QCOMPARE(l.spin->minimum(), l.minimum);
                QCOMPARE(l.spin->maximum(), l.maximum);
                QCOMPARE(l.spin->singleStep(), l.step);
            }
            // 500 threads from the file show as the most the dialog offers.
            QCOMPARE(threads->value(), 100);
            QCOMPARE(ipTimeout->value(), 3000);
            ipTimeout->setFocus();
            QTest::keyClick(ipTimeout, Qt::Key_Up);
            QCOMPARE(ipTimeout->value(), 4000);
            ipTimeout->setValue(20000);
            QCOMPARE(ipTimeout->value(), 10000);
            portTimeout->setValue(-5);
            QCOMPARE(portTimeout->value(), 0);
            QVERIFY(In<QCheckBox>(dialog, "cbScanPort")->isChecked());
            QCOMPARE(In<QLineEdit>(dialog, "ePort")->text(), QString("80"));
            QCheckBox* showDead = In<QCheckBox>(dialog, "cbShowDeadHost");
            QVERIFY(!showDead->isVisibleTo(dialog));
            QVERIFY(showDead->isChecked());
            QCheckBox* arp = In<QCheckBox>(dialog, "cbArpDiscovery");
            QCOMPARE(arp->text(), QString("Also find hosts that answer ARP (local network)"));
            QVERIFY(arp->isVisibleTo(dialog));
            QVERIFY(arp->isChecked());
            QVERIFY(arp->toolTip().contains("cap_net_raw"));

            Click(dialog, "bShowPortDetails");
            Click(dialog, "bDefault");
            QCOMPARE(threads->value(), 40);
            QCOMPARE(ipTimeout->value(), 2000);
            QCOMPARE(portTimeout->value(), 100);
            QCOMPARE(minutes->value(), 1);
            for (const char* box : {"cbOnlyScanIP", "cbShowDeadHost", "cbAutoRefresh", "cbScanPort",
                                    "cbArpDiscovery"})
                QVERIFY2(!In<QCheckBox>(dialog, box)->isChecked(), box);
            QCOMPARE(In<QLineEdit>(dialog, "ePort")->text(),
                     QString("21, 22, 23, 24, 25, 79, 80, 110, 119"));
            // Only OK takes the controls over.
            QCOMPARE(window_->Settings().ScanThread, 500);
            In<QCheckBox>(dialog, "cbAutoRefresh")->setChecked(true);
            minutes->setValue(5);
            Click(dialog, "bOK");
        });
        QCOMPARE(browser.Opened, QList<QUrl>({QUrl(PortDetailsAddress())}));
        const TOptionsSetting& settings = window_->Settings();
        QCOMPARE(settings.ScanThread, 40);
        QCOMPARE(settings.IPTimeout, 2000);
        QVERIFY(settings.AutoRefresh);
        QCOMPARE(settings.AutoTime, 5);
        QVERIFY(!settings.ScanPort);
        QVERIFY(!settings.ShowDeadRows);
        QVERIFY(!settings.ArpDiscovery);
        // Saved at once, and the auto refresh runs.
        const TOptionsSetting stored = LoadSettings(folders_->OptionsFile().toStdString());
        QCOMPARE(stored.ScanThread, 40);
        QVERIFY(stored.AutoRefresh);
        QCOMPARE(stored.AutoTime, 5);
        QVERIFY(!stored.ArpDiscovery);
        QCOMPARE(stored.PortList, std::string("21, 22, 23, 24, 25, 79, 80, 110, 119"));
        QVERIFY(window_->Controller().AutoRefreshActive());
        QCOMPARE(window_->Controller().AutoRefreshInterval(), 5 * 60000);

        // A port list beyond what a scan takes is refused with the scan's own words.
        const QString tooLong = "0-65535, 99999";
        QVERIFY(!PortListProblem(tooLong.toStdString()).empty());
        QString refusal;
        Answer("miOptions", [&](QWidget* dialog) {
            In<QLineEdit>(dialog, "ePort")->setText(tooLong);
            In<QSpinBox>(dialog, "seScanThread")->setValue(9);
            {
                TModalAnswer box(PressButton(QMessageBox::Ok, &refusal));
                Click(dialog, "bOK");
                QVERIFY(box.Done());
            }
            QVERIFY(dialog->isVisible());
            Click(dialog, "bCancel");
        });
        QCOMPARE(refusal, QString::fromStdString(PortListProblem(tooLong.toStdString())));
        QCOMPARE(window_->Settings().ScanThread, 40);

        // Cancel changes nothing.
        Answer("miOptions", [&](QWidget* dialog) {
            In<QSpinBox>(dialog, "seScanThread")->setValue(7);
            In<QCheckBox>(dialog, "cbAutoRefresh")->setChecked(false);
            Click(dialog, "bCancel");
        });
        QCOMPARE(window_->Settings().ScanThread, 40);
        QVERIFY(window_->Controller().AutoRefreshActive());
    }

    void OkNeverCutsAStoredPortList() {
        // About 1.3 MB of ports listed again and again is still one usable list; all ports of
        // the full range and one more are more than a scan takes.
        std::string repeated;
        while (repeated.size() < 1'300'000) repeated += "8080, 8081, 8082, ";
        repeated += "21";
        std::string beyond;
        for (int port = 0; port <= 65536; ++port) beyond += std::to_string(port) + ",";
        QVERIFY(PortListProblem(repeated).empty());
        QVERIFY(!PortListProblem(beyond).empty());
        for (const std::string& ports : {repeated, beyond}) {
            init();
            Open(QString::fromStdString("[Options]\nScan Thread=5\nPort=" + ports + "\n"));
            const QString before = folders_->ReadOptions();
            QString refusal;
            Answer("miOptions", [&](QWidget* dialog) {
                In<QSpinBox>(dialog, "seScanThread")->setValue(9);
                TModalAnswer box(PressButton(QMessageBox::Ok, &refusal));
                Click(dialog, "bOK");
                if (dialog->isVisible()) Click(dialog, "bCancel");
            });
            if (ports == repeated) {
                // Only the thread count changed; the list is kept whole.
                QVERIFY(refusal.isEmpty());
                QCOMPARE(window_->Settings().ScanThread, 9);
                QVERIFY(window_->Settings().PortList == ports);
                QVERIFY(LoadSettings(folders_->OptionsFile().toStdString()).PortList == ports);
            } else {
                // Refused with the scan's own words before anything is taken over or saved.
                QCOMPARE(refusal, QString::fromStdString(PortListProblem(ports)));
                QCOMPARE(window_->Settings().ScanThread, 5);
                QVERIFY(folders_->ReadOptions() == before);
            }
            cleanup();
        }
    }

    void AddNewIPRefusesZeroAndDuplicates() {
        Open("[Options]\nFirstIP=10.0.0.5\nEndIP=10.0.0.9\n");
        QVERIFY(!Action("aAddNewIP")->isEnabled());
        window_->findChild<QCheckBox*>("cbCustomIPList")->click();
        QVERIFY(Action("aAddNewIP")->isEnabled());
        window_->Controller().List().Append("127.0.0.1");
        QString notice, caption;
        Answer("aAddNewIP", [&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Add New IP"));
            TRIPEdit* address = In<TRIPEdit>(dialog, "reIP");
            // Nothing added yet: the start field's address.
            QCOMPARE(address->IPString(), QString("10.0.0.5"));
            address->SetIPString("0.0.0.0");
            Click(dialog, "bOK");
            QVERIFY(dialog->isVisible());
            address->SetIPString("127.0.0.1");
            {
                TModalAnswer box(PressButton(QMessageBox::Ok, &notice, &caption));
                Click(dialog, "bOK");
                QVERIFY(box.Done());
            }
            QVERIFY(dialog->isVisible());
            address->SetIPString("127.0.0.9");
            SaveScreenshot(dialog, "hsweep_add_new_ip_dialog");
            // Wide enough for the title and the program's name in the title bar.
            QFont bold = dialog->font();
            bold.setBold(true);
            QVERIFY(dialog->width() > QFontMetrics(bold).horizontalAdvance(
                                          QString::fromUtf8("Add New IP — Hostsweep")) +
                                          100);
            Click(dialog, "bOK");
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(notice, QString("This IP address already exists in the list."));
        QCOMPARE(caption, QString("Hostsweep"));
        const std::vector<THostRow> rows = window_->Controller().List().Rows();
        QCOMPARE(rows.size(), size_t{2});
        QCOMPARE(rows[1].Address, std::string("127.0.0.9"));
        QVERIFY(!rows[1].Alive);
        // The next dialog starts from the address added last; Cancel adds nothing.
        Answer("aAddNewIP", [&](QWidget* dialog) {
            QCOMPARE(In<TRIPEdit>(dialog, "reIP")->IPString(), QString("127.0.0.9"));
            Click(dialog, "bCancel");
        });
        QCOMPARE(window_->Controller().List().Count(), size_t{2});
    }

    // The preset is selected as the dialog opens: typing an address replaces it.
    void AddNewIPTakesAnAddressTypedOverItsPreset() {
        Open("[Options]\nFirstIP=127.0.0.1\nEndIP=127.0.0.9\n");
        window_->findChild<QCheckBox*>("cbCustomIPList")->click();
        Answer("aAddNewIP", [&](QWidget* dialog) {
            TRIPEdit* address = In<TRIPEdit>(dialog, "reIP");
            QTRY_COMPARE(QApplication::focusWidget(), address->Field(1));
            QCOMPARE(address->Field(1)->selectedText(), QString("127"));
            for (const QChar c : QString("127.0.0.77")) {
                QTest::keyClick(QApplication::focusWidget(),
                                c == '.' ? Qt::Key_Period : Qt::Key(c.unicode()));
            }
            QCOMPARE(address->IPString(), QString("127.0.0.77"));
            // Enter presses OK.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        });
        const std::vector<THostRow> rows = window_->Controller().List().Rows();
        QCOMPARE(rows.size(), size_t{1});
        QCOMPARE(rows[0].Address, std::string("127.0.0.77"));
    }

    // Resized, the options keep their fields beside their labels and the buttons at the foot.
    void OptionsResizeSensibly() {
        Open();
        Answer("miOptions", [&](QWidget* dialog) {
            dialog->resize(700, 600);
            QTRY_COMPARE(dialog->size(), QSize(700, 600));
            QSpinBox* threads = In<QSpinBox>(dialog, "seScanThread");
            QLabel* label = nullptr;
            for (QLabel* l : dialog->findChildren<QLabel*>()) {
                if (l->text() == "IP scan maximum threads:") label = l;
            }
            QVERIFY(label);
            const int gap = threads->mapTo(dialog, QPoint(0, 0)).x() -
                            (label->mapTo(dialog, QPoint(0, 0)).x() + label->sizeHint().width());
            QVERIFY2(gap < 60, qPrintable(QString::number(gap)));
            QVERIFY(In<QPushButton>(dialog, "bOK")->mapTo(dialog, QPoint(0, 0)).y() > 500);
            SaveScreenshot(dialog, "hsweep_options_dialog_resized");
            Click(dialog, "bCancel");
        });
    }

    // Addresses and commands in a message box are never broken across lines.
    void MessageBoxesKeepAddressesWhole() {
        Open();
        const QString text =
            "No web browser could be started to open https://hostsweep.velmora.example/help/.\n"
            "Set a default web browser for this desktop (for example with xdg-settings set "
            "default-web-browser), then try again.";
        QStringList lines;
        TModalAnswer answer([&](QWidget* widget) {
            auto* label = widget->findChild<QLabel*>("qt_msgbox_label");
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setHtml(label->text());
            document.setTextWidth(label->contentsRect().width());
            document.documentLayout();
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                const QTextLayout* layout = block.layout();
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    lines << block.text()
                                 .mid(line.textStart(), line.textLength())
                                 .remove(QChar(0x2060));
                }
            }
            static_cast<QMessageBox*>(widget)->accept();
        });
        ShowError(window_.get(), text);
        QVERIFY(answer.Done());
        QVERIFY(!lines.isEmpty());
        for (const QString& line : lines) {
            for (const char* piece : {"https:", "https://", "xdg-", "default-"}) {
                QVERIFY2(!line.trimmed().endsWith(piece), qPrintable(lines.join(" | ")));
            }
        }
    }

    void AboutShowsTheProductAndOpensItsPage() {
        Open();
        TUrlCatcher browser;
        Answer("miAbout", [&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("About Hostsweep"));
            QCOMPARE(In<QLabel>(dialog, "lbProduct")->text(), QString("Hostsweep"));
            QCOMPARE(In<QLabel>(dialog, "lbVersion")->text(),
                     QString("Version: 3.2  Build 20190807"));
            // The name once, and a banner as wide as the dialog's content.
            int names = 0;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                names += label->text() == "Hostsweep";
            QCOMPARE(names, 1);
            QLabel* banner = In<QLabel>(dialog, "imgBanner");
            const QMargins margins = dialog->layout()->contentsMargins();
            QCOMPARE(banner->pixmap().width(), dialog->width() - margins.left() - margins.right());
            QLabel* web = In<QLabel>(dialog, "lbWebAddress");
            QVERIFY(web->text().contains(HomePageAddress()));
            SaveScreenshot(dialog, "hsweep_about_dialog");
            emit web->linkActivated(HomePageAddress());
            Click(dialog, "bOK");
        });
        QCOMPARE(browser.Opened, QList<QUrl>({QUrl(HomePageAddress())}));
    }

    void HostNamesAndAddressesForTheBrowser_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opens");
        QTest::newRow("address") << "192.168.1.20" << true;
        QTest::newRow("name") << "printer-2" << true;
        QTest::newRow("dotted name") << "host.example.lan." << true;
        QTest::newRow("octet too big") << "10.0.0.300" << false;
        QTest::newRow("path") << "host/admin" << false;
        QTest::newRow("query") << "host?x=1" << false;
        QTest::newRow("user part") << "user@host" << false;
        QTest::newRow("blank") << "two words" << false;
        QTest::newRow("leading hyphen") << "-host" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("long label") << QString(64, 'a') << false;
    }
    void HostNamesAndAddressesForTheBrowser() {
        QFETCH(QString, text);
        QFETCH(bool, opens);
        QCOMPARE(IsAddressOrHostName(text), opens);
    }
};

}  // namespace hsweep::gui

QTEST_MAIN(hsweep::gui::DialogsTest)
#include "dialogs_test.moc"
