/*
 * Client of the emulator's control socket. It makes one connection, sends one newline-terminated
 * request, and reads until the answer holds a newline or the peer closes. A failure at any step
 * gives an empty string, which the caller treats as no emulator.
 */
#include "sim_control_client.h"

#include <QByteArray>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

QString SendControlLine(const QString& socketPath, const QString& line) {
    const QByteArray path = socketPath.toLocal8Bit();
    sockaddr_un addr{};
    // A path that would not fit together with its terminating zero is refused; addr was
    // zero-filled, so the copied path stays terminated.
    if (size_t(path.size()) >= sizeof addr.sun_path)
        return QString();
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QString();
    QByteArray answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const QByteArray request = line.toUtf8() + '\n';
        if (write(fd, request.constData(), size_t(request.size())) == request.size()) {
            char buf[4096];
            ssize_t n;
            // Stops at the first newline, at end of stream, or on a read error. Bytes read after
            // the newline are kept, and only the ends are trimmed.
            while (!answer.contains('\n') && (n = read(fd, buf, sizeof buf)) > 0)
                answer.append(buf, int(n));
        }
    }
    close(fd);
    return QString::fromUtf8(answer).trimmed();
}
