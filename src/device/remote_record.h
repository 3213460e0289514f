#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

// One learned remote: the controller's 30-byte record with a backup copy for change
// tracking. Short data never throws: it reads as zero/empty and ignores writes.
class TpilotClass {
public:
    static constexpr int RecordSize = 30;
    static constexpr int SerialOffset = 2; // 32-bit little-endian
    static constexpr int NameOffset = 14;
    static constexpr int NameSize = 16;
    // Supplies the number of outputs of the connected controller type (1, 2 or 4).
    using TypeSupplier = std::function<uint8_t()>;

    explicit TpilotClass(const QByteArray& bts = QByteArray(), TypeSupplier ZV_typ = {});

    uint16_t idx() const;
    void SetIndex(uint16_t idx);
    uint32_t sn() const;
    void setSn(uint32_t value);
    QString nazwa() const;
    void setNazwa(const QString& name);

    QByteArray GetData() const { return dt; }
    QString StrData() const;
    QString SnStr() const;
    uint8_t MxOuts() const;
    QString GetKeyStr(int k) const;
    void SetKeyStr(int key, const QString& ss);
    uint8_t KeyMask(int k) const;

    bool Edited() const { return dt != dt_bck; }
    bool SnEdited() const;
    bool NameEdited() const;
    bool KeyEdited(int key) const;
    void CopyDt2bck() { dt_bck = dt; }

    const TypeSupplier& TypeSource() const { return fZVtyp; }
    void SetTypeSource(TypeSupplier supplier) { fZVtyp = std::move(supplier); }

private:
    bool Valid() const { return dt.size() >= RecordSize; }
    bool RangeDiffers(int offset, int length) const;

    QByteArray dt;
    QByteArray dt_bck;
    TypeSupplier fZVtyp;
};
