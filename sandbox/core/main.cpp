// A stand-in for the proxy core: enough of one to run and test the program with real traffic, and no product.
#include "core.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QNetworkProxy>
#include <QtEndian>

#include <cstdio>

using namespace veltora;

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); // The system's proxy may be this very process.

    QLocalSocket socket;
    socket.connectToServer(QCoreApplication::arguments().value(1));
    if (!socket.waitForConnected()) {
        std::fputs("Usage: veltoraCore <path of the program's socket>\n", stderr);
        return 1;
    }

    sandbox::Core core([&](const json::object& message) {
        const QByteArray bytes = jsonBytes(message);
        const quint32_le length(static_cast<quint32>(bytes.size()));
        socket.write(QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + bytes);
        socket.flush();
    });
    QObject::connect(&socket, &QLocalSocket::readyRead, &core, [&] {
        quint32_le length;
        while (socket.peek(reinterpret_cast<char*>(&length), sizeof length) == sizeof length &&
               socket.bytesAvailable() >= qint64{sizeof length} + quint32(length)) {
            socket.skip(sizeof length);
            spawn(core.answer(parseJsonObject(socket.read(length)).value_or(json::object())));
        }
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &core, [] { QCoreApplication::exit(0); });

    // Connections and tests that are still under way have nothing to save.
    std::_Exit(QCoreApplication::exec());
}
