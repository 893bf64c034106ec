// balka-cli's JSON goes by the records' field lists: each object holds the fields its list writes, under
// the list's names and in its order.

#include "cli/json_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/field_lists.h"

namespace balka {

namespace {

// Gathers the keys in the order the object yields them, so comparing the result with a vector
// checks the order of the keys as well as which ones are there.
std::vector<std::string> Keys(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// Keeps the names of the fields that the record's list marks as written, in the list's order;
// every object's keys below are compared against this.
template <typename Record>
std::vector<std::string> WrittenNames(const Record& record) {
    std::vector<std::string> names;
    for (const testing_fields::ListedField& field : testing_fields::ListedFields(record)) {
        if (field.Written) {
            names.push_back(field.Name);
        }
    }
    return names;
}

// DesignInputJson writes three keys that the field list does not hold, and they come after the
// listed ones, so they are appended to the expected names in that order.
TEST(CheckJson, EachObjectHoldsTheWrittenFieldsOfItsListInOrder) {
    DesignInput input;
    // With two spans the nested array has objects in it, and the one at index 1 can have its own
    // keys checked.
    input.Spans.resize(2);
    input.BottomFixingLength = 1.5;
    input.Diagram.resize(3);
    std::vector<std::string> inputNames = WrittenNames(input);
    inputNames.insert(inputNames.end(), {"SpanStartMm", "SchemeResource", "FormulaCounter"});
    const OrderedJson inputJson = DesignInputJson(input, {"2P", 7});
    EXPECT_EQ(Keys(inputJson), inputNames);
    ASSERT_EQ(inputJson["Spans"].size(), 2u);
    EXPECT_EQ(Keys(inputJson["Spans"][1]), WrittenNames(input.Spans[1]));

    TCalculateSection section;
    section.Spans.resize(2);
    // A set value must not add a key that the list does not write.
    section.Fault = "not written";
    // The bottom flange's records are written only when there are any.
    std::vector<std::string> withoutBottomFlange = WrittenNames(section);
    // With no BottomFlange records the key is left out altogether, so std::erase takes it out of
    // the expected names.
    std::erase(withoutBottomFlange, "BottomFlange");
    EXPECT_EQ(Keys(SectionJson(section)), withoutBottomFlange);
    section.BottomFlange.resize(1);
    const OrderedJson sectionJson = SectionJson(section);
    EXPECT_EQ(Keys(sectionJson), WrittenNames(section));
    EXPECT_EQ(Keys(sectionJson["Spans"][0]), WrittenNames(section.Spans[0]));
    EXPECT_EQ(Keys(sectionJson["BottomFlange"][0]), WrittenNames(section.BottomFlange[0]));
    // PrincipalSections is never resized here, so its four entries come from the section itself;
    // the assert guards the index 3 below.
    ASSERT_EQ(sectionJson["PrincipalSections"].size(), 4u);
    EXPECT_EQ(Keys(sectionJson["PrincipalSections"][3]), WrittenNames(section.PrincipalSections[3]));
}

}  // namespace

}  // namespace balka
