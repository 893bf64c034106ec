/*
 * Owns the main window and its dialogs. The constructor makes the main window first, then either
 * makes the dialogs at once or hands the main window a callback that makes them on demand.
 */
#include "window/forms.h"

#include <QComboBox>
#include <QLineEdit>

#include "window/labeled_edit.h"

namespace balka {

TForms::TForms(TMainServices services, DialogTime dialogs)
    : FMain(std::make_unique<TFMain>(std::move(services))) {
    if (dialogs == DialogTime::Now) {
        MakeDialogs();
    } else {
        FMain->SetDialogMaker([this] { MakeDialogs(); });
    }
}

void TForms::MakeDialogs() {
    // FAbout is made last, so its presence marks an earlier finished call and any later call does
    // nothing.
    if (FAbout) {
        return;
    }
    const TMainControls& c = FMain->Controls();
    const char separator = FMain->DecimalSeparator();
    FSelectConstantLoadYf =
        std::make_unique<TFSelectConstantLoadYf>(FMain.get(), c.LEConstLoadYf->Edit(), separator);
    FTemporaryLoad = std::make_unique<TFTemporaryLoad>(
        FMain.get(),
        TemporaryLoadEdits{c.LETempLoadValue->Edit(), c.LETempLoadYf->Edit(), c.LETempLoadKd->Edit()},
        separator);
    FKlasExp = std::make_unique<TFKlasExp>(FMain.get(), *c.CBKlasExp);
    FPredProgib = std::make_unique<TFPredProgib>(FMain.get(), *c.CBPredProgib);
    FAbout = std::make_unique<TFAbout>(FMain.get());
    FMain->AttachDialogs(
        {FSelectConstantLoadYf.get(), FTemporaryLoad.get(), FKlasExp.get(), FPredProgib.get(), FAbout.get()});
}

TForms::~TForms() {
    if (FMain) {
        // Runs before any member is destroyed: the main window, destroyed last, is left with an
        // empty maker and an empty dialog list, since the dialogs go before it.
        FMain->SetDialogMaker({});
        FMain->AttachDialogs({});
    }
}

}  // namespace balka
