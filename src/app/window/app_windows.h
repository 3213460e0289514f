#pragma once

#include "app/dialogs/access_keys.h"
#include "app/startup/startup_options.h"

#include <QString>
#include <functional>
#include <memory>

class TForm1;
class TFormLogi;
class TFormKONF;
class TFormShadow;
class TPSSForm;
class TFormLANG;
class TForm_NewCz;
class TFormSplash;

// Every window of the program, created once at start in a fixed order and kept to the end.
struct AppWindows {
    AccessKeys keys;
    TForm1* Form1 = nullptr;
    TFormLogi* FormLogi = nullptr;
    TFormKONF* FormKONF = nullptr;
    TFormShadow* FormShadow = nullptr;
    TPSSForm* PSSForm = nullptr;
    TFormLANG* FormLANG = nullptr;
    TForm_NewCz* Form_NewCz = nullptr;
    TFormSplash* FormAbout = nullptr;

    ~AppWindows();
};

// Called with each window's class name before it is created; a test can throw from it to
// take the failed-start path.
using BeforeWindow = std::function<void(const QString& windowClass)>;

// Creates the windows in their order: TForm1, TFormLogi, TFormKONF, TFormShadow, TPSSForm,
// TFormLANG, TForm_NewCz and the About splash. Throws what a window's creation throws.
std::unique_ptr<AppWindows> CreateAppWindows(const StartupOptions& options,
                                             const BeforeWindow& before = {});
