/*
 * Keeps the recent design paths in a vector that mirrors a string list under the RecentDesigns
 * settings key. The constructor reads the list once, and Add rewrites and syncs it after every
 * change.
 */
#include "window/recent_designs.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

#include "window/qt_text.h"

namespace balka {

namespace {

const QString kKey = QStringLiteral("RecentDesigns");

}  // namespace

TRecentDesigns::TRecentDesigns(QSettings* settings) : Settings(settings) {
    if (Settings == nullptr) {
        return;
    }
    for (const QString& file : Settings->value(kKey).toStringList()) {
        // Empty entries are skipped, and entries beyond kMaxFiles are dropped, so the stored list
        // cannot make the vector exceed the limit.
        if (!file.isEmpty() && Files_.size() < kMaxFiles) {
            Files_.push_back(ToPath(file));
        }
    }
}

void TRecentDesigns::Add(const std::filesystem::path& file) {
    // Erasing first keeps each path only once. For example, adding the third of five files moves
    // it to the front and still leaves five.
    std::erase(Files_, file);
    Files_.insert(Files_.begin(), file);
    if (Files_.size() > kMaxFiles) {
        Files_.resize(kMaxFiles);
    }
    if (Settings != nullptr) {
        QStringList files;
        for (const std::filesystem::path& each : Files_) {
            files << FromPath(each);
        }
        Settings->setValue(kKey, files);
        Settings->sync();
    }
}

}  // namespace balka
