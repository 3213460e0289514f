#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The controller's 42-byte configuration (name, communication password, four operating
// times in tenths of a second, programming lock) with a backup copy for change tracking.
class TCfgClass {
public:
    static constexpr int RecordSize = 42;
    static constexpr int NameOffset = 9;
    static constexpr int NameSize = 24;
    static constexpr int PasswordOffset = 33;
    static constexpr int PasswordSize = 8;
    static constexpr int LockOffset = 41;
    static constexpr uint8_t LockedValue = 0xAA;
    static constexpr int MaxSeconds = 3600;

    TCfgClass();

    uint16_t Tmn(int nr) const; // nr 1..4, seconds
    void SetTmn(int nr, uint16_t seconds);
    QString nazwa() const;
    void setNazwa(const QString& name);
    QString haslo() const { return haslo_buf(fdt); }
    void setHaslo(const QString& password);
    bool block() const;
    void setBlock(bool locked);
    bool WasRead() const { return FwasRead; }
    void setWasRead(bool wasRead) { FwasRead = wasRead; }

    void SetData(const QByteArray& bts);
    QByteArray GetData() const { return fdt; }
    void SetDt2bck() { fdt_bck = fdt; }
    bool Changed() const { return fdt != fdt_bck; }
    bool Different(const QByteArray& bts) const { return fdt != bts; }
    bool Tmn_ed(int nr) const;
    bool nazwa_ed() const { return RangeEdited(NameOffset, NameSize); }
    bool haslo_ed() const { return RangeEdited(PasswordOffset, PasswordSize); }
    bool block_ed() const;
    QString haslo_bck() const { return haslo_buf(fdt_bck); }
    bool Valid() const { return fdt.size() > RecordSize - 1; }

    // The password held in any configuration block: at most 8 characters from offset 33,
    // ending before the first byte below 0x14, trimmed of blanks and control characters.
    static QString haslo_buf(const QByteArray& buf);

private:
    bool RangeEdited(int offset, int length) const;
    void WriteField(int offset, int size, const QString& text);

    QByteArray fdt;
    QByteArray fdt_bck;
    bool FwasRead = false;
};
