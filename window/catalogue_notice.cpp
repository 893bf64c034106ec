/*
 * Builds the result pane's HTML notice from the outcome of reading the section catalogue. A read
 * error returns at once with one bold paragraph naming the file. A missing file gets its own
 * sentence; a permission, size or folder error adds a reason in parentheses, and any other error
 * adds none. Otherwise an empty catalogue gets a paragraph of its own, and the reader's problems
 * plus every refused section form a bulleted list, capped at kNoticeLineLimit items and followed
 * by a count of the rest. A readable catalogue with sets and no remarks yields an empty string.
 */
#include "window/catalogue_notice.h"

#include <QDir>
#include <string>
#include <vector>

#include "common/bidi_text.h"
#include "common/message_text.h"
#include "window/qt_text.h"

namespace balka {

namespace {

// The length limit handed to QuotedText for each remark.
constexpr std::size_t kLineCharacters = 300;

// The folder's name must not turn the rest of the sentence around.
QString ShownPath(const std::filesystem::path& file) {
    // Escaping comes last, so a path holding < or & shows literally instead of being read as
    // markup.
    return Qs(BidiContained(Utf8(QDir::toNativeSeparators(FromPath(file))))).toHtmlEscaped();
}

QString Paragraph(const QString& html) {
    return QStringLiteral("<p><b>") + html + QStringLiteral("</b></p>");
}

QString ReadFailure(const std::filesystem::path& file, std::error_code readError) {
    const QString impossible = QStringLiteral(
        ". Проверка и подбор невозможны: положите на это место файл сортамента и запустите программу снова.");
    // No parenthesized reason here: a missing file has its own sentence.
    if (readError == std::errc::no_such_file_or_directory) {
        return Paragraph(QStringLiteral("Не найден файл сортамента: ") + ShownPath(file) + impossible);
    }
    QString reason;
    if (readError == std::errc::permission_denied) {
        reason = QStringLiteral(" (нет прав на чтение)");
    } else if (readError == std::errc::file_too_large) {
        reason = QStringLiteral(" (файл слишком большой)");
    } else if (readError == std::errc::is_a_directory) {
        reason = QStringLiteral(" (это папка)");
    }
    // For any error code not matched above, reason stays empty and only the generic sentence is
    // shown.
    return Paragraph(QStringLiteral("Не удалось прочитать файл сортамента") + reason + QStringLiteral(": ") +
                     ShownPath(file) + impossible);
}

// The reader's problems, then the refused sections in the order of the lists.
std::vector<std::string> Remarks(const SectionCatalog& catalog) {
    // Starts from a copy of the reader's problems so they lead the list, ahead of the refused
    // sections.
    std::vector<std::string> remarks = catalog.Problems;
    for (const SectionSet& set : catalog.Sets) {
        for (const TMarka& section : set.Sections) {
            if (!section.Fault.empty()) {
                remarks.push_back(SectionFaultMessage(section));
            }
        }
    }
    return remarks;
}

}  // namespace

QString CatalogueNoticeHtml(const std::filesystem::path& file, std::error_code readError,
                            const SectionCatalog& catalog) {
    // The catalogue is not looked at after a failed read, since it does not reflect the file.
    if (readError) {
        return ReadFailure(file, readError);
    }
    QString html;
    // This paragraph does not return early, so the problems that may explain the empty catalogue
    // are still listed after it.
    if (catalog.Sets.empty()) {
        html +=
            Paragraph(QStringLiteral("В файле сортамента ") + ShownPath(file) +
                      QStringLiteral(" нет ни одного сечения. Проверка и подбор невозможны: добавьте в него "
                                     "наборы сечений и запустите программу снова."));
    }
    const std::vector<std::string> remarks = Remarks(catalog);
    if (!remarks.empty()) {
        html += Paragraph(QStringLiteral("Замечания к файлу сортамента ") + ShownPath(file) +
                          QStringLiteral(":"));
        html += QStringLiteral("<ul>");
        // Both bounds are checked; for example, 73 remarks list 50 items and then report 23
        // others.
        for (std::size_t i = 0; i < remarks.size() && i < kNoticeLineLimit; ++i) {
            // Escaping after QuotedText keeps any markup-like characters in a fault text literal.
            html += QStringLiteral("<li>") + Qs(QuotedText(remarks[i], kLineCharacters)).toHtmlEscaped() +
                    QStringLiteral("</li>");
        }
        html += QStringLiteral("</ul>");
        if (remarks.size() > kNoticeLineLimit) {
            html += QStringLiteral("<p>Прочих замечаний: %1.</p>").arg(remarks.size() - kNoticeLineLimit);
        }
    }
    return html;
}

}  // namespace balka
