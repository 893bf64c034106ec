#pragma once

#include <string>
#include <vector>

#include "input/coefficients.h"
#include "input/extra_load.h"
#include "input/hole.h"
#include "input/section_catalog.h"

namespace balka {

// The HTML colour texts with which the documents mark verdicts.
struct VerdictColours {
    std::string Pass;
    std::string Fail;
    std::string NotChecked;  // a check not performed for want of data

    bool operator==(const VerdictColours&) const = default;
};

// The project a design belongs to, for the documents' title block: free texts, UTF-8, empty when not
// given.
struct ProjectInfo {
    std::string Object;     // the building or structure
    std::string Element;    // the beam's name in the drawings
    std::string Designer;   // who made the design ("Разработал")
    std::string Checker{};  // who checked it ("Проверил"); may be left out where a project is written

    bool operator==(const ProjectInfo&) const = default;
};

// What the main window's controls hold, as plain data: the window reads its controls into this record
// and the core works from it. Members are named after the controls. Indices of lists are -1 when no
// item is selected.
struct FormState {
    // Texts of the eleven numeric edits, UTF-8, as typed.
    std::string LESpanA;
    std::string LESpanB;
    std::string LESpanC;
    std::string LEAngle;
    std::string LEStep;
    std::string LEConstLoadValue;
    std::string LEConstLoadYf;
    std::string LETempLoadValue;
    std::string LETempLoadYf;
    std::string LETempLoadKd;
    std::string LEFixingLength;
    // Spacing of the restraints of the bottom flange over the intermediate supports; empty when not given.
    std::string LEBottomFixingLength;

    int SpanCount = 1;                   // which of RB1Span, RB2Span, RB3Span is checked: 1, 2 or 3
    bool CBNaklon = false;               // inclined beam
    bool CBContinuousFixing = false;     // continuous restraint of the compressed flange
    bool CBPointFixing = false;          // restraint at points lp apart
    bool CBPermanentOnSlope = false;     // the permanent load of an inclined beam is per m² of slope
    bool CBLiveLoadPatterns = false;     // also every unfavourable arrangement of the live load (2–3 spans)
    int CBKlasExpIndex = -1;             // service class, "Класс 1" = 0
    int CBPredProgibIndex = -1;          // limit deflection, "L/150" = 0
    TemporaryLoadChoice FTemporaryLoad;  // the live-load dialog's page and checked rows
    std::string CBBeamSet;               // text of the set list, empty when the list is empty
    std::string CBBeamMarka;             // text of the mark list
    VerdictColours Colours;              // held by hidden edits of the window
    ProjectInfo Project;                 // held by the window's project dialog
    // Overhangs beyond the first and the last support, m in plan ("Консоль слева, м", "Консоль справа, м");
    // empty or 0: none.
    std::string LEOverhangLeft;
    std::string LEOverhangRight;
    std::vector<ExtraLoadForm> ExtraLoads;  // the rows of the loads dialog, "Нагрузка 1" first
    // The bearing length at the supports, m: one value for every support or one per support from the left,
    // separated by blanks ("Длина опирания, м"); empty: not given.
    std::string LEBearing;
    bool CBStrict = false;        // "Строгий расчет": the stricter reading of the codes
    std::vector<HoleForm> Holes;  // the rows of the holes dialog, "Отверстие 1" first

    bool operator==(const FormState&) const = default;
};

// The controls as the program starts: one horizontal span of 5 m, continuous restraint, "Класс 1",
// "L/250", the first live-load row, the first set and mark of the catalogue, and no project given.
FormState StartupFormState(const SectionCatalog& catalog);

// Name of the scheme picture for a number of spans and an inclination: "1P" … "3N".
std::string SchemeResourceName(int spanCount, bool inclined);

}  // namespace balka
