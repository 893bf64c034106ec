#pragma once
// Long work of the window ("Подбор", the project's commands, a report's PDF) on a thread of its own, the
// windows painted meanwhile: after a moment a dialog shows what the work is doing ("Проверка балок: балка 12
// из 36") with a bar and "Отмена", which asks the work to stop. While it runs, no other command can start:
// the user's clicks, keys and closings go to that dialog only.

#include <QString>
#include <functional>

#include "common/progress.h"

class QWidget;

namespace balka {

// Runs work(progress) on a thread of its own and returns once it has ended, with the busy cursor over the
// program. Throws what the work threw: CommandCancelled when the user stopped it.
void RunInBackground(QWidget* parent, const QString& title,
                     const std::function<void(CommandProgress&)>& work);

class UserMessages;

// The same, and when the user stopped the work, says so (cancelled: what was stopped and what stayed, "Подбор
// отменен; прежняя таблица подбора сохранена.") and returns false. Other failures are thrown.
bool RunCancellable(QWidget* parent, UserMessages& messages, const QString& title, const QString& cancelled,
                    const std::function<void(CommandProgress&)>& work);

}  // namespace balka
