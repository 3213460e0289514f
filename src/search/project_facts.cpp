#include "project_facts.h"

#include "device/ansi_text.h"
#include "device/config_record.h"
#include "files/cipher.h"
#include "files/project_file.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "name_folding.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <openssl/crypto.h>

#include <utility>

namespace {

constexpr int LengthSize = 4;

// Splits records off the bytes from at, as views into them, until count are taken or the
// next is not whole.
void SplitRecords(const QByteArray& bytes, qint64& at, int count, DtList& list) {
    for (int i = 0; i < count; ++i) {
        if (bytes.size() - at < LengthSize)
            return;
        const qint32 length = qFromLittleEndian<qint32>(bytes.constData() + at);
        if (length < 0 || length > bytes.size() - at - LengthSize)
            return;
        list.append(QByteArray::fromRawData(bytes.constData() + at + LengthSize, length));
        at += LengthSize + length;
    }
}

// Decrypted bytes go back to the heap wiped. Where a hit shares them, the wipe falls on a
// copy: what a hit holds is shown and is the hit's to keep.
void Wipe(QByteArray& bytes) {
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), std::size_t(bytes.size()));
    bytes.clear();
}

void Wipe(QString& text) {
    if (!text.isEmpty())
        OPENSSL_cleanse(text.data(), std::size_t(text.size()) * sizeof(QChar));
    text.clear();
}

void Wipe(DtList& list) {
    for (QByteArray& record : list)
        Wipe(record);
    list.clear();
}

// Decrypted copies of the records, up to the first one too long for the cipher, as
// LoadDtList reads them.
DtList Decrypted(const DtList& stored, DtCipher& cipher) {
    DtList out;
    for (const QByteArray& record : stored) {
        QByteArray copy(record.constData(), record.size());
        if (!cipher.Decrypt(copy))
            break;
        out.append(copy);
    }
    return out;
}

// The whole remote records after the head as LoadProject takes them: only those the count
// names are split off, up to the first the cipher cannot decrypt.
DtList WholeRemotes(const QByteArray& bytes, qint64 at, const DtList& head,
                    const DtCipher& cipher) {
    const int count = RemoteCountOf(head);
    DtList list = head;
    DtList remotes;
    if (head.size() == ProjectRecord::FirstRemote)
        SplitRecords(bytes, at,
                     count < 0 ? PltList::MaxRemotes : std::min(count, PltList::MaxRemotes),
                     remotes);
    for (const QByteArray& record : remotes) {
        if (!cipher.Takes(record.size()))
            break;
        list.append(record);
    }
    return list.mid(ProjectRecord::FirstRemote, WholeRemoteRecords(list, count));
}

// Decrypts the records into the facts, with their names folded.
void TakeRemotes(const DtList& remotes, DtCipher& cipher, ProjectFacts& facts) {
    facts.remotes.resize(remotes.size() * TpilotClass::RecordSize);
    facts.names.reserve(remotes.size() * FoldedNames::Stride);
    for (qsizetype i = 0; i < remotes.size(); ++i) {
        const QByteArray& record = remotes[i];
        char* into = facts.remotes.data() + i * TpilotClass::RecordSize;
        if (record.size() == TpilotClass::RecordSize) {
            std::copy(record.constBegin(), record.constEnd(), into);
            cipher.Decrypt(into, TpilotClass::RecordSize);
        } else {
            // A longer record's tail depends on all of it.
            QByteArray longer(record.constData(), record.size());
            cipher.Decrypt(longer.data(), int(longer.size()));
            std::copy(longer.constBegin(), longer.constBegin() + TpilotClass::RecordSize, into);
            Wipe(longer);
        }
        FoldedNames::Append(into + TpilotClass::NameOffset, TpilotClass::NameSize, facts.names);
    }
}

// The configuration's name as the window shows it, decoded where it lies: no copy of the
// record is left behind.
QString SiteName(const QByteArray& config) {
    if (config.size() != TCfgClass::RecordSize)
        return QString();
    const char* field = config.constData() + TCfgClass::NameOffset;
    QString name =
        AnsiToText(QByteArray::fromRawData(field, int(qstrnlen(field, TCfgClass::NameSize))));
    QString trimmed = name.trimmed();
    if (trimmed.constData() != name.constData()) // trimming made a copy
        Wipe(name);
    return trimmed;
}

} // namespace

ProjectFacts::~ProjectFacts() {
    Wipe(remotes);
    Wipe(names);
    Wipe(controllerName);
    QByteArray statusRecord = status.GetData();
    status = TStatClass();
    Wipe(statusRecord);
}

QString StateText(ProjectFacts::State state) {
    switch (state) {
    case ProjectFacts::State::Opened:
        break;
    case ProjectFacts::State::OtherKey:
        return ResourceText(Text::OtherKeyOrNotProject);
    case ProjectFacts::State::Damaged:
        return ResourceText(Text::FileDamaged);
    case ProjectFacts::State::NoAccess:
        return ResourceText(Text::FileNoAccess);
    }
    return QString();
}

int ProjectFacts::RemoteCount() const {
    return int(remotes.size() / TpilotClass::RecordSize);
}

const char* ProjectFacts::Remote(int i) const {
    return remotes.constData() + std::size_t(i) * TpilotClass::RecordSize;
}

std::shared_ptr<const ProjectFacts> ReadProjectFacts(const QString& fileName, DtCipher& cipher) {
    auto facts = std::make_shared<ProjectFacts>();
    // Only a regular file: opening a pipe would wait for a writer.
    if (!QFileInfo(fileName).isFile())
        return facts;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        facts->state = ProjectFacts::State::NoAccess;
        return facts;
    }
    const QByteArray bytes = file.read(std::min(file.size(), MaxFactsBytes));
    qint64 at = 0;
    DtList stored;
    SplitRecords(bytes, at, ProjectRecord::FirstRemote, stored);
    if (stored.size() <= ProjectRecord::Status ||
        stored[ProjectRecord::Status].size() != TStatClass::RecordSize)
        return facts; // Damaged: no status record that any key could pass
    DtCipher plain{QString()};
    DtList head = Decrypted(stored, cipher);
    const bool keyed = CheckDtList(head);
    if (!keyed) {
        Wipe(head);
        head = Decrypted(stored, plain);
        if (!CheckDtList(head)) {
            Wipe(head);
            facts->state = ProjectFacts::State::OtherKey;
            return facts;
        }
    }
    facts->state = ProjectFacts::State::Opened;
    facts->controllerName = SiteName(head[ProjectRecord::Config]);
    // The status record passes to the facts, which wipe it.
    facts->status.SetData(std::exchange(head[ProjectRecord::Status], QByteArray()), false);
    DtCipher& remoteCipher = keyed ? cipher : plain;
    TakeRemotes(WholeRemotes(bytes, at, head, remoteCipher), remoteCipher, *facts);
    Wipe(head);
    return facts;
}
