// The IP address entry field: keys, typing, leaving a field, pasting and IPString.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "ip_edit.h"
#include "ip_helpers.h"

namespace hsweep::gui {

class IPEditTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<QWidget> window_;
    TRIPEdit* edit_ = nullptr;

    QWidget* Focused() const { return QApplication::focusWidget(); }
    // Types into whichever field has the focus, as a user's keyboard does.
    void Type(const QString& keys) {
        for (const QChar c : keys) QTest::keyClick(Focused(), c.toLatin1());
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }
    void Enter(int k) {
        edit_->Field(k)->setFocus(Qt::TabFocusReason);
        edit_->Field(k)->selectAll();
        QVERIFY(QTest::qWaitFor([&] { return Focused() == edit_->Field(k); }));
    }
    QStringList Texts() const {
        QStringList texts;
        for (int k = 1; k <= 4; ++k) texts << edit_->Field(k)->text();
        return texts;
    }
    int Beeps(const std::function<void()>& action) {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int k = 1; k <= 4; ++k)
            spies.push_back(std::make_unique<QSignalSpy>(edit_->Field(k), &TIPMaskEdit::Beeped));
        action();
        int beeps = 0;
        for (const auto& spy : spies) beeps += spy->count();
        return beeps;
    }

  private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        edit_ = new TRIPEdit(window_.get());
        edit_->move(10, 10);
        auto* other = new QWidget(window_.get());
        other->setObjectName("elsewhere");
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(10, 40, 50, 20);
        window_->resize(200, 80);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        Enter(1);
    }
    void cleanup() { window_.reset(); }

    void NewFieldShowsZeros() {
        QCOMPARE(edit_->IPString(), QString("0.0.0.0"));
        QCOMPARE(edit_->Field(1)->objectName(), QString("inRIP1"));
        QCOMPARE(edit_->Field(4)->maxLength(), 3);
        QCOMPARE(edit_->size(), QSize(120, 20));
    }

    void ThreeValidDigitsMoveToTheNextField() {
        Type("192");
        QCOMPARE(Focused(), edit_->Field(2));
        Type("168");
        Type("1");
        Press(Qt::Key_Period);
        QCOMPARE(Focused(), edit_->Field(4));
        Type("254");
        // A full fourth octet goes round to the first field.
        QCOMPARE(Focused(), edit_->Field(1));
        QCOMPARE(edit_->IPString(), QString("192.168.1.254"));
        QCOMPARE(edit_->StoredText(), QString("192.168.1.254"));
    }

    // Addresses typed the usual way, octets and periods, come out as typed: the period that
    // follows an advance after three digits is swallowed once.
    void TypingAnAddressTheUsualWay_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("address");
        QTest::newRow("192.168.1.1") << "192.168.1.1"
                                     << "192.168.1.1";
        QTest::newRow("10.255.255.254") << "10.255.255.254"
                                        << "10.255.255.254";
        QTest::newRow("blanks") << "172 16 254 9"
                                << "172.16.254.9";
    }
    void TypingAnAddressTheUsualWay() {
        QFETCH(QString, keys);
        QFETCH(QString, address);
        for (const QChar c : keys) {
            if (c == '.') {
                Press(Qt::Key_Period);
            } else if (c == ' ') {
                Press(Qt::Key_Space);
            } else {
                Type(c);
            }
        }
        QCOMPARE(edit_->IPString(), address);
        // The keypad's decimal key after an advance is swallowed the same way.
        Enter(1);
        Type("255");
        Press(Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(Focused(), edit_->Field(2));
    }

    void EnteringAFieldSelectsIt() {
        edit_->SetIPString("10.20.30.40");
        for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
            edit_->Field(3)->deselect();
            edit_->window()->findChild<QWidget*>("elsewhere")->setFocus();
            edit_->Field(3)->setFocus(reason);
            QTRY_COMPARE(edit_->Field(3)->selectedText(), QString("30"));
        }
        // A click into the field selects it as well.
        edit_->window()->findChild<QWidget*>("elsewhere")->setFocus();
        QTest::mouseClick(edit_->Field(2), Qt::LeftButton);
        QTRY_COMPARE(edit_->Field(2)->selectedText(), QString("20"));
        Type("7");
        QCOMPARE(edit_->IPString(), QString("10.7.30.40"));
    }

    void PastingADottedAddressFillsAllFour() {
        Enter(3);
        QApplication::clipboard()->setText(" 192.168.40.2\n");
        edit_->Field(3)->CheckedPaste();
        QCOMPARE(edit_->IPString(), QString("192.168.40.2"));
        QCOMPARE(edit_->StoredText(), QString("192.168.40.2"));
    }

    void AnOctetAbove255IsSelectedAndBecomes255OnExit() {
        Enter(2);
        const int beeps = Beeps([&] { Type("300"); });
        QCOMPARE(beeps, 1);
        QCOMPARE(Focused(), edit_->Field(2));
        QCOMPARE(edit_->Field(2)->selectedText(), QString("300"));
        // The arrows do not leave an invalid field.
        QCOMPARE(Beeps([&] { Press(Qt::Key_Right); }), 1);
        QCOMPARE(Focused(), edit_->Field(2));
        QCOMPARE(Beeps([&] { Press(Qt::Key_Left); }), 1);
        QCOMPARE(Focused(), edit_->Field(2));
        edit_->window()->findChild<QWidget*>("elsewhere")->setFocus();
        QCOMPARE(edit_->Field(2)->text(), QString("255"));
    }

    void TheFourthFieldGivesNoBeepWhenInvalid() {
        Enter(4);
        QCOMPARE(Beeps([&] { Type("999"); }), 0);
        QCOMPARE(Focused(), edit_->Field(4));
        QCOMPARE(Beeps([&] { Press(Qt::Key_Right); }), 0);
        QCOMPARE(Focused(), edit_->Field(4));
    }

    void ArrowsAndSeparatorKeysMoveBetweenValidFields() {
        Enter(2);
        Press(Qt::Key_Period);
        QCOMPARE(Focused(), edit_->Field(3));
        Press(Qt::Key_Space);
        QCOMPARE(Focused(), edit_->Field(4));
        Press(Qt::Key_Right);
        QCOMPARE(Focused(), edit_->Field(1));
        Press(Qt::Key_Left);
        QCOMPARE(Focused(), edit_->Field(4));
        Press(Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(Focused(), edit_->Field(1));
        // No dot or blank was typed anywhere.
        QCOMPARE(edit_->IPString(), QString("0.0.0.0"));
    }

    void RefusedKeysBeepAndOtherCharactersAreDropped() {
        edit_->Field(1)->clear();
        struct Case {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            bool beeps;
        };
        const Case cases[] = {
            {Qt::Key_A, Qt::NoModifier, true},         {Qt::Key_Z, Qt::ShiftModifier, true},
            {Qt::Key_5, Qt::KeypadModifier, true},     {Qt::Key_Plus, Qt::KeypadModifier, true},
            {Qt::Key_Home, Qt::NoModifier, true},      {Qt::Key_Up, Qt::NoModifier, true},
            {Qt::Key_Insert, Qt::ShiftModifier, true}, {Qt::Key_F5, Qt::NoModifier, true},
            {Qt::Key_V, Qt::ControlModifier, true},    {Qt::Key_Semicolon, Qt::NoModifier, false},
            {Qt::Key_Minus, Qt::NoModifier, false},    {Qt::Key_Slash, Qt::NoModifier, false},
        };
        QApplication::clipboard()->setText("12");
        for (const Case& c : cases) {
            const int beeps = Beeps([&] { Press(c.key, c.modifiers); });
            QCOMPARE(beeps, c.beeps ? 1 : 0);
            QCOMPARE(edit_->Field(1)->text(), QString());
            QCOMPARE(Focused(), edit_->Field(1));
        }
        Type("7");
        QCOMPARE(edit_->Field(1)->text(), QString("7"));
        Press(Qt::Key_Backspace);
        QCOMPARE(edit_->Field(1)->text(), QString());
    }

    void AClearedFieldShowsZeroOnExit() {
        Enter(3);
        Press(Qt::Key_Delete);
        QCOMPARE(edit_->Field(3)->text(), QString());
        Press(Qt::Key_Period);
        QCOMPARE(Focused(), edit_->Field(4));
        QCOMPARE(edit_->Field(3)->text(), QString("0"));
    }

    void PasteOnlyAnOctetValue_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("field");
        QTest::newRow("digits") << "200"
                                << "200";
        QTest::newRow("trailing text") << "25x"
                                       << "";
        QTest::newRow("above 255") << "300"
                                   << "";
        QTest::newRow("longer text") << "12345"
                                     << "123";
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void PasteOnlyAnOctetValue() {
        QFETCH(QString, clipboard);
        QFETCH(QString, field);
        edit_->Field(2)->clear();
        QApplication::clipboard()->setText(clipboard);
        edit_->Field(2)->CheckedPaste();
        QCOMPARE(edit_->Field(2)->text(), field);
    }

    void TheContextMenusPasteIsChecked() {
        TIPMaskEdit* field = edit_->Field(1);
        field->clear();
        for (const QString& clipboard : {QString("25x"), QString("42")}) {
            QApplication::clipboard()->setText(clipboard);
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    field->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(field, &event);
            QMenu* menu = nullptr;
            QVERIFY(QTest::qWaitFor([&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible()) menu = m;
                }
                return menu != nullptr;
            }));
            QAction* paste = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->objectName() == "edit-paste") paste = action;
            }
            QVERIFY(paste);
            paste->trigger();
            menu->close();
            QTRY_VERIFY(!menu->isVisible());
        }
        QCOMPARE(field->text(), QString("42"));
    }

    void WritingIPString_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "10.20.30.40"
                               << "10.20.30.40";
        QTest::newRow("three parts") << "192.168.1"
                                     << "192.168.1.0";
        QTest::newRow("two parts") << "10.1"
                                   << "10.1.0.0";
        QTest::newRow("low eight bits") << "300.1.2.256"
                                        << "44.1.2.0";
        QTest::newRow("negative") << "-1.0.0.0"
                                  << "255.0.0.0";
    }
    void WritingIPString() {
        QFETCH(QString, written);
        QFETCH(QString, shown);
        edit_->SetIPString(written);
        QCOMPARE(edit_->IPString(), shown);
        QCOMPARE(edit_->IPSec(1), shown.section('.', 0, 0).toInt());
    }

    void WritingAPartThatIsNoNumberFailsAndChangesNothing() {
        edit_->SetIPString("1.2.3.4");
        for (const char* bad : {"1.x.3.4", "", "1..3.4", "1.2.3.4.5"}) {
            QVERIFY_THROWS_EXCEPTION(EConvertError, edit_->SetIPString(bad));
            QCOMPARE(edit_->IPString(), QString("1.2.3.4"));
        }
    }

    void ReadingIPStringKeepsTheTextsAsTheyStand() {
        edit_->Field(2)->clear();
        edit_->SetIPSec(3, 999);
        QCOMPARE(edit_->IPString(), QString("0..255.0"));
    }

    void WholeEnabledGreysAllFourFields() {
        edit_->SetWholeEnabled(false);
        QVERIFY(!edit_->WholeEnabled());
        for (int k = 1; k <= 4; ++k) QVERIFY(!edit_->Field(k)->isEnabled());
        edit_->SetWholeEnabled(true);
        for (int k = 1; k <= 4; ++k) QVERIFY(edit_->Field(k)->isEnabled());
    }

    void DestroyingTheEditWhileAFieldHasTheFocus() {
        // The window closes while the user is typing the first octet, the edit's focus proxy:
        // the field loses the focus only as the edit goes, and its "editing finished" must not
        // reach the edit's own state, which is gone by then (sanitizer builds catch that call).
        Type("7");
        QCOMPARE(Focused(), static_cast<QWidget*>(edit_->Field(1)));
        delete edit_;
        edit_ = nullptr;
        QVERIFY(Focused() == nullptr || Focused()->objectName() == "elsewhere");
    }
};

}  // namespace hsweep::gui

QTEST_MAIN(hsweep::gui::IPEditTest)
#include "ip_edit_test.moc"
