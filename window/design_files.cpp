/*
 * Tracks which file the shown design belongs to and whether the window's controls still match what
 * was last read or written. Saved is the reference: IsModified compares a fresh Window.Read()
 * against it, and Title and MayDiscardChanges build on that comparison. Open and Write both end in
 * Remember, which sets File_ and Saved together, adds the file to the recent list and refreshes
 * the title. New clears File_ and takes the start-up state as saved. Every command that would
 * replace the design asks MayDiscardChanges first, and a failure shows a message, returns false
 * and leaves File_ and Saved untouched.
 */
#include "window/design_files.h"

#include <QDir>
#include <QSaveFile>
#include <QWidget>
#include <system_error>
#include <utility>

#include "common/bidi_text.h"
#include "input/design_file.h"
#include "input/design_text.h"
#include "window/design_questions.h"
#include "window/error_text.h"
#include "window/qt_text.h"
#include "window/recent_designs.h"
#include "window/window_services.h"

namespace balka {

namespace {

QString NativePath(const std::filesystem::path& file) {
    return QDir::toNativeSeparators(FromPath(file));
}

}  // namespace

TDesignFiles::TDesignFiles(DesignWindow window, DesignQuestions& questions, UserMessages& messages,
                           TRecentDesigns& recent)
    : Window(std::move(window)),
      Questions(questions),
      Messages(messages),
      Recent(recent),
      ProgramTitle(Window.Widget.windowTitle()) {}

// Saved becomes exactly what the controls show, so IsModified is false until the next edit.
void TDesignFiles::TakeCurrentAsSaved() {
    Saved = Window.Read();
    InputChanged();
}

void TDesignFiles::InputChanged() {
    Window.Widget.setWindowTitle(Title());
}

// Compares the controls on every call rather than keeping a flag, so an edit the user undoes by
// hand counts as unmodified again.
bool TDesignFiles::IsModified() const {
    return Window.Read() != Saved;
}

QString TDesignFiles::DesignName() const {
    // Shown in the title before the program's name: an override the file's name leaves open must not
    // turn that around.
    return File_.empty() ? QStringLiteral("Новый расчет")
                         : Qs(BidiContained(Utf8(FromPath(File_.filename()))));
}

QString TDesignFiles::Title() const {
    const bool modified = IsModified();
    // A window with no file and no edits shows only the program title; once edited, it shows
    // "Новый расчет*", a dash and the program title.
    if (File_.empty() && !modified) {
        return ProgramTitle;
    }
    return DesignName() + (modified ? QStringLiteral("*") : QString()) + QStringLiteral(" — ") + ProgramTitle;
}

std::filesystem::path TDesignFiles::StartFolder() const {
    if (!File_.empty()) {
        return File_.parent_path();
    }
    // front() is taken as the newest recent design.
    if (!Recent.Files().empty()) {
        return Recent.Files().front().parent_path();
    }
    return ToPath(QDir::homePath());
}

bool TDesignFiles::New() {
    if (!MayDiscardChanges()) {
        return false;
    }
    // The state is applied first and then taken as saved, so Saved is what the controls show after
    // Apply.
    Window.Apply(StartupFormState(Window.Catalog()));
    File_.clear();
    TakeCurrentAsSaved();
    return true;
}

bool TDesignFiles::OpenChosen() {
    if (!MayDiscardChanges()) {
        return false;
    }
    const std::filesystem::path file = Questions.FileToOpen(&Window.Widget, StartFolder());
    // An empty path means the file dialog was cancelled, and nothing changes.
    return !file.empty() && Open(file);
}

bool TDesignFiles::OpenAfterAsking(const std::filesystem::path& file) {
    return MayDiscardChanges() && Open(file);
}

bool TDesignFiles::Open(const std::filesystem::path& file) {
    std::error_code noPath;
    // The absolute form is remembered so that the recent list and later equivalent() checks do not
    // depend on the working directory; if it cannot be formed, the path as given is used.
    std::filesystem::path absolute = std::filesystem::absolute(file, noPath);
    if (noPath) {
        absolute = file;
    }
    FormState form;
    try {
        // Read into a local state first, so a failure leaves the window as it was.
        form = LoadDesignFile(absolute, Window.Catalog(), Window.DecimalSeparator);
    } catch (const Error&) {
        // The reader's message names the file and the line.
        ShowFailure(Messages, &Window.Widget, std::current_exception(), QStringLiteral("Расчет не открыт."));
        return false;
    }
    Window.Apply(form);
    // Saved comes from Window.Read() after Apply, not from form, so any difference in how the
    // controls hold the values does not show as an unsaved change.
    Remember(absolute, Window.Read());
    return true;
}

void TDesignFiles::SectionWritten(const std::filesystem::path& file, const std::string& set,
                                  const std::string& mark) {
    std::error_code error;
    // When equivalent() fails, for example because a file no longer exists, it returns false and
    // the file counts as a different one.
    if (File_.empty() || !std::filesystem::equivalent(file, File_, error)) {
        return;
    }
    FormState shown = Window.Read();
    // Compared before Saved changes: the controls take the new section only if the user had not
    // picked another one since the last save.
    const bool sectionKept = shown.CBBeamSet == Saved.CBBeamSet && shown.CBBeamMarka == Saved.CBBeamMarka;
    Saved.CBBeamSet = set;
    Saved.CBBeamMarka = mark;
    if (sectionKept) {
        shown.CBBeamSet = set;
        shown.CBBeamMarka = mark;
        Window.Apply(shown);
    }
    InputChanged();
}

bool TDesignFiles::Save() {
    return File_.empty() ? SaveAs() : Write(File_);
}

bool TDesignFiles::SaveAs() {
    const std::filesystem::path suggested =
        File_.empty() ? StartFolder() / ToPath(QStringLiteral("балка.ini")) : File_;
    const std::filesystem::path file = Questions.FileToSave(&Window.Widget, suggested);
    return !file.empty() && Write(file);
}

bool TDesignFiles::MayDiscardChanges() {
    if (!IsModified()) {
        return true;
    }
    switch (Questions.SaveChanges(&Window.Widget, DesignName())) {
        case UnsavedChangesAnswer::Save:
            // Save can still fail or be cancelled, and then the changes are not let go.
            return Save();
        case UnsavedChangesAnswer::Discard:
            return true;
        case UnsavedChangesAnswer::Cancel:
            break;
    }
    // Reached on Cancel and on any value the switch does not return for.
    return false;
}

bool TDesignFiles::Write(const std::filesystem::path& file) {
    // Read once, so the state written is the same one Remember records as saved.
    const FormState form = Window.Read();
    std::string text;
    try {
        text = DesignText(form);
    } catch (const Error&) {
        ShowFailure(Messages, &Window.Widget, std::current_exception(),
                    QStringLiteral("Расчет не сохранен."));
        return false;
    }
    // Written beside the file and put in its place at the end: a failed save leaves the old design whole.
    QSaveFile out(FromPath(file));
    // A short write counts as a failure; commit is then never reached, and the temporary file is
    // discarded.
    const auto size = static_cast<qint64>(text.size());
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), size) != size || !out.commit()) {
        Messages.ShowError(
            &Window.Widget,
            QStringLiteral("Не удалось записать файл расчета «%1» (%2). Выберите другую папку или "
                           "другое имя файла.")
                .arg(NativePath(file), out.errorString()));
        return false;
    }
    Remember(file, form);
    return true;
}

void TDesignFiles::Remember(const std::filesystem::path& file, const FormState& saved) {
    File_ = file;
    Saved = saved;
    Recent.Add(file);
    // RecentChanged is optional; an empty function is skipped.
    if (Window.RecentChanged) {
        Window.RecentChanged();
    }
    InputChanged();
}

}  // namespace balka
