/*
 * Wraps one QSerialPort whose line settings live in the object's own fields. Each setter stores
 * its value and passes it to the port only while it is open, and Open applies all stored settings
 * right after opening, closing the port again if any of them is refused. Bytes arriving raise
 * OnRxCharSignal when evRxChar is monitored, and a read or resource error on an open port closes
 * it and emits HangUp. Reads and writes on a closed port return -1 or nothing. The modem-line
 * calls clear the port's error afterwards, so a line without modem signals stays usable.
 */
#include "comm64.h"

#include <algorithm>
#include <array>

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

namespace {

// Indexed by TBaudRate, so the order must match the enumerators: cbr9600 is 5, and BaudValues[5]
// is 9600.
constexpr std::array<qint32, 13> BaudValues = {110,   300,   1200,   2400,   4800,   9600,  19200,
                                               38400, 57600, 115200, 230400, 460800, 921600};

// paNone and any value outside the enumeration both give NoParity.
QSerialPort::Parity QtParity(TComm64::TParity parity) {
    switch (parity) {
    case TComm64::paOdd:
        return QSerialPort::OddParity;
    case TComm64::paEven:
        return QSerialPort::EvenParity;
    case TComm64::paMark:
        return QSerialPort::MarkParity;
    case TComm64::paSpace:
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

// sb1_0 and any unknown value give one stop bit.
QSerialPort::StopBits QtStopBits(TComm64::TStopbits bits) {
    switch (bits) {
    case TComm64::sb1_5:
        return QSerialPort::OneAndHalfStop;
    case TComm64::sb2_0:
        return QSerialPort::TwoStop;
    default:
        return QSerialPort::OneStop;
    }
}

// Qt knows 5..8 data bits; 4 has no equivalent and takes the nearest.
QSerialPort::DataBits QtDataBits(TComm64::TDatabits bits) {
    switch (bits) {
    case TComm64::da4:
    case TComm64::da5:
        return QSerialPort::Data5;
    case TComm64::da6:
        return QSerialPort::Data6;
    case TComm64::da7:
        return QSerialPort::Data7;
    default:
        return QSerialPort::Data8;
    }
}

} // namespace

TComm64::TComm64(QObject* parent)
    : QObject(parent) {
    // bytesAvailable counts every unread byte in Qt's buffer, not just those that just arrived.
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        if (FMonitorEvents & evRxChar)
            emit OnRxCharSignal(int(port_.bytesAvailable()));
    });
    connect(&port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { OnPortError(error); });
}

// Close does nothing when the port is already closed, so destroying a closed port is harmless.
TComm64::~TComm64() {
    Close();
}

qint32 TComm64::BaudValue(TBaudRate rate) {
    // A value past the table falls back to 2400 baud; for example, 13 gives BaudValues[cbr2400],
    // which is 2400.
    return rate < BaudValues.size() ? BaudValues[rate] : BaudValues[cbr2400];
}

QString TComm64::PortNameOf(const QString& device) {
    // Only a leading "/dev/" is cut off, so "/dev/ttyUSB0" becomes "ttyUSB0" and "COM2" stays as
    // it is.
    const QString prefix = QStringLiteral("/dev/");
    return device.startsWith(prefix) ? device.mid(prefix.size()) : device;
}

// While the port is closed the value only waits in the field, and Open's ApplyLine sends it later.
void TComm64::setBaudRate(TBaudRate rate) {
    FBaudRate = rate;
    if (Enabled())
        port_.setBaudRate(BaudValue(rate));
}

void TComm64::setParity(TParity parity) {
    FParity = parity;
    if (Enabled())
        port_.setParity(QtParity(parity));
}

void TComm64::setStopbits(TStopbits stopbits) {
    FStopbits = stopbits;
    if (Enabled())
        port_.setStopBits(QtStopBits(stopbits));
}

void TComm64::setDatabits(TDatabits databits) {
    FDatabits = databits;
    if (Enabled())
        port_.setDataBits(QtDataBits(databits));
}

bool TComm64::ApplyLine() {
    // Every setting is tried, so a failure leaves the others applied.
    bool applied = port_.setBaudRate(BaudValue(FBaudRate));
    // The call comes before "&& applied" so that short-circuiting never skips it after an earlier
    // failure.
    applied = port_.setParity(QtParity(FParity)) && applied;
    applied = port_.setStopBits(QtStopBits(FStopbits)) && applied;
    applied = port_.setDataBits(QtDataBits(FDatabits)) && applied;
    return applied;
}

bool TComm64::Open() {
    // Reopening first closes any port already open, so a change of device name takes effect here.
    Close();
    port_.setPortName(FDeviceName);
    openError_.clear();
    if (!port_.open(QIODevice::ReadWrite)) {
        // The text is read before clearError, which would reset it.
        openError_ = port_.errorString();
        port_.clearError();
        return false;
    }
    port_.setReadBufferSize(0); // the driver queue size is the system's; Qt keeps all bytes
    // A line that does not run at the asked settings is no open line; only the modem
    // lines may fail (a pseudo-terminal has none).
    if (!ApplyLine()) {
        openError_ = port_.errorString();
        // Closing makes Enabled false again, so a half-set line is not used for reads or writes.
        port_.close();
        port_.clearError();
        return false;
    }
    return true;
}

void TComm64::Close() {
    if (port_.isOpen())
        port_.close();
}

void TComm64::OnPortError(QSerialPort::SerialPortError error) {
    // Errors raised while the port is closed, such as by a failed open, are left to Open, which
    // reports them itself.
    if (!port_.isOpen())
        return;
    // A pseudo-terminal whose other end closed reports EIO for ever; a vanished USB
    // adapter does the same.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) {
        // Any other kind of error leaves the port open.
        port_.close();
        port_.clearError();
        emit HangUp();
    }
}

int TComm64::_Write_(const QByteArray& buffer) {
    if (!Enabled())
        return -1;
    const qint64 written = port_.write(buffer);
    // Out now rather than at the loop's next turn, and the write ended at once: otherwise the
    // port's write notifier wakes the loop once more only to learn the bytes are out.
    while (port_.bytesToWrite() > 0 && port_.flush()) {
    }
    port_.flush();
    // The byte count is cut down from qint64 to the int this interface returns.
    return written < 0 ? -1 : int(written);
}

int TComm64::_Read_(char* buffer, int count) {
    if (!Enabled())
        return -1;
    // The read does not block; it takes at most count bytes of what is already buffered, possibly
    // none.
    const qint64 got = port_.read(buffer, count);
    return got < 0 ? -1 : int(got);
}

QByteArray TComm64::_Read_(int count) {
    // A count of zero or less gives an empty array without touching the port.
    if (!Enabled() || count <= 0)
        return {};
    return port_.read(count);
}

void TComm64::AwaitBytes(int count) {
#ifdef Q_OS_UNIX
    // A terminal in raw mode reports itself readable only once VMIN bytes are queued (with
    // VTIME 0); the reads stay non-blocking and take whatever is there.
    if (!Enabled())
        return;
    termios tio{};
    const int fd = int(port_.handle());
    if (tcgetattr(fd, &tio) != 0)
        return;
    // VMIN is a single byte, so a count of 300 becomes 255, and a count of 1 becomes 0.
    const cc_t wanted = count > 1 ? cc_t(std::min(count, 255)) : 0; // 0: Qt's own setting
    // When VMIN already holds the wanted value, the attributes are not written again.
    if (tio.c_cc[VMIN] == wanted)
        return;
    tio.c_cc[VMIN] = wanted;
    tcsetattr(fd, TCSANOW, &tio);
#else
    Q_UNUSED(count);
#endif
}

int TComm64::InQueCount() const {
    // A closed port reports an empty queue rather than -1.
    return Enabled() ? int(port_.bytesAvailable()) : 0;
}
int TComm64::OutQueCount() const {
    return Enabled() ? int(port_.bytesToWrite()) : 0;
}

void TComm64::PurgeIn() {
    if (Enabled())
        port_.clear(QSerialPort::Input);
}

void TComm64::PurgeOut() {
    if (Enabled())
        port_.clear(QSerialPort::Output);
}

bool TComm64::DTR(bool state) {
    // Because of short-circuiting, a closed port returns false without touching the line, but
    // clearError still runs.
    const bool ok = Enabled() && port_.setDataTerminalReady(state);
    port_.clearError(); // a pseudo-terminal has no modem lines; the link carries on
    return ok;
}

bool TComm64::RTS(bool state) {
    const bool ok = Enabled() && port_.setRequestToSend(state);
    port_.clearError();
    return ok;
}

bool TComm64::BREAK_(bool state) {
    const bool ok = Enabled() && port_.setBreakEnabled(state);
    port_.clearError();
    return ok;
}

bool TComm64::GetCTS() {
    if (!Enabled())
        return false;
    // Reading the pin signals can fail on a line without modem signals, so the error is cleared
    // again just as the setters do.
    const bool on = port_.pinoutSignals().testFlag(QSerialPort::ClearToSendSignal);
    port_.clearError();
    return on;
}

QString TComm64::StrErrFlag(int nrErr) {
    // The number must be exactly one flag; a combination such as 3 falls to "Unknown error".
    switch (nrErr) {
    case 1:
        return QStringLiteral("An input buffer overflow has occurred.");
    case 2:
        return QStringLiteral("A character-buffer overrun has occurred. The next character is "
                              "lost.");
    case 4:
        return QStringLiteral("The hardware detected a parity error.");
    case 8:
        return QStringLiteral("The hardware detected a framing error.");
    case 16:
        return QStringLiteral("The hardware detected a break condition.");
    case 256:
        return QStringLiteral("The application tried to transmit a character, but the output "
                              "buffer was full.");
    case 512:
        return QStringLiteral("Windows 95 only: A time-out occurred on a parallel device.");
    case 1024:
        return QStringLiteral("An I/O error occurred during communications with the device.");
    case 2048:
        return QStringLiteral("Windows 95 only: A parallel device is not selected.");
    case 4096:
        return QStringLiteral("Windows 95 only: A parallel device signaled that it is out of "
                              "paper.");
    case 32768:
        return QStringLiteral("The requested mode is not supported, or the hFile parameter is "
                              "invalid. If this value is specified, it is the only valid error.");
    default:
        return QStringLiteral("Unknown error");
    }
}

QString TComm64::StrStatus(uint32_t st) {
    // Unlike StrErrFlag, each set bit adds its own text, in table order and with no separator. For
    // example, 0x0009 gives "CTS signalled.Receive character signalled."
    static const std::array<std::pair<uint32_t, const char*>, 9> texts = {{
        {evBreak, "Break signalled."},
        {evCTS, "CTS signalled."},
        {evDSR, "DSR signalled."},
        {evError, "Error signalled."},
        {evRing, "Ring signalled."},
        {evRlsd, "RLSD signalled."},
        {evRxChar, "Receive character signalled."},
        {evRxFlag, "Receive flag signalled."},
        {evTxEmpty, "TX empty signalled."},
    }};
    QString out;
    for (const auto& [mask, text] : texts)
        if (st & mask)
            out += QLatin1String(text);
    return out;
}
