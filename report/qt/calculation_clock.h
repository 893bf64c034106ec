#pragma once
// The clock of the documents' title block on the system's local time.

#include "report/title_block.h"

namespace balka {

// The local time now, to the minute.
CalculationTime CurrentCalculationTime();

}  // namespace balka
