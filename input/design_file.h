#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"
#include "common/path_text.h"
#include "input/form_state.h"
#include "input/section_catalog.h"

namespace balka {

// A design file that cannot be used as it stands, kind Input: "Файл расчета «<fileName>», строка <line>:
// <problem>" (without the line when line is 0), the problem saying what to do; the key at fault is the
// error's Field.
Error DesignFileError(const std::string& fileName, int line, const std::string& problem,
                      const std::string& key = {});

// The largest design file read; a design takes a few hundred bytes.
inline constexpr std::uintmax_t kMaxDesignFileSize = 1u << 20;

// The window's controls as a design file describes them, UTF-8 text in INI form (UTF-16 with its byte-order
// mark is read too, as a catalogue is):
//   [scheme]   spans (1-3), inclined (flag), span_a, span_b, span_c, angle, step, overhang_left,
//              overhang_right
//   [loads]    permanent, permanent_yf, live, live_yf, live_kd, live_category (1-26 or S1-S8)
//   [options]  service_class (1-4), deflection (L/150, L/200, L/250, L/300, L/400),
//              continuous_restraint (flag), point_restraint (flag), restraint_spacing,
//              live_load_patterns (flag), permanent_on_slope (flag), bottom_restraint_spacing,
//              bearing (one length, or one per support separated by blanks: spaces or tabs), strict (flag)
//   [section]  set, mark
//   [project]  object, element, designer, checker (free texts)
//   [load 1] … [load 20], numbered from 1 in the order of the file without gaps: type (point or line,
//              required), x, from, to, permanent, live, permanent_yf, live_yf, live_kd, name (free text)
// Every other key is optional and starts from the window's start-up state; the numbers are edit texts,
// checked later by the validation. Flags are yes/no, true/false or 1/0. A line whose first character is ;
// or # is a comment, and so is the rest of a line from a ; or # that follows a blank. Blanks around a value
// are dropped; a value that starts with a double quote keeps them: it runs to the next lone double quote
// (two of them inside stand for one), and only blanks and a comment may follow it. The set defaults to
// the first of the catalogue and the mark to the first of the set. Throws a DesignFileError for a line
// that is not a section, key or comment, an unknown or repeated section or key, a load section out of its
// turn or beyond the twentieth, a load without its type, a bad choice, a value that is not UTF-8 or holds
// a control character, or a set or mark the catalogue does not hold.
//
// A design file travels between locales: a number written with "." or "," reaches the form with
// decimalSeparator, the separator of the edits and of the validation.
FormState FormFromDesignText(std::string_view text, const std::string& fileName,
                             const SectionCatalog& catalog, char decimalSeparator);

// A key the reader knows, in the order of the table above.
struct DesignFileKey {
    std::string_view Section;
    std::string_view Key;
};
// The keys of the design without further loads and overhangs, which --help and the manual page list.
std::vector<DesignFileKey> DesignFileKeys();
// The keys of the overhangs and of the further loads (Section "load N" for [load 1] … [load 20]), which
// the reader knows besides; --help and the manual page list them too.
std::vector<DesignFileKey> DesignFileLoadKeys();
// The keys of the holes in the web (Section "hole N" for [hole 1] … [hole 20]), listed there too.
std::vector<DesignFileKey> DesignFileHoleKeys();

// Reads the file and parses it as above. Throws a FileReadError (kind File) when the file cannot be read
// and a DesignFileError when it is larger than kMaxDesignFileSize. Text from the file quoted in a message has
// its control bytes escaped and is cut when long.
FormState LoadDesignFile(const std::filesystem::path& path, const SectionCatalog& catalog,
                         char decimalSeparator);

}  // namespace balka
