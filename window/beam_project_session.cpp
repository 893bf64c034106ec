/*
 * Keeps two copies of the project: Project_ is edited and Saved_ holds what was last read or
 * written, so IsModified is a plain comparison of the two. Statuses_ holds one entry per beam, in
 * the beams' order, and AddBeam and RemoveBeam keep it that way. Adding or removing a beam, or
 * changing a group, clears the pending selection changes. Open and SaveAs change no member until
 * reading or writing has succeeded.
 */
#include "window/beam_project_session.h"

#include <algorithm>

#include "common/bidi_text.h"
#include "output/file_writing.h"
#include "output/temporary_names.h"
#include "report/report_caption.h"
#include "window/qt_text.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// True when a beam other than the one at index except already has the mark; passing Beams.size()
// as except compares against every beam.
bool NameTaken(const BeamProject& project, const std::string& name, std::size_t except) {
    for (std::size_t i = 0; i < project.Beams.size(); ++i) {
        if (i != except && project.Beams[i].Name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString TBeamProjectSession::Name() const {
    return File_.empty() ? QStringLiteral("Новый проект")
                         : Qs(BidiContained(Utf8(FromPath(File_.filename()))));
}

// Assigning a default session resets the file, both copies, the statuses and the selection in one
// step.
void TBeamProjectSession::New() {
    *this = TBeamProjectSession();
}

void TBeamProjectSession::Open(const fs::path& file) {
    // Loaded before any member changes, so a throw leaves the session as it was; Saved_ then
    // equals Project_, so the project opens unmodified.
    BeamProject project = LoadBeamProjectFile(file);
    File_ = file;
    Project_ = project;
    Saved_ = std::move(project);
    Statuses_.assign(Project_.Beams.size(), std::nullopt);
    Sections_ = ProjectSections::AsDesigned;
    Changes_ = std::vector<SectionChange>{};
}

void TBeamProjectSession::SaveAs(const fs::path& file) {
    // Works on a copy: DesignFile(i) still resolves against the old File_, and the path is
    // rewritten relative to the new folder.
    BeamProject moved = Project_;
    for (std::size_t i = 0; i < moved.Beams.size(); ++i) {
        moved.Beams[i].Design = DesignPathText(DesignFile(i), file.parent_path());
    }
    const std::string text = BeamProjectText(moved);
    TTemporaryNames names;
    WriteUserFile(file, text, names);
    // Reached only after WriteUserFile returns, so a failed write leaves the file, project and
    // saved state untouched.
    File_ = file;
    Project_ = std::move(moved);
    Saved_ = Project_;
}

fs::path TBeamProjectSession::DesignFile(std::size_t beam) const {
    return BeamDesignFile(File_, Project_.Beams.at(beam));
}

std::vector<ProjectBeamDesign> TBeamProjectSession::ReadDesigns(const SectionCatalog& catalog,
                                                                char decimalSeparator) const {
    return LoadProjectBeamDesigns(File_, Project_, catalog, decimalSeparator);
}

void TBeamProjectSession::SetTexts(const ProjectInfo& texts) {
    Project_.Project = texts;
}

std::size_t TBeamProjectSession::AddBeam(const fs::path& design) {
    ProjectBeam beam;
    if (File_.empty()) {
        // A project in no file yet keeps the whole path; saving it makes the path relative.
        std::error_code error;
        const std::u8string absolute = fs::absolute(design, error).lexically_normal().generic_u8string();
        beam.Design.assign(absolute.begin(), absolute.end());
    } else {
        beam.Design = DesignPathText(design, File_.parent_path());
    }
    // Tries n = 1, 2, … until the mark is free: with Б-1 and Б-3 taken, the new beam gets Б-2.
    for (int n = 1; beam.Name.empty() || NameTaken(Project_, beam.Name, Project_.Beams.size()); ++n) {
        beam.Name = "Б-" + std::to_string(n);
    }
    Project_.Beams.push_back(std::move(beam));
    // An empty status keeps Statuses_ at one entry per beam; the new beam has no verdict until the
    // next check.
    Statuses_.emplace_back();
    Changes_ = std::vector<SectionChange>{};
    return Project_.Beams.size() - 1;
}

void TBeamProjectSession::RemoveBeam(std::size_t beam) {
    // beam must be below the number of beams; both vectors lose the same index.
    Project_.Beams.erase(Project_.Beams.begin() + static_cast<std::ptrdiff_t>(beam));
    Statuses_.erase(Statuses_.begin() + static_cast<std::ptrdiff_t>(beam));
    Changes_ = std::vector<SectionChange>{};
}

bool TBeamProjectSession::Rename(std::size_t beam, const std::string& name) {
    // Passing beam as the exception lets a beam keep its own mark.
    if (name.empty() || NameTaken(Project_, name, beam)) {
        return false;
    }
    Project_.Beams.at(beam).Name = name;
    return true;
}

bool TBeamProjectSession::SetCount(std::size_t beam, int count) {
    if (count < 1 || count > kMaxBeamCount) {
        return false;
    }
    Project_.Beams.at(beam).Count = count;
    return true;
}

void TBeamProjectSession::SetGroup(std::size_t beam, const std::string& group) {
    if (Project_.Beams.at(beam).Group != group) {
        Project_.Beams.at(beam).Group = group;
        // One section per group may now be another.
        ForgetStatuses();
    }
}

void TBeamProjectSession::KeepCheck(const ProjectCheck& check, ProjectSections sections) {
    // Every beam is reset first, so a beam that check.Beams does not reach stays without a
    // verdict.
    Statuses_.assign(Project_.Beams.size(), std::nullopt);
    for (std::size_t i = 0; i < check.Beams.size() && i < Statuses_.size(); ++i) {
        const ProjectBeamCheck& beam = check.Beams[i];
        const std::optional<std::size_t> governing = beam.Check.Governing;
        // Utilisation comes from the governing row, and is none when no row governs.
        Statuses_[i] = BeamStatus{SectionCaption(beam.Form), beam.Passed,
                                  governing ? beam.Check.Rows.at(*governing).Utilisation : std::nullopt};
    }
    Sections_ = sections;
    // A check with sections as designed leaves nothing to write; any other choice derives the
    // changes from the check.
    Changes_ = sections == ProjectSections::AsDesigned
                   ? Outcome<std::vector<SectionChange>>(std::vector<SectionChange>{})
                   : ProjectSectionChanges(check);
}

void TBeamProjectSession::SelectionWritten() {
    // The written sections are now the designs' own, so the list's verdicts count as checked as
    // designed.
    Sections_ = ProjectSections::AsDesigned;
    Changes_ = std::vector<SectionChange>{};
}

void TBeamProjectSession::ForgetStatuses() {
    Statuses_.assign(Project_.Beams.size(), std::nullopt);
    Changes_ = std::vector<SectionChange>{};
}

}  // namespace balka
