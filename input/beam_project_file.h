#pragma once
// A project: the beams of one building, each a design file, listed in a project file (UTF-8 text in INI
// form, read by the rules of a design file's lines):
//   [project]   object, element, designer: the title block of every document of the project
//   [beam 1] … [beam 200], numbered from 1 in the order of the file without gaps:
//               design (required): the design file, relative to the project file's folder
//               name (required, unique): the beam's mark on the drawings
//               count: how many such beams, a whole number from 1 (default 1)
//               group (optional): the beams of one group may be given one section
// Not to be confused with ProjectInfo (input/form_state.h), the title-block texts of one design.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"
#include "input/form_state.h"
#include "input/section_catalog.h"

namespace balka {

inline constexpr std::size_t kMaxProjectBeams = 200;
inline constexpr int kMaxBeamCount = 1000000;

// The largest project file read: two hundred beams take a few tens of kilobytes.
inline constexpr std::uintmax_t kMaxProjectFileSize = 1u << 20;

struct ProjectBeam {
    std::string Design;  // the design file's path as written (UTF-8), relative to the project file's folder
    std::string Name;    // the mark
    int Count = 1;
    std::string Group;  // empty: the beam is a group of its own
    int Line = 0;       // the line of its design key in the project file; 0 for a beam not read from one

    bool operator==(const ProjectBeam&) const = default;
};

struct BeamProject {
    ProjectInfo Project;
    std::vector<ProjectBeam> Beams;  // [beam 1] first

    bool operator==(const BeamProject&) const = default;
};

// A project file that cannot be used as it stands, kind Input: "Файл проекта «<fileName>», строка <line>:
// <problem>" (without the line when line is 0), the key at fault being the error's Field.
Error ProjectFileError(const std::string& fileName, int line, const std::string& problem,
                       const std::string& key = {});

// Parses a project file's text. Throws ProjectFileError for a line that is not a section, key or comment,
// an unknown or repeated section or key, a beam section out of its turn or beyond [beam 200], a beam
// without its design or name, an empty design or name, a name given to an earlier beam, a count that is not
// a whole number from 1 to kMaxBeamCount, a value that is not UTF-8 or holds a control character, and a
// file without a beam.
BeamProject BeamProjectFromText(std::string_view text, const std::string& fileName);

// Reads the file and parses it as above. Throws FileReadError when it cannot be read and ProjectFileError
// when it is larger than kMaxProjectFileSize.
BeamProject LoadBeamProjectFile(const std::filesystem::path& path);

// The project as a project file, which BeamProjectFromText reads back into the same project (lines
// aside): [project] when one of its texts is given, then each beam with its design, name, count (when not
// 1) and group (when given). Throws Error of kind Input naming the beam for a text no project file can
// carry (not UTF-8, a control character, an empty design or name) or more than kMaxProjectBeams beams.
std::string BeamProjectText(const BeamProject& project);

// A beam's design file: its path resolved against the folder of the project file (an absolute path stays
// as it is).
std::filesystem::path BeamDesignFile(const std::filesystem::path& projectFile, const ProjectBeam& beam);

// A design file's path as a project file in projectFolder writes it: relative to that folder ("../"
// where it climbs out), with "/" between its parts; absolute where no relative path leads to it (another
// drive).
std::string DesignPathText(const std::filesystem::path& design, const std::filesystem::path& projectFolder);

// Whether the text is a project file's rather than a design file's: a [beam N] section comes before any
// section but [project] (a design file has none).
bool LooksLikeBeamProject(std::string_view text);
// The same of a file's first kilobytes, in UTF-8 or in UTF-16 with its byte-order mark; false for a file that
// cannot be read (a pipe is not waited on) or is in no encoding the program reads.
bool IsBeamProjectFile(const std::filesystem::path& file);

// A beam of the project with its design file read.
struct ProjectBeamDesign {
    ProjectBeam Beam;
    std::filesystem::path File;  // BeamDesignFile
    FormState Form;
};

// Reads the design file of every beam (LoadDesignFile). A design path that names no regular file is a
// ProjectFileError at the beam's design line; an error of the design file itself keeps its kind and gains
// the beam before its message: "Балка «Б-1» ([beam 1]): Файл расчета «…», строка 3: …".
std::vector<ProjectBeamDesign> LoadProjectBeamDesigns(const std::filesystem::path& projectFile,
                                                      const BeamProject& project,
                                                      const SectionCatalog& catalog, char decimalSeparator);

// "Балка «Б-1» ([beam 1])": the beam in messages; number from 1.
std::string BeamInMessages(const ProjectBeam& beam, std::size_t number);

}  // namespace balka
