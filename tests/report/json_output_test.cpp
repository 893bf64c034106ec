// balka-cli's JSON goes by the records' field lists: each object holds the fields its list writes, under
// the list's names and in its order.

#include "report/json_output.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/support/field_lists.h"

namespace balka {

namespace {

// Collects the keys in the order items() gives them, so comparing the result with a field list
// checks the order as well as the names.
std::vector<std::string> Keys(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// Names the fields that the test support's list for this record marks as written, in list order.
// This is the key sequence the JSON writer is expected to produce for the record.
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

TEST(CheckJson, EachObjectHoldsTheWrittenFieldsOfItsListInOrder) {
    DesignInput input;
    input.Spans.resize(2);
    input.BottomFixingLength = 1.5;
    input.Diagram.resize(3);
    // Starts from every written field of the input record. Fields that this input leaves empty are
    // then taken out, and the extra keys are added.
    std::vector<std::string> inputNames = WrittenNames(input);
    // Without overhangs and further loads their fields are left out (the next test).
    for (const char* name : {"OverhangLeft", "OverhangRight", "ExtraLoads"}) {
        std::erase(inputNames, name);
    }
    // The three keys that come from beyond the field list are written last, after every listed
    // field.
    inputNames.insert(inputNames.end(), {"SpanStartMm", "SchemeResource", "FormulaCounter"});
    const OrderedJson inputJson = DesignInputJson(input, {"2P", 7});
    EXPECT_EQ(Keys(inputJson), inputNames);
    ASSERT_EQ(inputJson["Spans"].size(), 2u);
    // Each span object follows the span record's own list, not the input's list.
    EXPECT_EQ(Keys(inputJson["Spans"][1]), WrittenNames(input.Spans[1]));

    TCalculateSection section;
    section.Spans.resize(2);
    section.PrincipalSections.resize(4);
    // Fault gets a value, yet the expected keys are still only the names the list marks as
    // written.
    section.Fault = "not written";
    // The bottom flange's records are written only when there are any, so are the overhangs' (the next test).
    std::vector<std::string> withoutBottomFlange = WrittenNames(section);
    std::erase(withoutBottomFlange, "BottomFlange");
    std::erase(withoutBottomFlange, "Overhangs");
    EXPECT_EQ(Keys(SectionJson(section)), withoutBottomFlange);
    // A single bottom-flange record is enough to bring its key back, at its place in the list.
    section.BottomFlange.resize(1);
    const OrderedJson sectionJson = SectionJson(section);
    std::vector<std::string> withBottomFlange = WrittenNames(section);
    std::erase(withBottomFlange, "Overhangs");
    EXPECT_EQ(Keys(sectionJson), withBottomFlange);
    EXPECT_EQ(Keys(sectionJson["Spans"][0]), WrittenNames(section.Spans[0]));
    EXPECT_EQ(Keys(sectionJson["BottomFlange"][0]), WrittenNames(section.BottomFlange[0]));
    ASSERT_EQ(sectionJson["PrincipalSections"].size(), 4u);
    EXPECT_EQ(Keys(sectionJson["PrincipalSections"][3]), WrittenNames(section.PrincipalSections[3]));
    // A principal section built by default carries neither of these keys.
    for (const char* name : {"Support", "LeftOfSupport"}) {
        EXPECT_FALSE(sectionJson["PrincipalSections"][3].contains(name)) << name;
    }
}

// The overhangs and further loads: left out of a beam without them (its JSON stays as it was), written in
// their places of the lists with them.
TEST(CheckJson, OverhangsAndFurtherLoadsAreWrittenOnlyWhenTheBeamHasThem) {
    DesignInput input;
    input.Spans.resize(1);
    std::vector<std::string> plain = WrittenNames(input);
    for (const char* name : {"OverhangLeft", "OverhangRight", "ExtraLoads"}) {
        // std::erase returning 1 shows that each of these names stands in the list exactly once.
        EXPECT_EQ(std::erase(plain, name), 1u) << name;
    }
    plain.insert(plain.end(), {"SpanStartMm", "SchemeResource", "FormulaCounter"});
    EXPECT_EQ(Keys(DesignInputJson(input, {"1P", 0})), plain);

    ExtraLoad point;
    point.X = 2.4;
    point.Permanent = 120;
    point.Name = "Стойка";
    ExtraLoad line;
    line.Type = ExtraLoadType::Line;
    line.From = 0.5;
    line.To = 1.5;
    // Each case has only one of the three things: a left overhang, a right overhang or loads. The
    // expected names keep all three fields, so any one of them writes all three keys. For example,
    // {0.6, 0.0, {}} still writes OverhangRight as 0 and ExtraLoads as an empty array.
    for (const auto& [left, right, loads] : std::vector<std::tuple<double, double, std::vector<ExtraLoad>>>{
             {0.6, 0.0, {}}, {0.0, 0.9, {}}, {0.0, 0.0, {point, line}}}) {
        input.OverhangLeft = left;
        input.OverhangRight = right;
        input.ExtraLoads = loads;
        std::vector<std::string> names = WrittenNames(input);
        names.insert(names.end(), {"SpanStartMm", "SchemeResource", "FormulaCounter"});
        const OrderedJson json = DesignInputJson(input, {"1P", 0});
        EXPECT_EQ(Keys(json), names);
        EXPECT_EQ(json["OverhangLeft"], left);
        EXPECT_EQ(json["OverhangRight"], right);
        ASSERT_EQ(json["ExtraLoads"].size(), loads.size());
    }
    // After the loop, the input still holds the last case, with the point load first and the line
    // load second.
    const OrderedJson loads = DesignInputJson(input, {"1P", 0})["ExtraLoads"];
    EXPECT_EQ(Keys(loads[0]), WrittenNames(point));
    EXPECT_EQ(loads[0]["Type"], "point");
    EXPECT_EQ(loads[0]["X"], 2.4);
    // A field that a load's type does not use is written as null: From for a point load, X for a
    // line load.
    EXPECT_TRUE(loads[0]["From"].is_null());
    EXPECT_EQ(loads[0]["Name"], "Стойка");
    EXPECT_EQ(loads[1]["Type"], "line");
    EXPECT_TRUE(loads[1]["X"].is_null());
    EXPECT_EQ(loads[1]["To"], 1.5);

    TCalculateSection section;
    // The first overhang keeps its default side, which is written as "left"; only the second
    // overhang is set to the right.
    section.Overhangs.resize(2);
    section.Overhangs[1].Side = OverhangSide::Right;
    const OrderedJson sectionJson = SectionJson(section);
    std::vector<std::string> sectionNames = WrittenNames(section);
    std::erase(sectionNames, "BottomFlange");
    EXPECT_EQ(Keys(sectionJson), sectionNames);
    ASSERT_EQ(sectionJson["Overhangs"].size(), 2u);
    EXPECT_EQ(Keys(sectionJson["Overhangs"][1]), WrittenNames(section.Overhangs[1]));
    EXPECT_EQ(sectionJson["Overhangs"][0]["Side"], "left");
    EXPECT_EQ(sectionJson["Overhangs"][1]["Side"], "right");
}

// Only an overhang's rows carry the key "overhang"; their span and point are null.
TEST(CheckJson, OnlyOverhangRowsNameTheirOverhang) {
    // A deflection row with no Part given is written with span 1 and without an overhang key.
    SummaryRow span{.Check = SummaryCheck::Deflection, .Unit = "мм", .Acting = 3, .Limit = 20};
    SummaryRow tip{.Check = SummaryCheck::OverhangDeflection,
                   .Part = 1,
                   .PartCount = 2,
                   .Unit = "мм",
                   .Acting = 2,
                   .Limit = 4};
    // Setting Overhang turns the row into an overhang row: its span and point become null and it
    // has no support key.
    tip.Overhang = OverhangSide::Right;
    const OrderedJson rows = SummaryJson({span, tip});
    EXPECT_FALSE(rows[0].contains("overhang"));
    EXPECT_EQ(rows[0]["span"], 1);
    EXPECT_EQ(rows[1]["overhang"], "right");
    EXPECT_TRUE(rows[1]["span"].is_null());
    EXPECT_TRUE(rows[1]["point"].is_null());
    EXPECT_FALSE(rows[1].contains("support"));
}

}  // namespace

}  // namespace balka
