#include "single_instance.h"

#include <QLocalSocket>
#include <QStandardPaths>

namespace hsweep::gui {
namespace {

constexpr int kWaitMs = 2000;
// The message a later start sends: the number the window has always been woken with.
constexpr char kActivate[] = "9744\n";

}  // namespace

TSingleInstance::TSingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &TSingleInstance::Accept);
}

QString TSingleInstance::DefaultName() {
    // The runtime folder belongs to the user alone; the name is the window class the program
    // has always been found by.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = "Hostsweep Made by Velmora Software";
    if (!folder.isEmpty()) return folder + "/" + name;
    return name + " " + qEnvironmentVariable("USER");
}

bool TSingleInstance::AskRunningInstance() {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.write(kActivate);
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
    return true;
}

bool TSingleInstance::Claim() {
    if (AskRunningInstance()) return false;
    if (server_.listen(name_)) return true;
    if (server_.serverError() == QAbstractSocket::AddressInUseError) {
        // Either another start won the race just now, or a crashed instance left its socket.
        if (AskRunningInstance()) return false;
        QLocalServer::removeServer(name_);
        if (server_.listen(name_)) return true;
    }
    // Without the socket the program still runs; it just cannot be found by a later start.
    qWarning("hsweep: cannot listen on %s: %s", qPrintable(name_),
             qPrintable(server_.errorString()));
    return true;
}

void TSingleInstance::Release() {
    // Closing also removes the socket's name, so nothing is left for a later start to find.
    server_.close();
}

void TSingleInstance::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto read = [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() == kActivate) emit ActivationRequested();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();
    }
}

}  // namespace hsweep::gui
