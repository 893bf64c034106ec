#pragma once
// A small catalogue, as file text and as the records it reads into, for the tests of the design file
// and of balka-cli.

#include <string>
#include <string_view>

#include "input/section_catalog.h"

namespace balka {

// A small catalogue: set 1 holds an LVL and a wood section, set 2 a section of a flange material the
// program does not know.
inline constexpr std::string_view kSmallCatalogue =
    "[Общее]\nКоличество наборов=2\n"
    "[Набор 1]\nКоличество=2\n"
    "[Набор 1 Балка 1]\nМарка=Л400\nПолка=LVL\nСтенка=OSB-3\nСорт=1\nh=400\nb=90\nhf=45\nts=12\n"
    "[Набор 1 Балка 2]\nМарка=Б240\nПолка=Древесина\nСтенка=OSB-3\nСорт=2\nh=240\nb=45\nhf=45\nts=9\n"
    "[Набор 2]\nКоличество=1\n"
    "[Набор 2 Балка 1]\nМарка=С300\nПолка=Сталь\nСтенка=OSB-3\nСорт=-\nh=300\nb=60\nhf=40\nts=10\n";

inline SectionCatalog SmallCatalog() {
    TMarka lvl{"Набор 1", "Л400", "LVL", "OSB-3", "1", 400, 90, 45, 12};
    TMarka wood{"Набор 1", "Б240", "Древесина", "OSB-3", "2", 240, 45, 45, 9};
    TMarka steel{"Набор 2", "С300", "Сталь", "OSB-3", "-", 300, 60, 40, 10};
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {lvl, wood}});
    catalog.Sets.push_back({2, {steel}});
    return catalog;
}

}  // namespace balka
