#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <cstdint>

// The program's serial port `Comm`: one QSerialPort owned by the user-interface thread.
// Received bytes raise OnRxCharSignal on that thread; writes never block it. A hang-up
// (device gone) closes the port instead of letting Qt report errors in a tight loop.
class TComm64 : public QObject {
    Q_OBJECT
public:
    enum TBaudRate : uint8_t {
        cbr110,
        cbr300,
        cbr1200,
        cbr2400,
        cbr4800,
        cbr9600,
        cbr19200,
        cbr38400,
        cbr57600,
        cbr115200,
        cbr230400,
        cbr460800,
        cbr921600
    };
    enum TParity : uint8_t { paNone, paOdd, paEven, paMark, paSpace };
    enum TStopbits : uint8_t { sb1_0, sb1_5, sb2_0 };
    enum TDatabits : uint8_t { da4, da5, da6, da7, da8 };
    // Event masks; of these only received bytes exist with Qt, the others are never raised.
    enum TC32EventState : uint16_t {
        evBreak = 0x0040,
        evCTS = 0x0008,
        evDSR = 0x0010,
        evError = 0x0080,
        evRing = 0x0100,
        evRlsd = 0x0020,
        evRxChar = 0x0001,
        evRxFlag = 0x0002,
        evTxEmpty = 0x0004
    };
    using TC32EventType = uint16_t; // OR of TC32EventState masks
    static constexpr TC32EventType AllEvents = 0x01FF;

    explicit TComm64(QObject* parent = nullptr);
    ~TComm64() override;

    static qint32 BaudValue(TBaudRate rate);
    // Qt's port name for a device: "/dev/pts/3" becomes "pts/3"; other names stay.
    static QString PortNameOf(const QString& device);

    QString DeviceName() const { return FDeviceName; }
    void setDeviceName(const QString& name) { FDeviceName = PortNameOf(name); }
    TBaudRate BaudRate() const { return FBaudRate; }
    void setBaudRate(TBaudRate rate);
    TParity Parity() const { return FParity; }
    void setParity(TParity parity);
    TStopbits Stopbits() const { return FStopbits; }
    void setStopbits(TStopbits stopbits);
    TDatabits Databits() const { return FDatabits; }
    void setDatabits(TDatabits databits);
    TC32EventType MonitorEvents() const { return FMonitorEvents; }
    void setMonitorEvents(TC32EventType events) { FMonitorEvents = events; }
    uint8_t ComIndex() const { return FComIndex; }
    void setComIndex(uint8_t index) { FComIndex = index; }

    bool Open();
    // Why the last Open failed, as the system said it; empty after one that succeeded.
    QString OpenError() const { return openError_; }
    void Close();
    bool Enabled() const { return port_.isOpen(); }

    // Hands the bytes to the port; the count, or -1 when the port is closed or refuses.
    int _Write_(const QByteArray& buffer);
    // What has arrived, at most `count` bytes (-1 when closed).
    int _Read_(char* buffer, int count);
    QByteArray _Read_(int count);
    // Lets the system wake the port's reader only once `count` bytes have arrived (0 or 1:
    // at every byte); a reader that knows how long a frame is then wakes once for it.
    void AwaitBytes(int count);
    int InQueCount() const;
    int OutQueCount() const;
    void PurgeIn();
    void PurgeOut();
    bool DTR(bool state);
    bool RTS(bool state);
    bool BREAK_(bool state);
    bool GetCTS();

    static QString StrErrFlag(int nrErr);
    static QString StrStatus(uint32_t st);

signals:
    void OnRxCharSignal(int Count);
    // Kept for the owner's bindings; Qt reports none of these line events.
    void OnBreakSignal();
    void OnCTSSignal(bool State);
    void OnDSRSignal(bool State);
    void OnErrorSignal(int Errors);
    void OnRingSignal();
    void OnRLSDSignal();
    void OnRxFlagSignal();
    void OnTxEmptySignal();
    // The device went away while open; the port is closed already.
    void HangUp();

private:
    bool ApplyLine();
    void OnPortError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    QString openError_;
    QString FDeviceName = QStringLiteral("COM2");
    TBaudRate FBaudRate = cbr2400;
    TParity FParity = paNone;
    TStopbits FStopbits = sb1_0;
    TDatabits FDatabits = da8;
    TC32EventType FMonitorEvents = AllEvents;
    uint8_t FComIndex = 0;
};
