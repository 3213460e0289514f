#include "lang/translation_check.h"
#include "support/test_files.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const QByteArray Magic = TranslationCheck::FileMagic();

enum Tag : char {
    Contexts = 0x2f,
    Hashes = 0x42,
    Messages = 0x69,
    Dependencies = char(0x96),
    Language = char(0xa7),
};

QByteArray Big16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Big32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Section(Tag tag, const QByteArray& body) {
    return char(tag) + Big32(quint32(body.size())) + body;
}

// A translation "ab" in UTF-16 and the end of the message.
const QByteArray Message = '\x03' + Big32(4) + QByteArray("\0a\0b", 4) + '\x01';

// Two messages, their hash entries pointing at the given offsets, and more sections after.
QByteArray File(const QByteArray& more = {}, quint32 secondStart = quint32(Message.size())) {
    return Magic + Section(Hashes, Big32(1) + Big32(0) + Big32(2) + Big32(secondStart)) +
           Section(Messages, Message + Message) + more;
}

// A context table: each slot the offset of its chain in the pool, chains of one-letter names.
QByteArray ContextTable(const QList<quint16>& offsets, const QList<int>& chainLengths) {
    QByteArray table = Big16(quint16(offsets.size()));
    for (const quint16 offset : offsets)
        table += Big16(offset);
    QByteArray pool(2, '\0'); // offset 0 means an empty slot
    for (const int length : chainLengths)
        pool += QByteArray("\1x").repeated(length) + QByteArray(2, '\0');
    return Section(Contexts, table + pool);
}

// A sound file padded with a language name to the given size.
QByteArray FileOfSize(qint64 size) {
    const qint64 padding = size - File().size() - 5;
    return File(Section(Language, QByteArray(int(padding), 'x')));
}

} // namespace

// Each bound of the check with a file that only it refuses, beside the same file sound.
TEST(TranslationCheck, EachBoundRefusesItsOwnFile) {
    const struct {
        const char* what;
        QByteArray file;
        bool sound;
    } cases[] = {
        {"two messages", File(), true},
        {"a hash entry inside a message", File({}, 1), false},
        {"a section longer than what follows", File('\xa7' + Big32(100) + "pl"), false},
        {"a file that names another to load", File(Section(Dependencies, "qt_pl")), false},
        {"at the size cap", FileOfSize(TranslationCheck::MaxFileBytes), true},
        {"a byte over the size cap", FileOfSize(TranslationCheck::MaxFileBytes + 1), false},
        {"slots with chains of their own", File(ContextTable({1, 0, 3}, {1, 2})), true},
        {"two slots pointing at one chain", File(ContextTable({1, 1}, {2})), false},
        {"a slot pointing into another's chain", File(ContextTable({1, 2}, {3})), false},
        {"a chain of 255 names", File(ContextTable({1}, {255})), true},
        {"a chain of 256 names, walked at every lookup", File(ContextTable({1}, {256})), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslationCheck::Sound(c.file), c.sound) << c.what;
}

// A large context table whose every slot points at one long chain, the sections of a file
// without its magic (the fuzz target starts from the same file): the check reads each byte
// of the table once, so it refuses the file at once instead of walking the chain per slot.
TEST(TranslationCheck, RefusesContextChainsSharedBySlots) {
    const QByteArray sections =
        ReadFile(QStringLiteral(FUZZ_SEEDS_DIR "/one_context_chain_for_every_slot"));
    ASSERT_GT(sections.size(), 200 * 1024) << "the table is large enough to show the walk";
    EXPECT_FALSE(TranslationCheck::Sound(Magic + sections));
}
