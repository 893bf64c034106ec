// The page's fields are a design file's keys: read as that file, shown as it is written, and a refusal names
// the field of its input.

#include "web/page_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "common/error.h"
#include "input/validation.h"
#include "tests/support/expect_error.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

TEST(PageFields, AFormShownAndReadBackIsTheSameForm) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    FormState form = StartupFormState(catalog);
    form.SpanCount = 2;
    form.LESpanA = "4,8";
    form.LEOverhangRight = "1,2";
    // Texts a design file keeps only in quotes: blanks at the ends, a quote first, a comment sign.
    form.Project = {" Дом ; корпус 2 ", "\"Б-1\"", "Иванов # И."};
    for (int i = 1; i <= 11; ++i) {  // ten and more: "load 10" comes after "load 9", not after "load 1"
        ExtraLoadForm load;
        load.X = std::to_string(i) + ",5";
        load.Permanent = std::to_string(100 + i);
        load.Name = "Стойка " + std::to_string(i);
        form.ExtraLoads.push_back(load);
    }
    form.Holes = {{HoleShape::Round, "1,2", "100", "", "", "Вытяжка"},
                  {HoleShape::Rectangular, "2,5", "", "200", "120", ""}};
    const PageFields fields = FieldsOfForm(form);
    EXPECT_EQ(fields["scheme"]["span_a"], "4.8");  // a design file's numbers have "."
    EXPECT_EQ(fields["project"]["object"], " Дом ; корпус 2 ");
    EXPECT_EQ(fields["load 11"]["name"], "Стойка 11");
    // A hole's shape is told by its sizes' keys.
    EXPECT_EQ(fields["hole 1"], PageFields({{"x", "1.2"}, {"diameter", "100"}, {"name", "Вытяжка"}}));
    EXPECT_EQ(fields["hole 2"], PageFields({{"x", "2.5"}, {"width", "200"}, {"height", "120"}}));
    EXPECT_EQ(FormOfFields(fields, "балка.ini", catalog, ','), form);
}

TEST(PageFields, AValueNoDesignFileTakesIsRefusedNamingItsKey) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    PageFields fields = FieldsOfForm(StartupFormState(catalog));
    fields["section"]["mark"] = "Б999";
    EXPECT_THROW_MSG(FormOfFields(fields, "балка.ini", catalog, ','), ErrorKind::Input,
                     testing::HasSubstr("Б999"));
    fields = FieldsOfForm(StartupFormState(catalog));
    fields["project"]["designer"] = "Иванов\tИ. И.";
    try {
        FormOfFields(fields, "балка.ini", catalog, ',');
        ADD_FAILURE() << "a tab was taken";
    } catch (const Error& error) {
        EXPECT_EQ(error.Field(), "designer");
    }
}

TEST(PageFields, ARefusalNamesTheFieldOfItsInput) {
    const std::vector<std::tuple<InputField, std::string_view>> fields = {
        {InputField::SpanA, "span_a"},
        {InputField::Step, "step"},
        {InputField::ConstLoadYf, "permanent_yf"},
        {InputField::TempLoadKd, "live_kd"},
        {InputField::FixingLength, "restraint_spacing"},
        {InputField::BottomFixingLength, "bottom_restraint_spacing"},
        {InputField::OverhangRight, "overhang_right"},
        {InputField::Bearing, "bearing"}};
    for (const auto& [field, key] : fields) {
        const nlohmann::ordered_json json = RefusalJson({field, "сообщение"});
        EXPECT_EQ(json["key"], key);
        EXPECT_EQ(json["message"], "сообщение");
        EXPECT_TRUE(json["load"].is_null());
    }
    const nlohmann::ordered_json load =
        RefusalJson({InputField::ExtraLoad, "нагрузка", ExtraLoadCell{3, ExtraLoadColumn::LiveYf}});
    EXPECT_EQ(load["key"], "live_yf");
    EXPECT_EQ(load["load"], 3);
    const nlohmann::ordered_json hole =
        RefusalJson({InputField::Hole, "отверстие", std::nullopt, HoleCell{1, HoleColumn::Height}});
    EXPECT_EQ(hole["key"], "height");
    EXPECT_EQ(hole["hole"], 1);
    EXPECT_TRUE(hole["load"].is_null());
    EXPECT_TRUE(RefusalJson({std::nullopt, "без поля"})["key"].is_null());
}

TEST(PageFields, TheValidationsRefusalOfATypedFieldNamesThatField) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    PageFields fields = FieldsOfForm(StartupFormState(catalog));
    fields["loads"]["live_kd"] = "1,5";
    DesignInput input;
    const std::optional<Refusal> refusal =
        RunValidationPass(FormOfFields(fields, "балка.ini", catalog, ','), ',', input);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(RefusalJson(*refusal)["key"], "live_kd");
}

// A row of the holes table with no size typed yet is a hole of its shape, whose size the validation asks for
// by its cell (a design file could not hold it: it tells the shape by the sizes).
TEST(PageFields, AHoleWithNoSizeTypedIsAskedForItsSizeByItsCell) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    const std::vector<std::tuple<PageFields, HoleShape, std::string_view>> cases = {
        {{{"x", "2"}, {"diameter", ""}}, HoleShape::Round, "diameter"},
        {{{"x", "2"}, {"width", ""}, {"height", ""}, {"name", "Короб"}}, HoleShape::Rectangular, "width"},
        {{{"x", "2"}, {"width", "200"}, {"height", ""}}, HoleShape::Rectangular, "height"},
    };
    for (const auto& [hole, shape, key] : cases) {
        PageFields fields = FieldsOfForm(StartupFormState(catalog));
        fields["hole 1"] = hole;
        const FormState form = FormOfFields(fields, "балка.ini", catalog, ',');
        ASSERT_EQ(form.Holes.size(), 1u);
        EXPECT_EQ(form.Holes[0].Shape, shape);
        EXPECT_EQ(form.Holes[0].Width, hole.value("width", ""));
        EXPECT_EQ(FieldsOfForm(form)["hole 1"], hole);  // kept as typed
        DesignInput input;
        const std::optional<Refusal> refusal = RunValidationPass(form, ',', input);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(RefusalJson(*refusal)["key"], key) << refusal->Message;
        EXPECT_EQ(RefusalJson(*refusal)["hole"], 0);
        EXPECT_THAT(refusal->Message, testing::HasSubstr(": введите значение "));
    }
}

}  // namespace

}  // namespace balka
