/*
 * Works out which design files a checked project's selection must rewrite, and rewrites them as a
 * group. ProjectSectionChanges groups the selected beams by the file they name, merging different
 * spellings of one file, and refuses when one file would need two sections. ApplySectionChanges
 * then prepares every file before replacing any: it reads the earlier text, probes for write
 * access and stages the new text. It then commits the staged texts in order, and if a commit
 * throws, it writes back the earlier text of files already replaced.
 */
#include "report/beam_project_apply.h"

#include <cerrno>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "common/error.h"
#include "common/file_reading.h"
#include "common/message_text.h"
#include "common/path_text.h"
#include "input/design_file.h"
#include "input/design_section_edit.h"
#include "output/file_writing.h"
#include "report/report_caption.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoneChanged = "Ни один файл расчета не изменен.";

// The file a path names, its links followed, for telling two spellings of one file apart.
fs::path FileKey(const fs::path& file) {
    // If the path cannot be resolved, its lexically normalised spelling is used instead. Then
    // "a/./b" and "a/b" still match, but a link and its target may not.
    std::error_code error;
    fs::path key = fs::weakly_canonical(file, error);
    return error ? file.lexically_normal() : key;
}

std::string Caption(const std::string& set, const std::string& mark) {
    // Only the set and mark are filled in; every other field keeps its default.
    FormState form;
    form.CBBeamSet = set;
    form.CBBeamMarka = mark;
    return SectionCaption(form);
}

// A change of one file made ready: its earlier text and its new text written whole beside it.
struct PreparedChange {
    // Points into the caller's vector of changes, which must outlive the prepared change.
    const SectionChange* Change = nullptr;
    fs::path Target;  // the file itself, its links followed
    std::string Earlier;
    std::unique_ptr<TAtomicFileWriter> Writer;
};

PreparedChange Prepare(const SectionChange& change, TTemporaryNames& names) {
    PreparedChange prepared{&change, {}, {}, {}};
    std::error_code error;
    // Unlike weakly_canonical, canonical fails for a missing file, so a missing file is refused
    // here with kNoneChanged added to the message.
    prepared.Target = fs::canonical(change.File, error);
    // The status is asked only when canonical succeeded. On an error, the reason comes from the
    // error code rather than from the file type.
    const fs::file_status status = error ? fs::file_status() : fs::status(prepared.Target, error);
    if (error || !fs::is_regular_file(status)) {
        const std::string reason =
            error ? FileReason(error) : std::string("это не файл, а папка или устройство");
        throw FileWriteError(change.File, reason, kNoneChanged);
    }
    try {
        // Reading is capped at kMaxDesignFileSize. A read failure is rethrown as FileReadError
        // that keeps its code and names the path as the change gave it.
        prepared.Earlier = ReadFileBytes(prepared.Target, kMaxDesignFileSize);
    } catch (const Error& failure) {
        throw FileReadError(change.File, failure.Code(), "файл расчета", kNoneChanged);
    }
    {
        // Opened for writing and closed untouched: a file that may not be written is known now.
        errno = 0;
        // Append mode opens the file without truncating it. errno is cleared just before, so any
        // value it holds afterwards comes from this open. If the stream fails without setting
        // errno, EACCES is reported.
        std::ofstream probe(prepared.Target, std::ios::binary | std::ios::app);
        if (!probe) {
            const int code = errno != 0 ? errno : EACCES;
            throw FileWriteError(change.File, FileReason(std::error_code(code, std::generic_category())),
                                 kNoneChanged);
        }
    }
    try {
        // The new text is written and finished but not committed; the target keeps its earlier
        // text until ApplySectionChanges commits.
        prepared.Writer = std::make_unique<TAtomicFileWriter>(prepared.Target, names);
        prepared.Writer->Write(DesignTextWithSection(prepared.Earlier, change.ToSet, change.ToMark));
        prepared.Writer->Finish();
    } catch (const Error& failure) {
        // Rethrown with the same kind, path, line, field and code; only the message gains
        // kNoneChanged.
        throw Error(failure.Kind(), std::string(failure.what()) + " " + std::string(kNoneChanged),
                    {failure.Path(), failure.Line(), failure.Field()}, failure.Code());
    }
    return prepared;
}

}  // namespace

Outcome<std::vector<SectionChange>> ProjectSectionChanges(const ProjectCheck& project) {
    std::vector<SectionChange> changes;
    // byFile holds only files that change, while firstBeam holds every file with a selected beam.
    std::map<fs::path, std::size_t> byFile;     // the index of each file's change
    std::map<fs::path, std::string> firstBeam;  // the beam that gave each file its section
    for (const ProjectBeamCheck& beam : project.Beams) {
        // A beam for which no section was selected neither adds a change nor fixes a file's
        // section.
        if (beam.Taken != SectionTaken::Selected) {
            continue;
        }
        const fs::path key = FileKey(beam.File);
        // try_emplace inserts only for a file's first selected beam, and first reports whether it
        // did. On later beams, earlier points to that first beam's name.
        const auto [earlier, first] = firstBeam.try_emplace(key, beam.Beam.Name);
        const auto change = byFile.find(key);
        const std::string& set = beam.Form.CBBeamSet;
        const std::string& mark = beam.Form.CBBeamMarka;
        const bool same = set == beam.DesignSetName && mark == beam.DesignMarkName;
        // A later beam of the same file is compared with the section the file already gets, or
        // with the file's own section if the first beam kept it. For example, if the first beam
        // keeps ЛБ-300 and the second is given ЛБ-360, the second beam is refused.
        if (!first) {
            const SectionChange* given = change == byFile.end() ? nullptr : &changes[change->second];
            const std::string givenSet = given != nullptr ? given->ToSet : beam.DesignSetName;
            const std::string givenMark = given != nullptr ? given->ToMark : beam.DesignMarkName;
            if (givenSet != set || givenMark != mark) {
                return Refusal{
                    std::nullopt,
                    "Балки «" + QuotedText(earlier->second) + "» и «" + QuotedText(beam.Beam.Name) +
                        "» рассчитаны по одному файлу «" + ShownPath(beam.File) +
                        "», а подбор дал им разные сечения (" + Caption(givenSet, givenMark) + "; " +
                        Caption(set, mark) +
                        "), в файл же записывается одно. Дайте этим балкам одну группу и "
                        "подберите одно сечение на группу или сделайте каждой свой файл расчета. " +
                        std::string(kNoneChanged)};
            }
            // A matching later beam joins the file's change only if one exists; otherwise the file
            // stays unchanged.
            if (given != nullptr) {
                changes[change->second].Beams.push_back(beam.Beam.Name);
            }
            continue;
        }
        // A first beam whose section is unchanged records no change, but it still fixes the file's
        // section for later beams through firstBeam.
        if (!same) {
            byFile.emplace(key, changes.size());
            changes.push_back(
                {{beam.Beam.Name}, beam.File, beam.DesignSetName, beam.DesignMarkName, set, mark});
        }
    }
    return changes;
}

std::string SectionChangeText(const SectionChange& change) {
    std::string beams;
    for (const std::string& beam : change.Beams) {
        // Joins the beam names with ", ", with no separator before the first.
        beams += (beams.empty() ? "" : ", ") + beam;
    }
    // The set appears in the captions only when it changes; otherwise only the marks are shown.
    const bool setChanges = change.FromSet != change.ToSet;
    const std::string from = setChanges ? Caption(change.FromSet, change.FromMark) : change.FromMark;
    const std::string to = setChanges ? Caption(change.ToSet, change.ToMark) : change.ToMark;
    return beams + ": " + from + " → " + to;
}

void ApplySectionChanges(const std::vector<SectionChange>& changes, TTemporaryNames& names) {
    std::vector<PreparedChange> prepared;
    prepared.reserve(changes.size());
    // Every file is prepared before any is committed, so a throw here comes before any design file
    // is replaced.
    for (const SectionChange& change : changes) {
        prepared.push_back(Prepare(change, names));
    }
    // Commits run in order. When commit i throws, only files 0 to i-1 have been replaced, and
    // those are the ones restored.
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        try {
            prepared[i].Writer->Commit();
        } catch (const Error& failure) {
            // The files already replaced take their earlier text back, as far as they let it.
            std::string stayChanged;
            for (std::size_t k = 0; k < i; ++k) {
                try {
                    // Each restore is its own atomic write. A failed restore is recorded rather
                    // than rethrown, so every earlier file still gets its attempt.
                    WriteFileAtomically(prepared[k].Target, prepared[k].Earlier, names);
                } catch (const Error&) {
                    stayChanged +=
                        (stayChanged.empty() ? "«" : ", «") + ShownPath(prepared[k].Change->File) + "»";
                }
            }
            const std::string outcome =
                stayChanged.empty()
                    ? std::string(kNoneChanged)
                    : "Файлы " + stayChanged + " уже изменены, и вернуть их прежний текст не удалось.";
            // Rethrown with the failing commit's kind, place and code. The message then says
            // either that no file changed or which files are still changed.
            throw Error(failure.Kind(), std::string(failure.what()) + " " + outcome,
                        {failure.Path(), failure.Line(), failure.Field()}, failure.Code());
        }
    }
}

}  // namespace balka
