#include "translation_check.h"

#include <QSet>
#include <QtEndian>

#include <vector>

namespace TranslationCheck {

namespace {

const uchar Magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                         0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// Section tags of the compiled format.
enum Section : uchar {
    Contexts = 0x2f,
    Hashes = 0x42,
    Messages = 0x69,
    NumerusRules = 0x88,
    Dependencies = 0x96,
    Language = 0xa7,
};

// Record tags inside the message section.
enum Record : uchar {
    End = 1,
    Translation = 3,
    Obsolete1 = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8,
};

struct Bytes {
    const uchar* data = nullptr;
    qint64 size = 0;
};

quint32 Read32(const uchar* p) {
    return qFromBigEndian<quint32>(p);
}

// Walks every message record front to back; the start of each message goes to `starts`.
bool MessagesSound(Bytes messages, QSet<quint32>& starts) {
    qint64 at = 0;
    bool atMessageStart = true;
    while (at < messages.size) {
        if (atMessageStart)
            starts.insert(quint32(at));
        atMessageStart = false;
        const uchar tag = messages.data[at++];
        switch (tag) {
        case End:
            atMessageStart = true;
            break;
        case Obsolete1:
            if (messages.size - at < 4)
                return false;
            at += 4;
            break;
        case Translation:
        case SourceText:
        case Context:
        case Comment: {
            if (messages.size - at < 4)
                return false;
            const quint32 length = Read32(messages.data + at);
            at += 4;
            // A missing translation is stored with the length all ones and no bytes.
            if (tag == Translation && length == 0xFFFFFFFFu)
                break;
            if (tag == Translation && (length & 1))
                return false;
            if (qint64(length) > messages.size - at)
                return false;
            at += length;
            break;
        }
        default:
            return false;
        }
    }
    return atMessageStart; // the last message is closed
}

bool HashesSound(Bytes hashes, const QSet<quint32>& starts) {
    if (hashes.size % 8 != 0)
        return false;
    for (qint64 at = 0; at < hashes.size; at += 8)
        if (!starts.contains(Read32(hashes.data + at + 4)))
            return false;
    return true;
}

// A compiled file sizes its context table above the number of contexts, so a slot holds a
// few names; the translator walks a slot's whole chain at every lookup of a text.
constexpr int MaxChainNames = 255;

// A hash table of 16-bit offsets into a pool of length-prefixed names ending in a zero.
// Each slot has a chain of its own in a compiled file; a name reached twice is refused, so
// the walk reads each byte once however the slots point.
bool ContextsSound(Bytes contexts) {
    if (contexts.size < 2)
        return false;
    const quint32 tableSize = qFromBigEndian<quint16>(contexts.data);
    const qint64 poolStart = 2 + 2 * qint64(tableSize);
    if (tableSize == 0 || poolStart > contexts.size)
        return false;
    std::vector<bool> reached(std::size_t(contexts.size));
    for (quint32 i = 0; i < tableSize; ++i) {
        const quint16 offset = qFromBigEndian<quint16>(contexts.data + 2 + 2 * i);
        if (offset == 0)
            continue;
        qint64 at = poolStart + 2 * qint64(offset);
        for (int names = 0;; ++names) {
            if (at >= contexts.size || reached[std::size_t(at)] || names > MaxChainNames)
                return false;
            reached[std::size_t(at)] = true;
            const uchar length = contexts.data[at];
            if (length == 0)
                break;
            at += 1 + length;
        }
    }
    return true;
}

} // namespace

QByteArray FileMagic() {
    return QByteArray(reinterpret_cast<const char*>(Magic), sizeof Magic);
}

bool Sound(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint64 size = data.size();
    if (size > MaxFileBytes || size < qint64(sizeof Magic) ||
        memcmp(bytes, Magic, sizeof Magic) != 0)
        return false;
    Bytes hashes, messages, contexts;
    bool hasContexts = false;
    qint64 at = sizeof Magic;
    while (at < size) {
        if (size - at < 5)
            return false;
        const uchar tag = bytes[at];
        const quint32 length = Read32(bytes + at + 1);
        at += 5;
        if (length == 0 || qint64(length) > size - at)
            return false;
        const Bytes section{bytes + at, qint64(length)};
        switch (tag) {
        case Hashes:
            hashes = section;
            break;
        case Messages:
            messages = section;
            break;
        case Contexts:
            contexts = section;
            hasContexts = true;
            break;
        case NumerusRules: // absent for a language of one form; Qt checks them when it loads
        case Language:
            break;
        case Dependencies: // would make the translator load other files by name
        default:
            return false;
        }
        at += length;
    }
    // Every translation the build makes has its message tables.
    if (hashes.size == 0 || messages.size == 0)
        return false;
    QSet<quint32> starts;
    return MessagesSound(messages, starts) && HashesSound(hashes, starts) &&
           (!hasContexts || ContextsSound(contexts));
}

} // namespace TranslationCheck
