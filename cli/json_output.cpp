/*
 * Builds the JSON that balka-cli writes with --json. Per-record converters copy each field through
 * the Value overloads, which turn non-finite doubles into null, under a member named after the
 * field. CheckJson assembles one whole object for a check: the design input, the section, the
 * summary rows, the index of the governing row, diagram points and, when load arrangements were
 * evaluated, one entry per arrangement. SelectionJsonStream writes the selection object piece by
 * piece as sections are calculated: Begin writes its head once, Add appends one section, and
 * Finish must come last to close the array and write the index of the lightest passing section.
 */
#include "cli/json_output.h"

#include <cmath>

#include <cstdint>
#include <string>
#include <utility>
#include "design/section_calculation.h"

namespace balka {

namespace {

// NaN and infinities have no JSON form, so they are written as null; a value of 0.0 / 0.0 thus
// appears as null, not as a number.
OrderedJson Value(double value) {
    return std::isfinite(value) ? OrderedJson(value) : OrderedJson(nullptr);
}
// Bools, 32-bit integers and strings are written unchanged; only doubles are screened for
// non-finite values.
OrderedJson Value(bool value) {
    return OrderedJson(value);
}
OrderedJson Value(std::int32_t value) {
    return OrderedJson(value);
}
OrderedJson Value(const std::string& value) {
    return OrderedJson(value);
}

// The member is named after the field itself, so that the two cannot drift apart.
#define BALKA_JSON_FIELD(json, record, field) (json)[#field] = Value((record).field)

// The macro stringizes its last argument, so BALKA_JSON_FIELD(j, s, Length) sets j["Length"] =
// Value(s.Length); renaming a field therefore renames the member that readers of the JSON look
// for.
OrderedJson SpanJson(const TSpan& s) {
    OrderedJson j = OrderedJson::object();
    BALKA_JSON_FIELD(j, s, Length);
    BALKA_JSON_FIELD(j, s, MomentStart);
    BALKA_JSON_FIELD(j, s, MomentExtreme);
    BALKA_JSON_FIELD(j, s, MomentEnd);
    BALKA_JSON_FIELD(j, s, ShearStart);
    BALKA_JSON_FIELD(j, s, ShearExtreme);
    BALKA_JSON_FIELD(j, s, ShearEnd);
    BALKA_JSON_FIELD(j, s, UnitDeflection);
    BALKA_JSON_FIELD(j, s, DeflectionLimit);
    BALKA_JSON_FIELD(j, s, VibUnitDeflection);
    BALKA_JSON_FIELD(j, s, VibDeflectionLimit);
    BALKA_JSON_FIELD(j, s, MaxMoment);
    BALKA_JSON_FIELD(j, s, MaxShear);
    BALKA_JSON_FIELD(j, s, HasExtreme);
    BALKA_JSON_FIELD(j, s, HasDeflectionExtreme);
    BALKA_JSON_FIELD(j, s, HasVibDeflectionExtreme);
    BALKA_JSON_FIELD(j, s, ExtremeX);
    BALKA_JSON_FIELD(j, s, VibB);
    return j;
}

// One object per span of the section's results, written in the order of s.Spans.
OrderedJson SectionSpanJson(const TCalculateSectionSpan& s) {
    OrderedJson j = OrderedJson::object();
    BALKA_JSON_FIELD(j, s, StabilityNeeded);
    BALKA_JSON_FIELD(j, s, StabilityPassed);
    BALKA_JSON_FIELD(j, s, DeflectionPassed);
    BALKA_JSON_FIELD(j, s, VibrationPassed);
    BALKA_JSON_FIELD(j, s, RestraintSpacing);
    BALKA_JSON_FIELD(j, s, Slenderness);
    BALKA_JSON_FIELD(j, s, BucklingFactor);
    BALKA_JSON_FIELD(j, s, CoefA);
    BALKA_JSON_FIELD(j, s, CoefBigA);
    BALKA_JSON_FIELD(j, s, StabilityStress);
    BALKA_JSON_FIELD(j, s, BendingDeflection);
    BALKA_JSON_FIELD(j, s, Deflection);
    BALKA_JSON_FIELD(j, s, VibBendingDeflection);
    BALKA_JSON_FIELD(j, s, VibDeflection);
    return j;
}

// One object per principal-stress section of the section's results.
OrderedJson PrincipalJson(const PrincipalStressRecord& r) {
    OrderedJson j = OrderedJson::object();
    BALKA_JSON_FIELD(j, r, Moment);
    BALKA_JSON_FIELD(j, r, Shear);
    BALKA_JSON_FIELD(j, r, NormalStress);
    BALKA_JSON_FIELD(j, r, ShearStress);
    BALKA_JSON_FIELD(j, r, PrincipalStress);
    BALKA_JSON_FIELD(j, r, PrincipalAngle);
    return j;
}

// One object per support of the bottom-flange check.
OrderedJson BottomFlangeJson(const TBottomFlangeRecord& r) {
    OrderedJson j = OrderedJson::object();
    BALKA_JSON_FIELD(j, r, Support);
    BALKA_JSON_FIELD(j, r, RestraintSpacing);
    BALKA_JSON_FIELD(j, r, StabilityNeeded);
    BALKA_JSON_FIELD(j, r, Slenderness);
    BALKA_JSON_FIELD(j, r, BucklingFactor);
    BALKA_JSON_FIELD(j, r, Moment);
    BALKA_JSON_FIELD(j, r, StabilityStress);
    BALKA_JSON_FIELD(j, r, StabilityPassed);
    return j;
}

}  // namespace

// Scalars of the design input first, then the Spans array, then SpanCount and the two fields of
// context.
OrderedJson DesignInputJson(const DesignInput& d, const DesignInputContext& context) {
    OrderedJson j = OrderedJson::object();
    BALKA_JSON_FIELD(j, d, SpanA);
    BALKA_JSON_FIELD(j, d, SpanB);
    BALKA_JSON_FIELD(j, d, SpanC);
    BALKA_JSON_FIELD(j, d, Angle);
    BALKA_JSON_FIELD(j, d, Step);
    BALKA_JSON_FIELD(j, d, ConstLoadValue);
    BALKA_JSON_FIELD(j, d, ConstLoadYf);
    BALKA_JSON_FIELD(j, d, TempLoadValue);
    BALKA_JSON_FIELD(j, d, TempLoadYf);
    BALKA_JSON_FIELD(j, d, TempLoadKd);
    BALKA_JSON_FIELD(j, d, FixingLength);
    BALKA_JSON_FIELD(j, d, CalcSpanA);
    BALKA_JSON_FIELD(j, d, CalcSpanB);
    BALKA_JSON_FIELD(j, d, CalcSpanC);
    BALKA_JSON_FIELD(j, d, TotalLengthMm);
    BALKA_JSON_FIELD(j, d, CosAngle);
    BALKA_JSON_FIELD(j, d, CosAngle2);
    BALKA_JSON_FIELD(j, d, ConstLoadNorm);
    BALKA_JSON_FIELD(j, d, TempLoadNorm);
    BALKA_JSON_FIELD(j, d, ConstLoadDesign);
    BALKA_JSON_FIELD(j, d, TempLoadDesign);
    BALKA_JSON_FIELD(j, d, TotalLoadValue);
    BALKA_JSON_FIELD(j, d, TotalLoadNorm);
    BALKA_JSON_FIELD(j, d, TotalLoadDesign);
    BALKA_JSON_FIELD(j, d, MaxMoment);
    BALKA_JSON_FIELD(j, d, MaxShear);
    BALKA_JSON_FIELD(j, d, SupportZoneMoment);
    BALKA_JSON_FIELD(j, d, SupportZoneShear);
    BALKA_JSON_FIELD(j, d, Mv);
    BALKA_JSON_FIELD(j, d, Mt);
    BALKA_JSON_FIELD(j, d, Md1);
    BALKA_JSON_FIELD(j, d, Md2);
    BALKA_JSON_FIELD(j, d, Ma);
    BALKA_JSON_FIELD(j, d, Mo);
    BALKA_JSON_FIELD(j, d, Mosb);
    BALKA_JSON_FIELD(j, d, GammaCC);
    BALKA_JSON_FIELD(j, d, DeflectionRatio);
    BALKA_JSON_FIELD(j, d, VibExcitingLoad);
    BALKA_JSON_FIELD(j, d, VibLongLoad);
    BALKA_JSON_FIELD(j, d, VibFrequency);
    BALKA_JSON_FIELD(j, d, VibLoadNorm);
    BALKA_JSON_FIELD(j, d, VibBByFormula);
    BALKA_JSON_FIELD(j, d, VibrationCheck);
    BALKA_JSON_FIELD(j, d, PrincipalCheck);
    // The spans are built as an array of objects apart from the macro, which handles single scalar
    // fields only.
    OrderedJson spans = OrderedJson::array();
    for (const TSpan& span : d.Spans) {
        spans.push_back(SpanJson(span));
    }
    j["Spans"] = std::move(spans);
    BALKA_JSON_FIELD(j, d, SpanCount);
    j["SpanStartMm"] = Value(d.TotalLengthMm);
    // These come from the context passed in, not from the design input.
    BALKA_JSON_FIELD(j, context, SchemeResource);
    BALKA_JSON_FIELD(j, context, FormulaCounter);
    return j;
}

// The section's data, strengths and geometry first, then verdicts and acting values, then the
// per-span and per-section arrays.
OrderedJson SectionJson(const TCalculateSection& s) {
    OrderedJson j = OrderedJson::object();
    BALKA_JSON_FIELD(j, s, SetName);
    BALKA_JSON_FIELD(j, s, MarkName);
    BALKA_JSON_FIELD(j, s, FlangeMaterial);
    BALKA_JSON_FIELD(j, s, WebMaterial);
    BALKA_JSON_FIELD(j, s, FlangeGrade);
    BALKA_JSON_FIELD(j, s, Height);
    BALKA_JSON_FIELD(j, s, Width);
    BALKA_JSON_FIELD(j, s, FlangeHeight);
    BALKA_JSON_FIELD(j, s, WebThickness);
    BALKA_JSON_FIELD(j, s, GrooveDepth);
    BALKA_JSON_FIELD(j, s, RcNorm);
    BALKA_JSON_FIELD(j, s, RpNorm);
    BALKA_JSON_FIELD(j, s, RiNorm);
    BALKA_JSON_FIELD(j, s, RsrNorm);
    BALKA_JSON_FIELD(j, s, RglueNorm);
    BALKA_JSON_FIELD(j, s, Ep1Norm);
    BALKA_JSON_FIELD(j, s, Ep2Norm);
    BALKA_JSON_FIELD(j, s, EwNorm);
    BALKA_JSON_FIELD(j, s, Rc);
    BALKA_JSON_FIELD(j, s, Rp);
    BALKA_JSON_FIELD(j, s, Ri);
    BALKA_JSON_FIELD(j, s, Rsr);
    BALKA_JSON_FIELD(j, s, Rglue);
    BALKA_JSON_FIELD(j, s, Ep1);
    BALKA_JSON_FIELD(j, s, Ep2);
    BALKA_JSON_FIELD(j, s, Ew1);
    BALKA_JSON_FIELD(j, s, Ew2);
    BALKA_JSON_FIELD(j, s, FlangeArea);
    BALKA_JSON_FIELD(j, s, WebArea);
    BALKA_JSON_FIELD(j, s, ReducedArea);
    BALKA_JSON_FIELD(j, s, WebHeight);
    BALKA_JSON_FIELD(j, s, FlangeCentroid);
    BALKA_JSON_FIELD(j, s, FlangeInertia);
    BALKA_JSON_FIELD(j, s, WebInertia);
    BALKA_JSON_FIELD(j, s, InertiaToFlange);
    BALKA_JSON_FIELD(j, s, InertiaToWeb);
    BALKA_JSON_FIELD(j, s, HalfStaticMoment);
    BALKA_JSON_FIELD(j, s, FlangeStaticMoment);
    BALKA_JSON_FIELD(j, s, SectionModulus);
    BALKA_JSON_FIELD(j, s, AllPassed);
    BALKA_JSON_FIELD(j, s, TensionPassed);
    BALKA_JSON_FIELD(j, s, WebShearPassed);
    BALKA_JSON_FIELD(j, s, WebBendingPassed);
    BALKA_JSON_FIELD(j, s, GluePassed);
    BALKA_JSON_FIELD(j, s, VibrationPassed);
    BALKA_JSON_FIELD(j, s, StabilityPassed);
    BALKA_JSON_FIELD(j, s, DeflectionPassed);
    BALKA_JSON_FIELD(j, s, StrengthPassed);
    BALKA_JSON_FIELD(j, s, WebStabilityNeeded);
    BALKA_JSON_FIELD(j, s, TensionStress);
    BALKA_JSON_FIELD(j, s, WebShearStress);
    BALKA_JSON_FIELD(j, s, GlueShearStress);
    BALKA_JSON_FIELD(j, s, WebBendingStress);
    BALKA_JSON_FIELD(j, s, WebSlenderness);
    OrderedJson spans = OrderedJson::array();
    for (const TCalculateSectionSpan& span : s.Spans) {
        spans.push_back(SectionSpanJson(span));
    }
    j["Spans"] = std::move(spans);
    // Always written, as an empty array when there are no records.
    OrderedJson principal = OrderedJson::array();
    for (const PrincipalStressRecord& record : s.PrincipalSections) {
        principal.push_back(PrincipalJson(record));
    }
    j["PrincipalSections"] = std::move(principal);
    // Only a check asked for (a restraint spacing of the bottom flange given) has these records.
    if (!s.BottomFlange.empty()) {
        // With no records the member is left out altogether instead of being written as an empty
        // array, so a reader must test for its presence.
        OrderedJson bottom = OrderedJson::array();
        for (const TBottomFlangeRecord& record : s.BottomFlange) {
            bottom.push_back(BottomFlangeJson(record));
        }
        j["BottomFlange"] = std::move(bottom);
    }
    BALKA_JSON_FIELD(j, s, ShearGamma);
    BALKA_JSON_FIELD(j, s, ShearCoefficient);
    return j;
}

#undef BALKA_JSON_FIELD

namespace {

// The switch covers every named state; the final return serves only a value outside the enum, such
// as an integer cast into it.
const char* VerdictName(VerdictState state) {
    switch (state) {
        case VerdictState::Pass:
            return "pass";
        case VerdictState::Fail:
            return "fail";
        case VerdictState::NotNeeded:
            return "not_needed";
        case VerdictState::NotChecked:
            return "not_checked";
    }
    return "not_checked";
}

// Absent gives null; a present value goes through Value, so a non-finite one is null too.
OrderedJson Optional(const std::optional<double>& value) {
    return value ? Value(*value) : OrderedJson(nullptr);
}

// The three checks whose row Part is a span index.
bool IsPerSpan(SummaryCheck check) {
    return check == SummaryCheck::Stability || check == SummaryCheck::Deflection ||
           check == SummaryCheck::Vibration;
}

}  // namespace

// Part is zero-based and written one-based: Part 0 becomes span 1. "span" and "point" are present
// in every row, null where they do not apply, while "support" is added only to rows of the
// bottom-flange check.
OrderedJson SummaryJson(const std::vector<SummaryRow>& rows) {
    OrderedJson list = OrderedJson::array();
    for (const SummaryRow& row : rows) {
        const bool needed = row.State != VerdictState::NotNeeded;
        OrderedJson j = OrderedJson::object();
        j["check"] = std::string(ShortCheckName(row.Check));
        j["span"] = IsPerSpan(row.Check) ? OrderedJson(row.Part + 1) : OrderedJson(nullptr);
        j["point"] =
            row.Check == SummaryCheck::PrincipalStress ? OrderedJson(row.Part + 1) : OrderedJson(nullptr);
        if (row.Check == SummaryCheck::BottomFlange) {
            j["support"] = row.Part + 1;
        }
        j["unit"] = std::string(row.Unit);
        // A not-needed row gets null acting and limit whatever values it holds; its utilisation is
        // still written from the row.
        j["acting"] = needed ? Value(row.Acting) : OrderedJson(nullptr);
        j["limit"] = needed ? Optional(row.Limit) : OrderedJson(nullptr);
        j["verdict"] = VerdictName(row.State);
        j["utilisation"] = Optional(row.Utilisation);
        j["pattern"] = row.Arrangement ? OrderedJson(*row.Arrangement) : OrderedJson(nullptr);
        list.push_back(std::move(j));
    }
    return list;
}

// One point per entry of input.Diagram; the deflection is worked out for this section by
// BendingDeflection from the point's unit deflection, while x is written as stored without the
// non-finite check.
OrderedJson DiagramsJson(const DesignInput& input, const TCalculateSection& section) {
    OrderedJson points = OrderedJson::array();
    for (const TDiagramPoint& point : input.Diagram) {
        OrderedJson j = OrderedJson::object();
        j["x"] = point.X;
        j["moment"] = Value(point.Moment);
        j["shear"] = Value(point.Shear);
        j["deflection"] = Value(BendingDeflection(section, point.UnitDeflection));
        points.push_back(std::move(j));
    }
    OrderedJson j = OrderedJson::object();
    j["points"] = std::move(points);
    return j;
}

// The index into the summary array written beside it, or null when GoverningRow picks no row.
OrderedJson GoverningJson(const std::vector<SummaryRow>& rows) {
    const std::optional<std::size_t> governing = GoverningRow(rows);
    return governing ? OrderedJson(*governing) : OrderedJson(nullptr);
}

// With no arrangements the summary comes from the section itself; otherwise from
// GoverningSummaryRows across all arrangements. Each pattern entry then repeats the input, section
// and own summary of its arrangement.
OrderedJson CheckJson(const DesignInput& input, const DesignInputContext& context,
                      const TCalculateSection& section, const std::vector<LoadArrangement>& arrangements) {
    OrderedJson j = OrderedJson::object();
    j["design_input"] = DesignInputJson(input, context);
    j["section"] = SectionJson(section);
    // Computed once so that "governing" indexes exactly the rows written under "summary".
    const std::vector<SummaryRow> rows =
        arrangements.empty() ? SummaryRows(section, input) : GoverningSummaryRows(arrangements);
    j["summary"] = SummaryJson(rows);
    j["governing"] = GoverningJson(rows);
    j["diagrams"] = DiagramsJson(input, section);
    if (!arrangements.empty()) {
        OrderedJson patterns = OrderedJson::array();
        for (const LoadArrangement& arrangement : arrangements) {
            OrderedJson entry = OrderedJson::object();
            entry["live_spans"] = arrangement.LiveSpans;
            entry["design_input"] = DesignInputJson(arrangement.Input, context);
            entry["section"] = SectionJson(arrangement.Section);
            entry["summary"] = SummaryJson(SummaryRows(arrangement.Section, arrangement.Input));
            patterns.push_back(std::move(entry));
        }
        j["patterns"] = std::move(patterns);
    }
    return j;
}

namespace {

// A dump(2) placed at a deeper level of an enclosing dump(2): every line after the first moves right.
std::string Indented(const OrderedJson& json, std::size_t level) {
    // dump(2) indents from column 0; adding level spaces after every newline shifts the inner
    // lines so the piece fits where it is written. With level 2, a line "  \"SpanA\": 3" becomes "
    // \"SpanA\": 3"; the first line gets nothing, as it follows text already on the line.
    const std::string text = json.dump(2);
    std::string indented;
    // Only a capacity hint for the added spaces; the result does not depend on it.
    indented.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        indented += c;
        if (c == '\n') {
            indented.append(level, ' ');
        }
    }
    return indented;
}

}  // namespace

// Writes nothing until Begin, Add or Finish is first called.
SelectionJsonStream::SelectionJsonStream(std::ostream& out, const DesignInput& input,
                                         DesignInputContext context)
    : Out(out), Input(input), Context(std::move(context)) {}

// Begun keeps the head from being written twice; Add and Finish both call this, so a selection
// with no sections still yields a whole object.
void SelectionJsonStream::Begin() {
    if (!Begun) {
        Out << "{\n  \"design_input\": " << Indented(DesignInputJson(Input, Context), 2)
            << ",\n  \"sections\": [";
        Begun = true;
    }
}

// The first section is preceded by a newline only and each later one by a comma; AnySection
// records which. Level 4 lines the section up inside the "sections" array. Calling Add after
// Finish would write after the closing brace.
void SelectionJsonStream::Add(const TCalculateSection& section, const SelectionRow& row) {
    Begin();
    OrderedJson j = SectionJson(section);
    j["mass_per_metre"] = row.MassPerMetre ? Value(*row.MassPerMetre) : OrderedJson(nullptr);
    j["utilisation"] = row.Utilisation ? Value(*row.Utilisation) : OrderedJson(nullptr);
    Out << (AnySection ? ",\n    " : "\n    ") << Indented(j, 4);
    AnySection = true;
}

// With sections, the array closes on its own line; with none, the output reads "sections": [],
// then "lightest_passing": null when no index is given, and the closing brace.
void SelectionJsonStream::Finish(std::optional<std::size_t> lightestPassing) {
    Begin();
    Out << (AnySection ? "\n  ],\n" : "],\n") << "  \"lightest_passing\": "
        << (lightestPassing ? std::to_string(*lightestPassing) : std::string("null")) << "\n}\n";
}

}  // namespace balka
