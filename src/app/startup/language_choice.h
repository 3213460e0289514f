#pragma once

#include <QString>

// Start-up steps before the first window: move LangResFile from the old place under the
// program key to the installation key, then switch in the chosen language file when it
// exists and loads. Returns the current language file name: the stored choice, or empty
// when a file was there but did not load; that file's path then goes to `refused`, for the
// message that says so once the window is up.
QString ApplyStoredLanguageChoice(QString* refused = nullptr);
