#pragma once

// The numbered texts that say how the link and the window's commands ended.
namespace StatusText {

constexpr int Connecting = 65041; // %s: the port
constexpr int NoAnswer = 65042;   // %s: the port
constexpr int ReadWaits = 65043;
constexpr int WriteWaits = 65044;
constexpr int RequestDropped = 65045;
constexpr int ConfigRead = 65046;
constexpr int RemotesRead = 65047; // count text
constexpr int ConfigWritten = 65048;
constexpr int RemotesWritten = 65049; // count text
constexpr int FileSaved = 65050;      // %s: the file name
constexpr int FileNotSaved = 65051;   // %s: the file name
constexpr int ReadCut = 65052;        // %s: the read button's name
constexpr int WriteCut = 65053;       // %s: the write button's name
constexpr int CheckCut = 65035;       // %s: the read button's name
constexpr int ImportRefused = 65054;
constexpr int ActivityHint = 65055;
constexpr int UnsavedBecause = 65056; // %s: the causes
constexpr int CauseConfigRead = 65057;
constexpr int CauseListRead = 65058;
constexpr int CauseWritten = 65059;
constexpr int CauseEdited = 65060;

} // namespace StatusText
