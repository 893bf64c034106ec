#pragma once
// Qt's own texts in Russian, as the rest of the program: the edits' context menus, the standard
// buttons. Russian whatever the user's locale.

#include <QTranslator>
#include <memory>

namespace balka {

// Qt's Russian translation (qtbase_ru) from Qt's translations folder; nullptr when it is not there.
// The caller installs it on the application and keeps it while the application runs.
std::unique_ptr<QTranslator> LoadQtRussianTranslator();

}  // namespace balka
