#pragma once
// The program's six windows, made in start-up order (the main window, then the dialogs and the about
// box, which write into the main window's controls) and living for the whole run. The program makes the
// dialogs once the main window is on screen: they take half the start-up and are shown only on a click.

#include <memory>

#include "window/about_dialog.h"
#include "window/deflection_limit_dialog.h"
#include "window/live_load_dialog.h"
#include "window/main_window.h"
#include "window/permanent_load_factor_dialog.h"
#include "window/service_class_dialog.h"

namespace balka {

class TForms {
public:
    enum class DialogTime {
        Now,    // with the main window
        Later,  // by MakeDialogs, or when the main window first needs one
    };

    explicit TForms(TMainServices services, DialogTime dialogs = DialogTime::Now);
    ~TForms();
    // The main window calls back into this object to make the dialogs: it stays where it was made.
    TForms(const TForms&) = delete;
    TForms& operator=(const TForms&) = delete;

    // Makes the dialogs and gives them to the main window; nothing when they are made already.
    void MakeDialogs();

    // Members are destroyed in reverse: the dialogs go before the main window they point into.
    std::unique_ptr<TFMain> FMain;
    std::unique_ptr<TFSelectConstantLoadYf> FSelectConstantLoadYf;
    std::unique_ptr<TFTemporaryLoad> FTemporaryLoad;
    std::unique_ptr<TFKlasExp> FKlasExp;
    std::unique_ptr<TFPredProgib> FPredProgib;
    std::unique_ptr<TFAbout> FAbout;
};

}  // namespace balka
