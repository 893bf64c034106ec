#pragma once
// The program's six windows, made in start-up order (the main window, then the dialogs and the about
// box, which write into the main window's controls) and living for the whole run.

#include <memory>

#include "window/Uabout.h"
#include "window/Uklasexp.h"
#include "window/Umain.h"
#include "window/Upredprogib.h"
#include "window/Uselectconstantloadyf.h"
#include "window/Utemporaryload.h"

namespace balka {

class TForms {
public:
    explicit TForms(TMainServices services);
    ~TForms();

    // Members are destroyed in reverse: the dialogs go before the main window they point into.
    std::unique_ptr<TFMain> FMain;
    std::unique_ptr<TFSelectConstantLoadYf> FSelectConstantLoadYf;
    std::unique_ptr<TFTemporaryLoad> FTemporaryLoad;
    std::unique_ptr<TFKlasExp> FKlasExp;
    std::unique_ptr<TFPredProgib> FPredProgib;
    std::unique_ptr<TFAbout> FAbout;
};

}  // namespace balka
