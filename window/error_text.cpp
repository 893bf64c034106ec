/*
 * Turns a caught exception into one message to the user. DescribeError classifies it: input and
 * usage errors go to ShowMessage, every other kind to ShowError, with the optional lead as a line
 * above.
 */
#include "window/error_text.h"

#include "common/error.h"
#include "window/qt_text.h"
#include "window/window_services.h"

namespace balka {

void ShowFailure(UserMessages& messages, QWidget* parent, std::exception_ptr error, const QString& lead) {
    const ErrorReport report = DescribeError(std::move(error));
    const QString text = (lead.isEmpty() ? QString() : lead + QStringLiteral("\n")) + Qs(report.Message);
    if (report.Kind == ErrorKind::Input || report.Kind == ErrorKind::Usage) {
        messages.ShowMessage(parent, text);
    } else {
        messages.ShowError(parent, text);
    }
}

}  // namespace balka
