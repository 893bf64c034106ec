#pragma once
// A project's selection written back into its design files ("Применить подбор к файлам" of the window,
// balka-cli project --select --apply): each design file whose beams took another section than its own gets
// that section in its [section], and nothing else of it changes; all the files or none.

#include <filesystem>
#include <string>
#include <vector>

#include "design/beam_project_check.h"
#include "input/refusal.h"
#include "output/temporary_names.h"

namespace balka {

// The section a design file gets, for the beams checked with it.
struct SectionChange {
    std::vector<std::string> Beams;  // the marks, in the order of the project
    std::filesystem::path File;      // the design file, as the project resolves it
    std::string FromSet;             // the section it holds now
    std::string FromMark;
    std::string ToSet;  // the section the selection gave its beams
    std::string ToMark;

    bool operator==(const SectionChange&) const = default;
};

// The changes a checked project's selection makes: one per design file whose beams were given another section
// than the file's own, in the order of the project (a beam for which no section passes keeps its own).
// Refused when beams of one design file (however its path is written) were given different sections: one file
// holds one section.
Outcome<std::vector<SectionChange>> ProjectSectionChanges(const ProjectCheck& project);

// "Б-2: ЛБ-300 → ЛБ-360", the beams of one file joined ("Б-2, Б-3: …"), the sets named when they differ
// ("Б-2: ЛБ-300, набор 1 → ЛБ-360, набор 2").
std::string SectionChangeText(const SectionChange& change);

// Writes every change, all or none. First each file (a link followed to the file it names) is read, opened
// for writing and its new text (DesignTextWithSection) written whole beside it under a temporary name, so
// that a file that is not a regular file, cannot be read or written, or whose folder takes no new file
// stops the whole before any file changes; then each new text takes its file's place, and should one fail,
// the files already replaced get their earlier text back. Throws FileReadError or FileWriteError naming the
// file at fault.
void ApplySectionChanges(const std::vector<SectionChange>& changes, TTemporaryNames& names);

}  // namespace balka
