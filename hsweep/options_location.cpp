#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "options_setting.h"

namespace hsweep {

std::string LocateOptionsFile() {
    const QString programFolder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     "/Velmora/Hostsweep/";
    if (!QDir().mkpath(folder)) folder = programFolder + "/";
    const QString file = folder + "options.ini";
    const QString preset = programFolder + "/options.ini";
    if (!QFile::exists(file) && QFile::exists(preset)) QFile::copy(preset, file);
    return file.toStdString();
}

}  // namespace hsweep
