/*
 * Reads the local wall-clock time once through Qt and returns its year, month, day, hour and
 * minute.
 */
#include "report/qt/calculation_clock.h"

#include <QDateTime>

namespace balka {

CalculationTime CurrentCalculationTime() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute()};
}

}  // namespace balka
