/*
 * Builds placeholder remote names from the translated word and a number text, and fills test-list
 * remote records.
 */
#include "default_remote_name.h"

#include "ansi_text.h"
#include "lang/text_case.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "remote_record.h"

namespace {

// A stub shorter than this says nothing; the number alone says more.
constexpr int MinWordLetters = 3;

bool Storable(const QString& text) {
    return AnsiToText(TextToAnsi(text)) == text;
}

} // namespace

QString DefaultRemoteName(const QString& number) {
    QString word = FirstLetterUp(ResourceText(Text::Remote));
    if (!Storable(word))
        word = Teksty::BuiltinText(Text::Remote);
    const QString tail = QLatin1Char(' ') + number;
    const int room = TpilotClass::NameSize - int(TextToAnsi(tail).size());
    // The word is chopped one character at a time until its code-page bytes fit; it is trimmed
    // afterwards so no space is left before the tail.
    while (!word.isEmpty() && TextToAnsi(word).size() > room)
        word.chop(1);
    word = word.trimmed();
    return word.size() < MinWordLetters ? number : word + tail;
}

TpilotClass DefaultListRemote(int position) {
    TpilotClass remote;
    remote.SetIndex(uint16_t(position));
    remote.setSn(uint32_t(position + 10001));
    // "%4d " right-aligns the number from 1 in four places; for example, position 0 gives "   1 ".
    remote.setNazwa(DefaultRemoteName(QString::asprintf("%4d ", position + 1)));
    return remote;
}
