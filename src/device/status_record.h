#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The controller's 29-byte status reply with the time it arrived. A status older than
// five whole seconds (or loaded from a file) counts as lost.
class TStatClass {
public:
    static constexpr int RecordSize = 29;
    static constexpr int StaleSeconds = 5;
    // The newest firmware version and date text the program accepts (files and link).
    static constexpr const char* NewestFirmware = "1.00 2099-01-31";

    void SetData(const QByteArray& bts, bool fresh);
    QByteArray GetData() const { return sdt; }
    bool ValidData() const { return sdt.size() > RecordSize - 1; }
    bool TimeOuted() const;

    uint8_t Typ() const;
    QString Typstr() const;
    QString Ver() const;
    QString verdate() const;
    QString ZVsn() const;
    // The identification as the window shows it: up to its first NUL (a project saved before
    // any controller was seen holds only NULs there).
    QString ShownZVsn() const;
    // A controller named itself here: some identification byte is set (a project saved before
    // any controller was seen holds only zeros there).
    bool Identified() const;
    // verdate compared code unit by code unit is not greater than NewestFirmware (a
    // text that begins the other counts as the smaller one).
    bool FirmwareSupported() const;
    uint8_t Tryb(int onr) const;
    QString Trybstr(int onr) const;
    bool We_AL_on() const { return StateBit(0); }
    bool We_AR_on() const { return StateBit(1); }
    bool Wy_LV_on() const { return StateBit(2); }
    bool Wy_Cx_NC(int x) const;
    bool Rx_on() const { return StateBit(7); }
    bool Rx_cng();
    int16_t LastIDX() const;
    void ClrLastIDX();
    uint8_t LastKey() const;

private:
    bool StateBit(int bit) const;
    uint8_t Byte(int offset) const { return uint8_t(sdt[offset]); }

    QByteArray sdt;
    long long fttm = 0; // clock milliseconds of a live reply; 0 for none or loaded
    bool frx = false;
};
