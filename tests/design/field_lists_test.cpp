// The field lists beside the records that balka-cli writes field by field: each names every field of its
// record once, in declared order, so that a field added to a record and not to its list, or a list out of
// the record's order, fails here instead of going missing from the JSON or changing its order.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "design/section_result.h"
#include "input/design_input.h"
#include "input/span_result.h"
#include "tests/support/field_lists.h"

namespace balka {

namespace {

using testing_fields::FieldCount;
using testing_fields::ListedField;
using testing_fields::ListedFields;

template <typename Record>
class FieldList : public ::testing::Test {};

using Records = ::testing::Types<DesignInput, TSpan, TCalculateSection, TCalculateSectionSpan,
                                 TBottomFlangeRecord, HoggingZoneRecord, HoggingZone, LeastCombination,
                                 PrincipalStressRecord, OverhangRecord, ExtraLoad, LongTermMoments,
                                 PointBearingRecord, WebForceRecord, WebCapacities, HoleRecord>;
TYPED_TEST_SUITE(FieldList, Records);

TYPED_TEST(FieldList, NamesEveryFieldOnceInDeclaredOrder) {
    const TypeParam record{};
    const std::vector<ListedField> fields = ListedFields(record);
    EXPECT_EQ(fields.size(), FieldCount<TypeParam>()) << "a field of the record is missing from its list";
    std::set<std::string> names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_LT(fields[i].Offset, sizeof(TypeParam)) << fields[i].Name << " is not a field of the record";
        EXPECT_TRUE(names.insert(fields[i].Name).second) << fields[i].Name << " is listed twice";
        if (i > 0) {
            EXPECT_GT(fields[i].Offset, fields[i - 1].Offset)
                << fields[i].Name << " is listed before a field declared ahead of it";
        }
    }
}

}  // namespace

}  // namespace balka
