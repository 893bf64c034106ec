/*
 * Reads and writes project files. The text is first decoded as an INI file, and each of its lines
 * is then passed to a Parser, which tracks the current section, the sections and keys already
 * seen, and the marks already used. A beam section is checked for its design and name only once
 * the next header arrives, or at Finish. BeamProjectText refuses any text the reader would reject,
 * so the file it writes reads back. LoadProjectBeamDesigns resolves each beam's design path
 * against the project folder, loads the design, and puts the beam in front of any error message
 * the load raises.
 */
#include "input/beam_project_file.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "common/file_reading.h"
#include "common/message_text.h"
#include "common/path_text.h"
#include "common/utf8.h"
#include "input/design_file.h"
#include "input/ini_lines.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProjectSection = "project";
// These lists decide which keys are allowed, and KeyList shows them in messages in this same
// order.
constexpr std::array<std::string_view, 3> kProjectKeys = {"object", "element", "designer"};
constexpr std::array<std::string_view, 4> kBeamKeys = {"design", "name", "count", "group"};

std::string BeamSectionName(std::size_t number) {
    return "beam " + std::to_string(number);
}

// The number N of a section named "beam N" with N written plainly (no sign, no leading zero); nothing
// for another name.
std::optional<int> BeamSectionNumber(std::string_view name) {
    constexpr std::string_view kPrefix = "beam ";
    // Four digits at most keep stoi within range, and numbers above 200 are parsed here so that
    // BeamSection can refuse them with its own message. Refusing a leading zero gives each number
    // a single section name, so the set of section names also catches "beam 01" written after
    // "beam 1".
    if (!name.starts_with(kPrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(kPrefix.size());
    if (digits.empty() || digits.size() > 4 || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(std::string(digits));
}

template <std::size_t N>
std::string KeyList(const std::array<std::string_view, N>& keys) {
    std::string list;
    for (const std::string_view key : keys) {
        list.append(list.empty() ? "" : ", ").append(key);
    }
    return list;
}

int ParseCount(std::string_view value) {
    // Seven digits at most keep stoi within int. Every other value becomes 0 and falls into the
    // range message, so "", "-3", "x" and "0" all get that same message.
    const bool digitsOnly =
        !value.empty() && value.size() <= 7 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int count = digitsOnly ? std::stoi(std::string(value)) : 0;
    if (count < 1 || count > kMaxBeamCount) {
        throw BadIniValue{"нужно целое число балок от 1 до " + std::to_string(kMaxBeamCount)};
    }
    return count;
}

class Parser {
public:
    explicit Parser(const std::string& fileName) : fileName_(fileName) {}

    void Line(std::string_view raw) {
        ++lineNumber_;
        IniLine line;
        try {
            line = ReadIniLine(raw, "beam 1");
        } catch (const BadIniLine& bad) {
            Fail(bad.Problem);
        }
        if (line.Type == IniLine::Kind::Section) {
            Section(line.Name);
        } else if (line.Type == IniLine::Kind::Key) {
            Key(line);
        }
    }

    BeamProject Finish() {
        CheckLastBeam();
        if (project_.Beams.empty()) {
            throw ProjectFileError(fileName_, 0,
                                   "в проекте нет ни одной балки. Добавьте раздел [beam 1] с ключами design "
                                   "(файл расчета) и name (марка балки).");
        }
        return std::move(project_);
    }

private:
    [[noreturn]] void Fail(const std::string& problem, const std::string& key = {}) const {
        throw ProjectFileError(fileName_, lineNumber_, problem, key);
    }

    void Section(const std::string& name) {
        // The checks run in this order: unknown name, repeated section, then the check of the
        // section that is ending. CheckLastBeam runs while section_ still names that earlier
        // section. [project] also goes into sections_, so it too may appear only once.
        const std::optional<int> beam = BeamSectionNumber(name);
        if (!beam && name != kProjectSection) {
            Fail("неизвестный раздел [" + QuotedText(name) +
                 "]. Допустимые разделы: [project], [beam 1] … [beam " + std::to_string(kMaxProjectBeams) +
                 "].");
        }
        if (!sections_.insert(name).second) {
            Fail("раздел [" + name + "] встречается второй раз. Соберите его ключи в одном разделе.");
        }
        CheckLastBeam();
        if (beam) {
            BeamSection(*beam);
        }
        section_ = name;
    }

    // The beams are numbered from 1 in the order of their sections, without gaps.
    void BeamSection(int number) {
        // The number the next beam must have: after [beam 1] and [beam 2], a [beam 4] header is
        // refused with a message naming [beam 3]. The limit is checked first, so [beam 201] gets
        // the limit message.
        const std::size_t next = project_.Beams.size() + 1;
        if (number > static_cast<int>(kMaxProjectBeams)) {
            Fail("раздел [beam " + std::to_string(number) + "]: балок в проекте может быть не больше " +
                 std::to_string(kMaxProjectBeams) + ". Разделите проект на несколько.");
        }
        if (static_cast<std::size_t>(number) != next) {
            Fail("раздел [beam " + std::to_string(number) + "] стоит на месте раздела [" +
                 BeamSectionName(next) +
                 "]: балки нумеруются по порядку с 1 без пропусков. Исправьте номер.");
        }
        project_.Beams.emplace_back();
        // CheckLastBeam reports a missing key at this header line.
        beamLine_ = lineNumber_;
    }

    // A beam needs its design and its name; said at its section's header once the section is over.
    void CheckLastBeam() const {
        // Nothing is checked before the first section or in [project]. Line stays 0 until BeamKey
        // reads a design, so it marks whether the design was given; design is checked before name,
        // so a beam missing both reports design.
        if (!section_ || !BeamSectionNumber(*section_)) {
            return;
        }
        const ProjectBeam& beam = project_.Beams.back();
        const auto missing = [&](std::string_view key, std::string_view what) {
            throw ProjectFileError(fileName_, beamLine_,
                                   "в разделе [" + *section_ + "] нет ключа " + std::string(key) +
                                       ". Укажите " + std::string(what) + ".",
                                   std::string(key));
        };
        if (beam.Line == 0) {
            missing("design", "файл расчета балки");
        }
        if (beam.Name.empty()) {
            missing("name", "марку балки");
        }
    }

    void Key(const IniLine& line) {
        const std::string& key = line.Name;
        // The checks run in this order: a key before any section, a key unknown to its section, a
        // repeated key, then its value.
        if (!section_) {
            Fail("ключ «" + QuotedText(key) +
                     "» стоит до первого заголовка раздела. Поставьте перед ним заголовок "
                     "его раздела: [project] или [beam 1].",
                 key);
        }
        const bool inBeam = BeamSectionNumber(*section_).has_value();
        const auto known = [&key](const auto& keys) {
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        };
        if (inBeam ? !known(kBeamKeys) : !known(kProjectKeys)) {
            Fail("в разделе [" + *section_ + "] нет ключа «" + QuotedText(key) +
                     "». Ключи этого раздела: " + (inBeam ? KeyList(kBeamKeys) : KeyList(kProjectKeys)) + ".",
                 key);
        }
        // The set entry joins section and key, as in "beam 2/name", so the same key may appear
        // once in each section.
        if (!keys_.insert(*section_ + "/" + key).second) {
            Fail("ключ «" + key + "» раздела [" + *section_ +
                     "] встречается второй раз. Оставьте одно значение.",
                 key);
        }
        // A BadIniValue raised while reading the value, while checking it for control characters
        // or inside the key handlers is reported at the current line, showing the value as
        // written.
        try {
            std::string value = IniValue(line);
            RefuseIniControlCharacters(value);
            if (inBeam) {
                BeamKey(key, std::move(value));
            } else {
                ProjectKey(key, std::move(value));
            }
        } catch (const BadIniValue& bad) {
            Fail("значение «" + QuotedText(line.Shown) + "» ключа «" + key + "» не подходит: " + bad.Reason +
                     ".",
                 key);
        }
    }

    void ProjectKey(const std::string& key, std::string value) {
        ProjectInfo& info = project_.Project;
        (key == "object" ? info.Object : key == "element" ? info.Element : info.Designer) = std::move(value);
    }

    void BeamKey(const std::string& key, std::string value) {
        ProjectBeam& beam = project_.Beams.back();
        if (key == "design") {
            if (value.empty()) {
                throw BadIniValue{"нужен путь к файлу расчета балки"};
            }
            beam.Design = std::move(value);
            // Setting Line here is what lets CheckLastBeam see that the design was given.
            beam.Line = lineNumber_;
        } else if (key == "name") {
            if (value.empty()) {
                throw BadIniValue{"нужна марка балки"};
            }
            if (const auto earlier = names_.find(value); earlier != names_.end()) {
                throw BadIniValue{"марка уже дана балке [" + BeamSectionName(earlier->second) +
                                  "], а марки балок проекта не повторяются"};
            }
            // The beam has already been added, so Beams.size() is its number from 1, and the
            // duplicate message can name the earlier section.
            names_.emplace(value, project_.Beams.size());
            beam.Name = std::move(value);
        } else if (key == "count") {
            beam.Count = ParseCount(value);
        } else {
            beam.Group = std::move(value);
        }
    }

    std::string fileName_;
    BeamProject project_;
    int lineNumber_ = 0;
    int beamLine_ = 0;  // the header of the last beam section
    std::optional<std::string> section_;
    std::set<std::string> sections_;
    std::set<std::string> keys_;
    std::map<std::string, std::size_t> names_;  // each mark and its beam's number
};

// What no project file can carry: the reader would refuse it.
void RefuseText(std::string_view value, std::string_view key, const ProjectBeam* beam, std::size_t number) {
    const char* reason = nullptr;
    if (!IsValidUtf8(value)) {
        reason = "это не текст в кодировке UTF-8";
    } else if (std::any_of(value.begin(), value.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
        reason = "в нем есть табуляция, перевод строки или другой управляющий символ";
    } else if (beam != nullptr && value.empty() && (key == "design" || key == "name")) {
        reason = "оно не задано";
    }
    if (reason != nullptr) {
        const std::string where = beam != nullptr ? " балки " + std::to_string(number) : " проекта";
        throw Error(ErrorKind::Input,
                    "Значение «" + std::string(key) + "»" + where +
                        " нельзя записать в файл проекта: " + reason + ". Исправьте это значение.",
                    ErrorPlace{{}, 0, std::string(key)});
    }
}

}  // namespace

Error ProjectFileError(const std::string& fileName, int line, const std::string& problem,
                       const std::string& key) {
    // The path is built from the UTF-8 bytes through std::u8string, so a non-ASCII name is taken
    // as UTF-8.
    std::string message = "Файл проекта «" + QuotedText(fileName, std::string::npos) + "»";
    if (line > 0) {
        message += ", строка " + std::to_string(line);
    }
    return Error(ErrorKind::Input, message + ": " + problem,
                 {fs::path(std::u8string(fileName.begin(), fileName.end())), line, key});
}

BeamProject BeamProjectFromText(std::string_view text, const std::string& fileName) {
    std::string decoded;
    try {
        text = IniFileText(text, decoded);
    } catch (const BadIniText& bad) {
        throw ProjectFileError(fileName, 0, bad.Problem);
    }
    Parser parser(fileName);
    ForEachIniLine(text, [&parser](std::string_view raw) { parser.Line(raw); });
    return parser.Finish();
}

BeamProject LoadBeamProjectFile(const fs::path& path) {
    std::string text;
    try {
        text = ReadFileBytes(path, kMaxProjectFileSize);
    } catch (const Error& error) {
        if (error.Code() == std::errc::file_too_large) {
            throw ProjectFileError(PathToUtf8(path), 0,
                                   "файл больше 1 МиБ, а проект из 200 балок занимает несколько десятков "
                                   "килобайт. Проверьте, тот ли это файл.");
        }
        throw FileReadError(path, error.Code(), "файл проекта",
                            "Проверьте путь к файлу и права на его чтение.");
    }
    return BeamProjectFromText(text, PathToUtf8(path));
}

std::string BeamProjectText(const BeamProject& project) {
    if (project.Beams.size() > kMaxProjectBeams) {
        throw Error(ErrorKind::Input, "В проекте " + std::to_string(project.Beams.size()) +
                                          " балок, а в файл проекта их помещается не больше " +
                                          std::to_string(kMaxProjectBeams) +
                                          ". Разделите проект на несколько.");
    }
    std::string text;
    // Writes "key =" alone for an empty value, and otherwise adds the value quoted where it needs
    // quoting.
    const auto key = [&text](std::string_view name, std::string_view value) {
        text.append(name).append(" =");
        if (!value.empty()) {
            text.append(" ").append(IniQuotedWhereNeeded(value));
        }
        text += '\n';
    };
    const ProjectInfo& info = project.Project;
    // [project] is written only when one of its texts is given, and within it only the texts that
    // are given; each text is still checked even when empty.
    if (!info.Object.empty() || !info.Element.empty() || !info.Designer.empty()) {
        text += "[project]\n";
        const std::array<std::pair<std::string_view, const std::string*>, 3> texts{
            {{"object", &info.Object}, {"element", &info.Element}, {"designer", &info.Designer}}};
        for (const auto& [name, value] : texts) {
            RefuseText(*value, name, nullptr, 0);
            if (!value->empty()) {
                key(name, *value);
            }
        }
    }
    for (std::size_t i = 0; i < project.Beams.size(); ++i) {
        const ProjectBeam& beam = project.Beams[i];
        RefuseText(beam.Design, "design", &beam, i + 1);
        RefuseText(beam.Name, "name", &beam, i + 1);
        RefuseText(beam.Group, "group", &beam, i + 1);
        // The first section gets no leading blank line when [project] was not written. A count of
        // 1 is left out because the reader defaults to 1.
        text += (text.empty() ? "[" : "\n[") + BeamSectionName(i + 1) + "]\n";
        key("design", beam.Design);
        key("name", beam.Name);
        if (beam.Count != 1) {
            key("count", std::to_string(beam.Count));
        }
        if (!beam.Group.empty()) {
            key("group", beam.Group);
        }
    }
    return text;
}

fs::path BeamDesignFile(const fs::path& projectFile, const ProjectBeam& beam) {
    const fs::path design(std::u8string(beam.Design.begin(), beam.Design.end()));
    // operator/ returns the right-hand side unchanged when it is absolute, so an absolute design
    // path stays as it is.
    return projectFile.parent_path() / design;
}

std::string DesignPathText(const fs::path& design, const fs::path& projectFolder) {
    // A failure of fs::absolute is ignored through the error code. lexically_relative gives an
    // empty path when no relative path exists, such as on another root, and the absolute path is
    // then used. For example, /p/beams/b1.ini seen from /p/proj becomes "../beams/b1.ini".
    std::error_code error;
    const fs::path absoluteDesign = fs::absolute(design, error).lexically_normal();
    const fs::path absoluteFolder = fs::absolute(projectFolder, error).lexically_normal();
    fs::path relative = absoluteDesign.lexically_relative(absoluteFolder);
    if (relative.empty()) {
        relative = absoluteDesign;
    }
    const std::u8string text = relative.generic_u8string();
    return std::string(text.begin(), text.end());
}

bool LooksLikeBeamProject(std::string_view text) {
    // The first section other than [project] decides the result, and once found is set the
    // remaining lines are skipped. An unreadable line before any such section makes the answer
    // false, and so does a text without one.
    std::optional<bool> found;
    ForEachIniLine(text, [&found](std::string_view raw) {
        if (found) {
            return;
        }
        try {
            const IniLine line = ReadIniLine(raw, {});
            if (line.Type == IniLine::Kind::Section && line.Name != kProjectSection) {
                found = BeamSectionNumber(line.Name).has_value();
            }
        } catch (const BadIniLine&) {
            found = false;
        }
    });
    return found.value_or(false);
}

bool IsBeamProjectFile(const fs::path& file) {
    // The first of the beams stands after at most the project's few texts.
    constexpr std::size_t kHead = 64 * 1024;
    try {
        // The whole file is read, up to the size limit, but only the first 64 KiB of its decoded
        // text is examined. A read failure or an unreadable encoding gives false.
        const std::string bytes = ReadFileBytes(file, kMaxProjectFileSize);
        std::string decoded;
        return LooksLikeBeamProject(IniFileText(bytes, decoded).substr(0, kHead));
    } catch (const Error&) {
        return false;
    } catch (const BadIniText&) {
        return false;
    }
}

std::string BeamInMessages(const ProjectBeam& beam, std::size_t number) {
    return "Балка «" + QuotedText(beam.Name) + "» ([" + BeamSectionName(number) + "])";
}

std::vector<ProjectBeamDesign> LoadProjectBeamDesigns(const fs::path& projectFile, const BeamProject& project,
                                                      const SectionCatalog& catalog, char decimalSeparator) {
    std::vector<ProjectBeamDesign> designs;
    designs.reserve(project.Beams.size());
    for (std::size_t i = 0; i < project.Beams.size(); ++i) {
        const ProjectBeam& beam = project.Beams[i];
        const fs::path file = BeamDesignFile(projectFile, beam);
        // The status is taken with an error code, so a missing path becomes a project-file error
        // at the beam's design line instead of a read failure. exists(status) separates a folder
        // or device from a missing path; when status gives no error code, "no such file" is
        // reported.
        std::error_code error;
        const fs::file_status status = fs::status(file, error);
        if (!fs::is_regular_file(status)) {
            const std::string reason =
                fs::exists(status)
                    ? "это не файл, а папка или устройство"
                    : FileReason(error ? error : std::make_error_code(std::errc::no_such_file_or_directory));
            throw ProjectFileError(PathToUtf8(projectFile), beam.Line,
                                   "файл расчета «" + QuotedText(beam.Design) + "» балки «" +
                                       QuotedText(beam.Name) + "» не открыть («" +
                                       QuotedText(PathToUtf8(file), 200) + "»: " + reason +
                                       "). Путь к файлу расчета отсчитывается от папки файла проекта.",
                                   "design");
        }
        try {
            designs.push_back({beam, file, LoadDesignFile(file, catalog, decimalSeparator)});
        } catch (const Error& failure) {
            // The error keeps its kind, place and code, and only its message gains the beam in
            // front.
            throw Error(failure.Kind(), BeamInMessages(beam, i + 1) + ": " + failure.what(),
                        {failure.Path(), failure.Line(), failure.Field()}, failure.Code());
        }
    }
    return designs;
}

}  // namespace balka
