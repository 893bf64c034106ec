#include "design/beam_project_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "common/parallel_indices.h"
#include "design/commands.h"
#include "design/selection_row.h"

namespace balka {

namespace {

// The catalogue's rows in the order "Подбор" visits them: the sets in order, each set's sections in order.
std::vector<const TMarka*> CatalogueRows(const SectionCatalog& catalog) {
    std::vector<const TMarka*> rows;
    for (const SectionSet& set : catalog.Sets) {
        for (const TMarka& row : set.Sections) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// A refusal of a beam's design, led by the beam.
Refusal BeamRefusal(const ProjectBeam& beam, std::size_t index, Refusal refusal) {
    refusal.Message = BeamInMessages(beam, index + 1) + ": " + refusal.Message;
    return refusal;
}

// The first refusal among the outcomes of the beams, named; nothing when none was refused.
template <class Result>
std::optional<Refusal> FirstRefusal(const std::vector<ProjectBeamDesign>& beams,
                                    std::vector<Outcome<Result>>& outcomes) {
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (auto* refusal = std::get_if<Refusal>(&outcomes[i])) {
            return BeamRefusal(beams[i].Beam, i, std::move(*refusal));
        }
    }
    return std::nullopt;
}

// Runs work(i) for every beam on the threads the work is worth.
template <class Work>
void ForEachBeam(std::size_t count, const Work& work) {
    ForEachIndex(count, HelperThreadsFor(count), work);
}

// The key of a beam's group: the beams of one named group share it when the choice goes by groups; any other
// beam has one of its own.
std::string GroupKey(const ProjectBeam& beam, std::size_t index, ProjectSections choice) {
    const bool grouped = choice == ProjectSections::LightestPerGroup && !beam.Group.empty();
    return grouped ? "group " + beam.Group : "beam " + std::to_string(index);
}

// What the choice of a section keeps of a beam's row: whether the section passes, its mass and whether a
// note would change its verdict.
struct SectionStanding {
    bool Passes = false;
    bool NotesChangeVerdict = false;
    std::optional<double> MassPerMetre;
};

SectionStanding StandingOf(const SelectionRow& row) {
    SectionStanding standing;
    standing.Passes = row.AllPassed && row.Fault.empty() && row.MassPerMetre.has_value();
    // A passing row whose notes went unweighed is not taken for one without notes.
    standing.NotesChangeVerdict = row.NotesChangeVerdict.value_or(true);
    standing.MassPerMetre = row.MassPerMetre;
    return standing;
}

// The rows of the catalogue as they serve the members of a group together: a section passes for the group
// when it passes for each member, and a note changes its verdict when one does for some member. Into rows,
// reused from group to group.
void TogetherRows(const std::vector<Outcome<std::vector<SectionStanding>>>& standings,
                  const std::vector<std::size_t>& members, std::vector<SelectionRow>& rows) {
    const auto& first = std::get<std::vector<SectionStanding>>(standings[members[0]]);
    rows.resize(first.size());
    for (std::size_t r = 0; r < first.size(); ++r) {
        bool passes = true;
        bool notesChangeVerdict = false;
        for (const std::size_t member : members) {
            const SectionStanding& own = std::get<std::vector<SectionStanding>>(standings[member])[r];
            passes = passes && own.Passes;
            notesChangeVerdict = notesChangeVerdict || own.NotesChangeVerdict;
        }
        SelectionRow& row = rows[r];
        row.AllPassed = passes;
        row.MassPerMetre = first[r].MassPerMetre;
        row.NotesChangeVerdict = passes ? std::optional<bool>(notesChangeVerdict) : std::nullopt;
    }
}

}  // namespace

Outcome<std::vector<std::optional<std::size_t>>> ChooseProjectSections(
    const std::vector<ProjectBeamDesign>& beams, const SectionCatalog& catalog, char decimalSeparator,
    ProjectSections choice, CommandProgress* progress) {
    const std::size_t rowCount = CatalogueRows(catalog).size();
    // How every section of the catalogue serves each beam, in catalogue order.
    std::vector<Outcome<std::vector<SectionStanding>>> standings(beams.size());
    StartStage(progress, "Подбор для всех", "балка", beams.size());
    ForEachBeam(beams.size(), [&](std::size_t i) {
        StopIfCancelled(progress);
        std::vector<SectionStanding> own;
        own.reserve(rowCount);
        DesignInput input;
        // The beams share the threads: each selection runs on its own.
        std::optional<Refusal> refusal = VisitSelection(
            beams[i].Form, decimalSeparator, catalog, input,
            [&own](const TCalculateSection&, const SelectionRow& row) { own.push_back(StandingOf(row)); }, 0,
            SectionDetail::Verdicts);
        standings[i] = refusal ? Outcome<std::vector<SectionStanding>>(std::move(*refusal))
                               : Outcome<std::vector<SectionStanding>>(std::move(own));
        AdvanceStage(progress);
    });
    if (std::optional<Refusal> refusal = FirstRefusal(beams, standings)) {
        return std::move(*refusal);
    }
    // The beams of each group, in the order of the project.
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < beams.size(); ++i) {
        groups[GroupKey(beams[i].Beam, i, choice)].push_back(i);
    }
    std::vector<std::optional<std::size_t>> chosen(beams.size());
    std::vector<SelectionRow> together;
    for (const auto& [key, members] : groups) {
        TogetherRows(standings, members, together);
        std::optional<std::size_t> lightest = LightestWithoutNotes(together);
        if (!lightest) {
            lightest = LightestPassing(together);
        }
        for (const std::size_t member : members) {
            chosen[member] = lightest;
        }
    }
    return chosen;
}

Outcome<ProjectCheck> CheckProject(const std::vector<ProjectBeamDesign>& beams, const SectionCatalog& catalog,
                                   char decimalSeparator, ProjectSections choice, CommandProgress* progress) {
    ProjectCheck project;
    project.Beams.resize(beams.size());
    for (std::size_t i = 0; i < beams.size(); ++i) {
        project.Beams[i].Beam = beams[i].Beam;
        project.Beams[i].File = beams[i].File;
        project.Beams[i].Form = beams[i].Form;
        project.Beams[i].DesignSetName = beams[i].Form.CBBeamSet;
        project.Beams[i].DesignMarkName = beams[i].Form.CBBeamMarka;
    }
    if (choice != ProjectSections::AsDesigned) {
        Outcome<std::vector<std::optional<std::size_t>>> chosen =
            ChooseProjectSections(beams, catalog, decimalSeparator, choice, progress);
        if (auto* refusal = std::get_if<Refusal>(&chosen)) {
            return std::move(*refusal);
        }
        const std::vector<const TMarka*> rows = CatalogueRows(catalog);
        const auto& sections = std::get<std::vector<std::optional<std::size_t>>>(chosen);
        for (std::size_t i = 0; i < beams.size(); ++i) {
            ProjectBeamCheck& beam = project.Beams[i];
            if (!sections[i]) {
                beam.Taken = SectionTaken::NonePasses;
                continue;
            }
            beam.Taken = SectionTaken::Selected;
            beam.Form.CBBeamSet = rows[*sections[i]]->SetName;
            beam.Form.CBBeamMarka = rows[*sections[i]]->MarkName;
        }
    }
    std::vector<Outcome<CheckResult>> checks(beams.size());
    StartStage(progress, "Проверка балок", "балка", beams.size());
    ForEachBeam(beams.size(), [&](std::size_t i) {
        StopIfCancelled(progress);
        DesignInput input;
        checks[i] = CalculateCheck(project.Beams[i].Form, decimalSeparator, catalog, input);
        AdvanceStage(progress);
    });
    if (std::optional<Refusal> refusal = FirstRefusal(beams, checks)) {
        return std::move(*refusal);
    }
    project.Passed = true;
    for (std::size_t i = 0; i < beams.size(); ++i) {
        ProjectBeamCheck& beam = project.Beams[i];
        beam.Check = std::get<CheckResult>(std::move(checks[i]));
        beam.Passed = beam.Check.Passed && beam.Taken != SectionTaken::NonePasses;
        beam.MassPerMetre = MassPerMetre(beam.Check.Section);
        beam.PieceLength = PieceLengthMm(beam.Check.Input) / 1000.0;
        beam.PieceMass = beam.PieceLength * beam.MassPerMetre;
        project.Passed = project.Passed && beam.Passed;
    }
    MakeMaterialList(project, catalog);
    return project;
}

void MakeMaterialList(ProjectCheck& project, const SectionCatalog& catalog) {
    // Each section's place in the catalogue, for the order of the rows; one it does not hold goes last.
    std::map<std::pair<std::string, std::string>, std::size_t> places;
    const std::vector<const TMarka*> rows = CatalogueRows(catalog);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        places.try_emplace({rows[i]->SetName, rows[i]->MarkName}, i);
    }
    std::map<std::tuple<std::size_t, std::string, std::string, std::int32_t>, MaterialRow> pieces;
    for (const ProjectBeamCheck& beam : project.Beams) {
        const std::string& set = beam.Form.CBBeamSet;
        const std::string& mark = beam.Form.CBBeamMarka;
        const auto place = places.find({set, mark});
        const std::size_t order = place == places.end() ? rows.size() : place->second;
        const auto lengthMm = static_cast<std::int32_t>(std::lround(beam.PieceLength * 1000.0));
        MaterialRow& row = pieces[{order, set, mark, lengthMm}];
        row.SetName = set;
        row.MarkName = mark;
        row.PieceLength = lengthMm / 1000.0;
        row.Pieces += beam.Beam.Count;
        row.TotalLength = row.Pieces * row.PieceLength;
        row.Mass += beam.Beam.Count * beam.PieceMass;
    }
    project.Materials.clear();
    project.BySection.clear();
    project.Totals = {};
    for (auto& [key, row] : pieces) {
        if (project.BySection.empty() || project.BySection.back().SetName != row.SetName ||
            project.BySection.back().MarkName != row.MarkName) {
            project.BySection.push_back({row.SetName, row.MarkName});
        }
        SectionSubtotal& section = project.BySection.back();
        section.Pieces += row.Pieces;
        section.TotalLength += row.TotalLength;
        section.Mass += row.Mass;
        project.Totals.Pieces += row.Pieces;
        project.Totals.TotalLength += row.TotalLength;
        project.Totals.Mass += row.Mass;
        project.Materials.push_back(std::move(row));
    }
}

std::int32_t PieceLengthMm(const DesignInput& input) {
    double allowance = 0.0;  // mm
    if (!input.Bearing.empty()) {
        allowance += input.OverhangLeftMm > 0 ? 0.0 : input.Bearing.front() * 1000.0 / 2.0;
        allowance += input.OverhangRightMm > 0 ? 0.0 : input.Bearing.back() * 1000.0 / 2.0;
    }
    // The small allowance keeps a length read as 0.09 m (89.999… mm) at 45 mm a side.
    return input.TotalLengthMm + static_cast<std::int32_t>(std::ceil(allowance - 1e-6));
}

}  // namespace balka
