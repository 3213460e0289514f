#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Checks a write against what the controller gives back afterwards, and composes the rest of
// a list write that ended early. The window and zvctl share these rules.
namespace WriteCheck {

// What a list write request (LinkRules::ComposeListWrite) sends: the slot bit list and the
// records in write order, each holding its position in its first two bytes.
struct SentList {
    QByteArray bits;
    QList<QByteArray> records;
};
SentList Sent(const QByteArray& request);

struct ListMismatch {
    bool bitsDiffer = false;
    QList<int> positions; // ascending: a record read back otherwise, or a slot's bit
    bool None() const { return !bitsDiffer && positions.isEmpty(); }
};

// readRecords[i] is what the controller gave back for sent.records[i]; one missing differs.
// A slot the write cleared reads as empty when its bit is clear.
ListMismatch Compare(const SentList& sent, const QByteArray& readBits,
                     const QList<QByteArray>& readRecords);
// The same for a list write request and the result slot of its read-back (_m_pltChk).
ListMismatch CheckList(const QByteArray& request, QByteArray readBack);
// Ascending positions for people, runs joined: "3, 7, 10-15", each shifted by `first` (1 for
// the window, which counts positions as its grid does; zvctl keeps 0-based positions).
QString PositionsText(const QList<int>& positions, int first = 0);

// How many records at the front of the request the controller holds as sent, from the
// result slot of _m_pltLead (the request's records read back in write order).
int SameLead(const QByteArray& request, QByteArray readBack);

// The write that finishes `request` once its first `acknowledged` records are on the
// controller: the same bit list and the records after them; the worker clears the slots
// the bit list leaves out as in any list write.
QByteArray RestOfWrite(const QByteArray& request, int acknowledged);

// The data bytes (offsets from 1) of a configuration write request that the configuration
// read back after it holds otherwise; empty when it was stored as sent.
QList<int> ConfigDifferences(const QByteArray& writeRequest, const QByteArray& readAnswer);

} // namespace WriteCheck
