#pragma once
// The project the main window holds between openings of its dialog "Проект…": the beams of one building
// (input/beam_project_file.h), the project file they are kept in, whether they are saved, and what the last
// check of them found for each beam. Not the title-block texts of one design (TFProject).

#include <QString>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "design/beam_project_check.h"
#include "input/beam_project_file.h"
#include "report/beam_project_apply.h"

namespace balka {

// What the list shows of a checked beam.
struct BeamStatus {
    std::string Section;  // "ЛБ-300, набор 1"
    bool Passed = false;
    std::optional<double> Utilisation;  // of the governing check
};

class TBeamProjectSession {
public:
    const std::filesystem::path& File() const { return File_; }
    const BeamProject& Project() const { return Project_; }
    bool IsModified() const { return Project_ != Saved_; }
    // The file's name, or "Новый проект".
    QString Name() const;

    // An empty project in no file.
    void New();
    // Reads the project file (LoadBeamProjectFile; throws as it does); the beams' paths stay as written.
    void Open(const std::filesystem::path& file);
    // Writes the project into file, replacing it in one step, each design's path written relative to the
    // file's folder. Throws Error naming the file or the beam at fault; the project is then as it was.
    void SaveAs(const std::filesystem::path& file);

    // The design file of a beam, its path resolved against the project file's folder.
    std::filesystem::path DesignFile(std::size_t beam) const;
    // The beams with their designs read (LoadProjectBeamDesigns); throws as it does.
    std::vector<ProjectBeamDesign> ReadDesigns(const SectionCatalog& catalog, char decimalSeparator) const;

    void SetTexts(const ProjectInfo& texts);
    // Adds a beam of the design, marked "Б-<n>" with the smallest n free (the mark can be edited); its path
    // relative to the project file's folder (absolute before the project has a file). Returns its index.
    std::size_t AddBeam(const std::filesystem::path& design);
    void RemoveBeam(std::size_t beam);
    // False, and nothing changed, for an empty mark or another beam's.
    bool Rename(std::size_t beam, const std::string& name);
    // False, and nothing changed, for a count out of 1 … kMaxBeamCount.
    bool SetCount(std::size_t beam, int count);
    void SetGroup(std::size_t beam, const std::string& group);

    // What the last check found for each beam (nothing for a beam added since), and how it gave them their
    // sections.
    const std::vector<std::optional<BeamStatus>>& Statuses() const { return Statuses_; }
    ProjectSections Sections() const { return Sections_; }
    void KeepCheck(const ProjectCheck& check, ProjectSections sections);

    // What writing the last selection into the design files would change (ProjectSectionChanges): nothing
    // to change without a selection, or since a beam was added or removed or a group changed.
    const Outcome<std::vector<SectionChange>>& SelectionChanges() const { return Changes_; }
    // The selection is written into the design files: their sections are now the beams' own.
    void SelectionWritten();

private:
    void ForgetStatuses();

    std::filesystem::path File_;
    BeamProject Project_;
    BeamProject Saved_;
    std::vector<std::optional<BeamStatus>> Statuses_;
    ProjectSections Sections_ = ProjectSections::AsDesigned;
    Outcome<std::vector<SectionChange>> Changes_ = std::vector<SectionChange>{};
};

}  // namespace balka
