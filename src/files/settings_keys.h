#pragma once

// Names in the settings store and the fixed values around them, in one place.
namespace SettingsKeys {

constexpr const char* Organisation = "Voren";
// Folder under the data location that holds each installation's project files.
constexpr const char* DataFolderName = "DEzozi";

// Value names under the installation key; the same on every platform.
constexpr const char* Com = "com";
constexpr const char* DataFilePath = "DataFilePath";
constexpr const char* PasswordDigest = "dxrf";
constexpr const char* StoredFileKey = "dfrf";
constexpr const char* LangResFile = "LangResFile";
constexpr const char* ResCnt = "ResCNT";
constexpr const char* DefaultUpss = "DefaultUpss";

// The access password in force while none is set, unless DefaultUpss says otherwise.
constexpr const char* FactoryUpss = "9163";

} // namespace SettingsKeys
