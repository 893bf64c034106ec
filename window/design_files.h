#pragma once
// The design the main window shows, kept in a file: which file it is, whether the window still shows
// what was last read or saved (the title says so), the commands "Новый", "Открыть…", "Сохранить" and
// "Сохранить как…", and the question before unsaved changes would be lost.

#include <QString>
#include <filesystem>
#include <functional>

#include "input/form_state.h"
#include "input/section_catalog.h"

class QWidget;

namespace balka {

class DesignQuestions;
class TRecentDesigns;
class UserMessages;

// What the design files need of the main window.
struct DesignWindow {
    QWidget& Widget;
    std::function<FormState()> Read;              // the state of the controls
    std::function<void(const FormState&)> Apply;  // sets every control as the state says
    std::function<const SectionCatalog&()> Catalog;
    std::function<void()> RecentChanged;  // the list of recent designs has changed
    char DecimalSeparator;                // the edits' numbers: a design file's are read with it
};

class TDesignFiles {
public:
    // The window's title as it is now is the program's; a design's name is put before it.
    TDesignFiles(DesignWindow window, DesignQuestions& questions, UserMessages& messages,
                 TRecentDesigns& recent);

    // What the window shows now counts as saved: the start-up state, which needs no question.
    void TakeCurrentAsSaved();
    // An input changed: the title says whether the design is saved.
    void InputChanged();

    const std::filesystem::path& File() const { return File_; }
    bool IsModified() const;
    // "балка1.ini* — Балка 1.0"; the program's title alone before any design is read, saved or
    // changed.
    QString Title() const;

    // Asks about unsaved changes, then sets every control as the program starts, with no file. True when
    // the window shows the new design.
    bool New();
    // Asks about unsaved changes, then for the file, and reads it. True when a design was read.
    bool OpenChosen();
    // Asks about unsaved changes, then reads the file.
    bool OpenAfterAsking(const std::filesystem::path& file);
    // Reads the file into the window. A file that cannot be read or used is named with its fault, and
    // the window keeps everything as it was.
    bool Open(const std::filesystem::path& file);
    // Into the design's file; a new design asks where, as SaveAs does. True when written.
    bool Save();
    bool SaveAs();
    // Before the window closes or shows another design: true when nothing unsaved would be lost, or the
    // user has saved it or let it go.
    bool MayDiscardChanges();

    // Where the file dialogs start: the design's folder, else the newest recent design's, else home.
    std::filesystem::path StartFolder() const;

    // The section of file was written into it (a project's selection applied): when it is the design shown,
    // what counts as saved takes the section, and so do the controls unless the user has chosen another
    // section since; the user's other unsaved changes stay unsaved.
    void SectionWritten(const std::filesystem::path& file, const std::string& set, const std::string& mark);

private:
    bool Write(const std::filesystem::path& file);
    QString DesignName() const;
    void Remember(const std::filesystem::path& file, const FormState& saved);

    DesignWindow Window;
    DesignQuestions& Questions;
    UserMessages& Messages;
    TRecentDesigns& Recent;
    QString ProgramTitle;
    std::filesystem::path File_;
    FormState Saved;
};

}  // namespace balka
