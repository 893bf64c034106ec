/*
 * Loads qtbase_ru from Qt's installed translations path and returns nullptr when loading fails.
 */
#include "window/qt_translations.h"

#include <QLibraryInfo>

namespace balka {

std::unique_ptr<QTranslator> LoadQtRussianTranslator() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return translator;
}

}  // namespace balka
