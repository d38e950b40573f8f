#include "options_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "ini_file.h"
#include "port_list.h"
#include "user_prompts.h"
#include "web_links.h"
#include "window_texts.h"

namespace hsweep::gui {
namespace {

QSpinBox* SpinField(const char* name, int minimum, int maximum, int step, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setMinimumWidth(90);
    return spin;
}

QCheckBox* CheckField(const char* name, const char* caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

TfrmOptions::TfrmOptions(TOptionsSetting& settings, std::string settingsPath, QWidget* parent)
    : QDialog(parent), settings_(settings), settingsPath_(std::move(settingsPath)) {
    setObjectName("frmOptions");
    setWindowTitle(ui::kOptionsTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* scan = new QGroupBox(this);
    auto* grid = new QGridLayout(scan);
    seScanThread_ = SpinField("seScanThread", 1, 100, 1, scan);
    seIPTimeout_ = SpinField("seIPTimeout", 0, 10000, 1000, scan);
    sePortTimeout_ = SpinField("sePortTimeout", 0, 1000, 100, scan);
    grid->addWidget(new QLabel(ui::kScanThreadLabel, scan), 0, 0);
    grid->addWidget(seScanThread_, 0, 1);
    grid->addWidget(new QLabel(ui::kIPTimeoutLabel, scan), 1, 0);
    grid->addWidget(seIPTimeout_, 1, 1);
    grid->addWidget(new QLabel(ui::kMillisecondsUnit, scan), 1, 2);
    grid->addWidget(new QLabel(ui::kPortTimeoutLabel, scan), 2, 0);
    grid->addWidget(sePortTimeout_, 2, 1);
    grid->addWidget(new QLabel(ui::kMillisecondsUnit, scan), 2, 2);
    cbOnlyScanIP_ = CheckField("cbOnlyScanIP", ui::kOnlyScanIPBox, scan);
    grid->addWidget(cbOnlyScanIP_, 3, 0, 1, 3);
    // Kept for the settings record; never shown.
    cbShowDeadHost_ = CheckField("cbShowDeadHost", ui::kShowDeadHostBox, scan);
    cbShowDeadHost_->setVisible(false);
    cbAutoRefresh_ = CheckField("cbAutoRefresh", ui::kAutoRefreshBox, scan);
    seAutoTime_ = SpinField("seAutoTime", 1, 100, 1, scan);
    grid->addWidget(cbAutoRefresh_, 4, 0);
    grid->addWidget(seAutoTime_, 4, 1);
    grid->addWidget(new QLabel(ui::kMinutesUnit, scan), 4, 2);
    cbArpDiscovery_ = CheckField("cbArpDiscovery", ui::kArpDiscoveryBox, scan);
    cbArpDiscovery_->setToolTip(ui::kArpDiscoveryHint);
    cbArpDiscovery_->setWhatsThis(ui::kArpDiscoveryHint);
    grid->addWidget(cbArpDiscovery_, 5, 0, 1, 4);
    // Resized, the fields stay beside their labels; the room goes to the right and below.
    grid->setColumnStretch(3, 1);

    auto* ports = new QGroupBox(this);
    auto* portLayout = new QVBoxLayout(ports);
    cbScanPort_ = CheckField("cbScanPort", ui::kScanPortBox, ports);
    ePort_ = new QLineEdit(ports);
    ePort_->setObjectName("ePort");
    // The field holds a stored list whole, however long: a field that cut it short would
    // save the cut list on OK. The scan's own bound is checked on OK.
    ePort_->setMaxLength(std::numeric_limits<int>::max());
    auto* bShowPortDetails = new QPushButton(ui::kShowPortDetailsButton, ports);
    bShowPortDetails->setObjectName("bShowPortDetails");
    bShowPortDetails->setAutoDefault(false);
    portLayout->addWidget(cbScanPort_);
    portLayout->addWidget(ePort_);
    auto* detailsRow = new QHBoxLayout;
    detailsRow->addStretch();
    detailsRow->addWidget(bShowPortDetails);
    portLayout->addLayout(detailsRow);

    auto* bOK = new QPushButton(ui::kOkButton, this);
    bOK->setObjectName("bOK");
    bOK->setDefault(true);
    auto* bCancel = new QPushButton(ui::kCancelButton, this);
    bCancel->setObjectName("bCancel");
    auto* bDefault = new QPushButton(ui::kDefaultButton, this);
    bDefault->setObjectName("bDefault");
    bDefault->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bDefault);
    buttons->addStretch();
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scan);
    layout->addWidget(ports);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(bOK, &QPushButton::clicked, this, &TfrmOptions::Ok);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bDefault, &QPushButton::clicked, this, &TfrmOptions::Default);
    connect(bShowPortDetails, &QPushButton::clicked, this,
            [this] { OpenProductPage(this, PortDetailsAddress()); });

    Fill(settings_);
    resize(336, 342);
}

void TfrmOptions::Fill(const TOptionsSetting& values) {
    seScanThread_->setValue(values.ScanThread);
    seIPTimeout_->setValue(values.IPTimeout);
    sePortTimeout_->setValue(values.PortTimeout);
    cbOnlyScanIP_->setChecked(values.OnlyScanIP);
    cbShowDeadHost_->setChecked(values.ShowDeadRows);
    cbAutoRefresh_->setChecked(values.AutoRefresh);
    seAutoTime_->setValue(values.AutoTime);
    cbScanPort_->setChecked(values.ScanPort);
    cbArpDiscovery_->setChecked(values.ArpDiscovery);
    ePort_->setText(QString::fromStdString(values.PortList));
}

void TfrmOptions::Default() {
    TOptionsSetting defaults;
    // The hidden "Display dead hosts" box is cleared too; the settings follow only on OK.
    defaults.ShowDeadRows = false;
    Fill(defaults);
}

void TfrmOptions::Ok() {
    // A port list the scan would refuse keeps the dialog open, nothing taken over.
    const std::string portProblem = PortListProblem(ePort_->text().toStdString());
    if (!portProblem.empty()) {
        ShowError(this, QString::fromStdString(portProblem));
        ePort_->setFocus();
        return;
    }
    settings_.ScanThread = seScanThread_->value();
    settings_.IPTimeout = seIPTimeout_->value();
    settings_.PortTimeout = sePortTimeout_->value();
    settings_.OnlyScanIP = cbOnlyScanIP_->isChecked();
    settings_.ShowDeadRows = cbShowDeadHost_->isChecked();
    settings_.AutoRefresh = cbAutoRefresh_->isChecked();
    settings_.AutoTime = seAutoTime_->value();
    settings_.ScanPort = cbScanPort_->isChecked();
    settings_.ArpDiscovery = cbArpDiscovery_->isChecked();
    settings_.PortList = ePort_->text().toStdString();
    try {
        SaveSettings(settings_, settingsPath_);
    } catch (const EFileError& error) {
        // The settings apply to this session all the same.
        ShowError(this, QString::fromStdString(error.what()));
    }
    accept();
}

}  // namespace hsweep::gui
