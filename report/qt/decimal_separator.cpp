/*
 * Asks Qt for the system locale's decimal point, falling back to '.' unless it is one ASCII
 * character.
 */
#include "report/qt/decimal_separator.h"

#include <QLocale>
#include <QString>

namespace balka {

char SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80) {
        return static_cast<char>(point.at(0).unicode());
    }
    return '.';
}

}  // namespace balka
