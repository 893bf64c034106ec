#pragma once
// A project checked: each beam's design checked as "Проверка" checks it (CalculateCheck), the beams shared
// among a few threads, each with its own section or with one a selection over the catalogue gives it; then
// the project's schedule (a row per beam) and material list (what the builder orders) from the results.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/progress.h"
#include "design/check_result.h"
#include "input/beam_project_file.h"
#include "input/form_state.h"
#include "input/refusal.h"
#include "input/section_catalog.h"

namespace balka {

// Which section each beam is checked with.
enum class ProjectSections {
    AsDesigned,        // the section of its design file
    Lightest,          // the lightest section that passes (ChooseProjectSections)
    LightestPerGroup,  // the lightest section that passes for every beam of its group
};

// How a selection left a beam's section.
enum class SectionTaken {
    AsDesigned,  // no selection: the design's own
    Selected,    // the selection's choice, which may be the design's own
    NonePasses,  // no section of the catalogue passes: the design's own, and the beam fails
};

struct ProjectBeamCheck {
    ProjectBeam Beam;            // as the project lists it
    std::filesystem::path File;  // its design file
    CheckResult Check;
    FormState Form;  // the design as checked: its set and mark those of the section it was checked with
    SectionTaken Taken = SectionTaken::AsDesigned;
    std::string DesignSetName;  // the section of the design file
    std::string DesignMarkName;
    // Every performed check passed, and a selection found a section that passes.
    bool Passed = false;
    double MassPerMetre = 0.0;  // kg/m of the section (as "Подбор" weighs it)
    // m, what the builder orders for one beam (PieceLengthMm): along the axis, overhangs included, with the
    // bearing allowance at its end supports.
    double PieceLength = 0.0;
    double PieceMass = 0.0;  // kg, one beam
};

// The length of a beam's piece, mm: the beam along its axis (overhangs included) and half the bearing length
// at each end support that has one (an overhang's end takes nothing), rounded up to whole millimetres.
std::int32_t PieceLengthMm(const DesignInput& input);

// One line of the material list: the pieces of one section and one length.
struct MaterialRow {
    std::string SetName;
    std::string MarkName;
    int Pieces = 0;
    double PieceLength = 0.0;  // m
    double TotalLength = 0.0;  // m
    double Mass = 0.0;         // kg, every piece

    bool operator==(const MaterialRow&) const = default;
};

// The pieces of one section, of every length.
struct SectionSubtotal {
    std::string SetName;
    std::string MarkName;
    int Pieces = 0;
    double TotalLength = 0.0;  // m
    double Mass = 0.0;         // kg

    bool operator==(const SectionSubtotal&) const = default;
};

struct MaterialTotals {
    int Pieces = 0;
    double TotalLength = 0.0;  // m
    double Mass = 0.0;         // kg

    bool operator==(const MaterialTotals&) const = default;
};

struct ProjectCheck {
    std::vector<ProjectBeamCheck> Beams;  // in the order of the project
    // A row per section and length of piece, sections in catalogue order, shorter pieces first.
    std::vector<MaterialRow> Materials;
    std::vector<SectionSubtotal> BySection;  // a row per section, in the order of Materials
    MaterialTotals Totals;
    bool Passed = false;  // every beam passed
};

// The section each beam takes under the choice (its index among the catalogue's rows, sets in order, or
// nothing when none passes): the lightest that passes with no verdict-changing note, else the lightest that
// passes (LightestWithoutNotes, else LightestPassing); per group, the lightest that so passes for every beam
// of the group, a beam without a group being a group of its own. Every section is calculated for every beam
// ("Подбор", VisitSelection), the beams shared among threads. Refused as the selection of a beam is, the
// refusal naming the beam.
// progress, when given, counts the beams selected for ("Подбор для всех") and stops the work between beams.
Outcome<std::vector<std::optional<std::size_t>>> ChooseProjectSections(
    const std::vector<ProjectBeamDesign>& beams, const SectionCatalog& catalog, char decimalSeparator,
    ProjectSections choice, CommandProgress* progress = nullptr);

// Checks every beam with the section the choice gives it. A beam whose design is refused refuses the project,
// its message led by the beam (BeamInMessages); the first such beam of the project is named. progress, when
// given, counts the beams checked ("Проверка балок"), after the selection's, and stops the work between beams
// (CommandCancelled).
Outcome<ProjectCheck> CheckProject(const std::vector<ProjectBeamDesign>& beams, const SectionCatalog& catalog,
                                   char decimalSeparator, ProjectSections choice,
                                   CommandProgress* progress = nullptr);

// The material list of the checked beams: their pieces summed per section and length of piece (to the
// millimetre), and per section.
void MakeMaterialList(ProjectCheck& project, const SectionCatalog& catalog);

}  // namespace balka
