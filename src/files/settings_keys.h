#pragma once

// Names in the settings store and the fixed values around them, in one place.
namespace SettingsKeys {

constexpr const char* Organisation = "Voren";
// The program file's name without extension, which names its settings; tools beside it
// share them.
constexpr const char* ProgramName = "DEzozi";
// Folder under the data location that holds each installation's project files.
constexpr const char* DataFolderName = "DEzozi";

// Value names under the installation key; the same on every platform.
constexpr const char* Com = "com";
// The USB adapter behind the stored port: "vvvv:pppp:serial" (hex ids), empty when unknown.
constexpr const char* ComAdapter = "comAdapter";
constexpr const char* DataFilePath = "DataFilePath";
constexpr const char* PasswordDigest = "dxrf";
constexpr const char* StoredFileKey = "dfrf";
constexpr const char* LangResFile = "LangResFile";
constexpr const char* ResCnt = "ResCNT";
constexpr const char* DefaultUpss = "DefaultUpss";
// "0" turns off the remote list read that fills the backup before a write.
constexpr const char* BackupListRead = "BackupListRead";
// "0" turns off the page that shows the changes before a write.
constexpr const char* ShowChanges = "ShowChanges";
// "0" turns off reading a write back and comparing it.
constexpr const char* VerifyWrites = "VerifyWrites";
// "1": a write leaves every remote at its position instead of renumbering the list (the
// choice offered on the changes page).
constexpr const char* KeepPositions = "KeepPositions";
// The folders the search for a remote reads besides the data folder and those it finds
// itself (the project folder of FilePlaces, the folders of the recent projects): a list of
// full paths the user added.
constexpr const char* SearchFolders = "SearchFolders";
// The folders the search finds itself that the user took off its list.
constexpr const char* SearchFoldersLeftOut = "SearchFoldersLeftOut";

// Key under the installation key: where each kind of file dialog starts (the folder of the
// file last chosen in it) and the projects opened or saved last.
constexpr const char* FilePlacesKey = "FilePlaces";
// Value names under it.
constexpr const char* ProjectFolder = "ProjectFolder";
constexpr const char* CsvFolder = "CsvFolder";
constexpr const char* PdfFolder = "PdfFolder";
constexpr const char* KeyfobFolder = "KeyfobFolder";
constexpr const char* LogFolder = "LogFolder";
// "Recent1" (the newest) to "Recent5": full paths of projects.
constexpr const char* RecentProject = "Recent";

// The access password in force while none is set, unless DefaultUpss says otherwise.
constexpr const char* FactoryUpss = "9163";

} // namespace SettingsKeys
