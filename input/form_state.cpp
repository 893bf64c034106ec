/*
 * Gives the values the main window's controls start with and names the scheme pictures.
 * StartupFormState fills the numeric edits with texts as typed and picks the catalogue's first set
 * and mark when it has a set. It also sets the three verdict colours. SchemeResourceName joins a
 * span count and an inclination letter.
 */
#include "input/form_state.h"

namespace balka {

FormState StartupFormState(const SectionCatalog& catalog) {
    FormState form;
    form.LESpanA = "5";
    form.LESpanB = "4";
    form.LESpanC = "1";
    form.LEAngle = "30";
    form.LEStep = "1";
    form.LEConstLoadValue = "100";
    form.LEConstLoadYf = "1";
    form.LETempLoadValue = "150";
    form.LETempLoadYf = "1";
    form.LETempLoadKd = "1";
    form.LEFixingLength = "2";
    form.SpanCount = 1;
    form.CBNaklon = false;
    form.CBContinuousFixing = true;
    form.CBPointFixing = false;
    form.CBKlasExpIndex = 0;
    form.CBPredProgibIndex = 2;
    form.FTemporaryLoad = TemporaryLoadChoice{};
    // With no sets in the catalogue, the set and mark texts stay empty.
    if (!catalog.Sets.empty()) {
        form.CBBeamSet = catalog.Sets.front().Name();
        form.CBBeamMarka = catalog.Sets.front().Sections.front().MarkName;
    }
    // In the order Pass, Fail, NotChecked: green, red and yellow.
    form.Colours = VerdictColours{"#00FF00", "#FF0000", "#FFFF00"};
    return form;
}

std::string SchemeResourceName(int spanCount, bool inclined) {
    // For example, 2 spans inclined give "2N", and 1 span horizontal gives "1P".
    return std::to_string(spanCount) + (inclined ? "N" : "P");
}

}  // namespace balka
