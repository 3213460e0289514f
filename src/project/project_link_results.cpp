// What the link brought from the controller or sent to it, taken into the project.
#include "project_document.h"

void ProjectDocument::TakeStatus(const QByteArray& answer) {
    ZvStatus.SetData(answer, true);
    if (ZvStatus.Rx_cng())
        Changed(ProjectChange::Marks, ProjectPart::List);
}

void ProjectDocument::TakeMarks(const QByteArray& lvBits) {
    Plt_LV_List = lvBits;
    Changed(ProjectChange::Marks, ProjectPart::List);
}

void ProjectDocument::TakeConfigRead(const QByteArray& answer) {
    const bool differs = ZVcfg.Different(answer);
    ZVcfg.SetData(answer);
    if (ZVcfg.nazwa().trimmed().isEmpty() && !ZvStatus.ZVsn().isEmpty())
        ZVcfg.setNazwa(ZvStatus.Typstr() + QLatin1Char('_') + ZvStatus.ZVsn());
    TakeSourceFrom(ZvStatus, ZVcfg.nazwa());
    Changed(ProjectChange::Read, ProjectPart::Config, differs);
}

void ProjectDocument::TakeListPart(const QByteArray& bits, const QList<QByteArray>& records) {
    if (!bits.isEmpty()) {
        PltBitList = bits;
        PltList.clear();
    }
    for (const QByteArray& record : records)
        PltList.Append(record);
    Changed(ProjectChange::Reading, ProjectPart::List);
}

void ProjectDocument::TakeListRead() {
    // The controller's whole list replaces whatever a damaged file held.
    PltListDamaged = false;
    PltListCounted = -1;
    PltListSync = true;
    TakeSourceFrom(ZvStatus, ZVcfg.nazwa());
    Changed(ProjectChange::Read, ProjectPart::List);
}

void ProjectDocument::TakeArranged(const ::PltList& planned) {
    PltList = planned;
    Changed(ProjectChange::Arranged, ProjectPart::List);
}

void ProjectDocument::TakeConfigWritten(const QByteArray& sent) {
    TakeSourceFrom(ZvStatus, ZVcfg.nazwa());
    // Only what was sent counts as written.
    if (ZVcfg.GetData() != sent)
        return;
    const bool differs = ZVcfg.Changed();
    ZVcfg.SetDt2bck();
    Changed(ProjectChange::Written, ProjectPart::Config, differs);
}

bool ProjectDocument::TakeListWritten(const QHash<int, QByteArray>& expected,
                                      const QList<int>& differing, bool configDiffers) {
    // A record read back otherwise stays edited, so the next write sends it again; so does
    // one the controller does not hold as the project has it.
    bool asPlanned = true;
    for (int i = 0; i < PltList.size(); ++i) {
        TpilotClass& remote = PltList[i];
        const auto record = expected.constFind(remote.idx());
        const bool stored = record != expected.cend()
                                ? remote.GetData().left(TpilotClass::RecordSize) == *record
                                : !remote.Edited();
        asPlanned = asPlanned && stored;
        if (stored && !differing.contains(remote.idx()))
            remote.CopyDt2bck();
    }
    TakeSourceFrom(ZvStatus, ZVcfg.nazwa());
    PltListSync = differing.isEmpty() && !configDiffers && asPlanned;
    Changed(ProjectChange::Written, ProjectPart::List);
    return PltListSync;
}
