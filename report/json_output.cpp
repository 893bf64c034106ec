/*
 * Turns check results, selections and project totals into JSON whose keys keep the order they are
 * set in. RecordJson writes records that declare a field list generically through the Value
 * overloads, and each field's use tag decides whether it appears. Summaries, diagram points,
 * reactions, notes, the hole chart and the project lists are built key by key. Non-finite numbers
 * and absent optionals become null, and span, point, load and hole indexes are written plus one.
 * SelectionJsonStream instead writes text straight to a stream: Begin once, then Add per section,
 * then Finish, which closes the document.
 */
#include "report/json_output.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/record_fields.h"
#include "design/section_calculation.h"

namespace balka {

namespace {

// JSON has no NaN or infinity, so a non-finite number is written as null. The optional overloads
// below write null when empty and otherwise go through this one.
OrderedJson Value(double value) {
    return std::isfinite(value) ? OrderedJson(value) : OrderedJson(nullptr);
}
OrderedJson Value(bool value) {
    return OrderedJson(value);
}
OrderedJson Value(std::int32_t value) {
    return OrderedJson(value);
}
OrderedJson Value(const std::string& value) {
    return OrderedJson(value);
}
OrderedJson Value(const std::optional<double>& value) {
    return value ? Value(*value) : OrderedJson(nullptr);
}
OrderedJson Value(const std::optional<bool>& value) {
    return value ? Value(*value) : OrderedJson(nullptr);
}
OrderedJson Value(ExtraLoadType type) {
    return OrderedJson(std::string(ExtraLoadTypeName(type)));
}
OrderedJson Value(OverhangSide side) {
    return OrderedJson(std::string(OverhangSideName(side)));
}
// Declared ahead so that the Value calls inside RecordJson's lambda, which reach fields holding
// vectors or arrays of records, find these overloads. Their bodies come after ArrayOf, which they
// call and which calls RecordJson in turn.
template <typename Record>
OrderedJson Value(const std::vector<Record>& records);
template <typename Record, std::size_t N>
OrderedJson Value(const std::array<Record, N>& records);

// Whether the record writes its extended fields, asked only where a field of its list is one: the call
// depends on the field's use, so that a compiler looks for WritesExtendedFields of no other record.
template <typename Use, typename Record>
bool WritesExtended(const Record& record) {
    return WritesExtendedFields(record);
}

// The object of a record: the fields of its field list (VisitFields) under their own names, in its order.
template <typename Record>
OrderedJson RecordJson(const Record& record) {
    OrderedJson j = OrderedJson::object();
    VisitFields(record,
                [&j, &record]<typename Field, typename Use>(const char* name, const Field& field, Use) {
                    // The field's use tag decides what is written. WrittenWhenNotEmpty fields are
                    // left out when empty, WrittenWhenExtended fields appear only when the record
                    // writes its extended fields, NotWritten fields never appear, and a field of
                    // any other use always does. The branches are compile-time, so only fields
                    // tagged WrittenWhenNotEmpty need an empty().
                    if constexpr (std::is_same_v<Use, WrittenWhenNotEmpty>) {
                        if (!field.empty()) {
                            j[name] = Value(field);
                        }
                    } else if constexpr (std::is_same_v<Use, WrittenWhenExtended>) {
                        if (WritesExtended<Use>(record)) {
                            j[name] = Value(field);
                        }
                    } else if constexpr (!std::is_same_v<Use, NotWritten>) {
                        j[name] = Value(field);
                    }
                });
    return j;
}

// Writes each element as a record object, in the container's order; an empty container gives an
// empty array.
template <typename Records>
OrderedJson ArrayOf(const Records& records) {
    OrderedJson list = OrderedJson::array();
    for (const auto& record : records) {
        list.push_back(RecordJson(record));
    }
    return list;
}

template <typename Record>
OrderedJson Value(const std::vector<Record>& records) {
    return ArrayOf(records);
}
template <typename Record, std::size_t N>
OrderedJson Value(const std::array<Record, N>& records) {
    return ArrayOf(records);
}

}  // namespace

// The record's own fields come first, and the three keys set after them follow in the ordered
// object. SpanStartMm takes the total length; the other two take the context's values.
OrderedJson DesignInputJson(const DesignInput& d, const DesignInputContext& context) {
    OrderedJson j = RecordJson(d);
    j["SpanStartMm"] = Value(d.TotalLengthMm);
    j["SchemeResource"] = Value(context.SchemeResource);
    j["FormulaCounter"] = Value(context.FormulaCounter);
    return j;
}

OrderedJson SectionJson(const TCalculateSection& s) {
    return RecordJson(s);
}

namespace {

// The return after the switch covers a value outside the four enumerators, which is written as not
// checked.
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

OrderedJson Optional(const std::optional<double>& value) {
    return value ? Value(*value) : OrderedJson(nullptr);
}

// For these checks a row's Part is its span, written as span Part + 1.
bool IsPerSpan(SummaryCheck check) {
    return check == SummaryCheck::Stability || check == SummaryCheck::Deflection ||
           check == SummaryCheck::Vibration;
}

}  // namespace

// Writes one object per row, in order. span comes from the zone when there is one, else from Part
// for per-span checks, else it is null; a zone on span 0 writes span 1. point is Part + 1 only for
// principal stress. support, zone, load, hole and overhang appear only when present, while the
// other keys are always there. A NotNeeded row writes null for acting and limit, but its
// utilisation and pattern are written as they stand.
OrderedJson SummaryJson(const std::vector<SummaryRow>& rows) {
    OrderedJson list = OrderedJson::array();
    for (const SummaryRow& row : rows) {
        const bool needed = row.State != VerdictState::NotNeeded;
        OrderedJson j = OrderedJson::object();
        j["check"] = std::string(ShortCheckName(row.Check));
        j["span"] = row.Zone               ? OrderedJson(row.Zone->Span + 1)
                    : IsPerSpan(row.Check) ? OrderedJson(row.Part + 1)
                                           : OrderedJson(nullptr);
        j["point"] =
            row.Check == SummaryCheck::PrincipalStress ? OrderedJson(row.Part + 1) : OrderedJson(nullptr);
        if (row.Support) {
            j["support"] = *row.Support;
        }
        if (row.Zone) {
            j["zone"] = OrderedJson::array({row.Zone->From, row.Zone->To});
        }
        if (row.Load) {
            j["load"] = *row.Load + 1;
        }
        if (row.Hole) {
            j["hole"] = *row.Hole + 1;
        }
        if (row.Overhang) {
            j["overhang"] = std::string(OverhangSideName(*row.Overhang));
        }
        j["unit"] = std::string(row.Unit);
        j["acting"] = needed ? Value(row.Acting) : OrderedJson(nullptr);
        j["limit"] = needed ? Optional(row.Limit) : OrderedJson(nullptr);
        j["verdict"] = VerdictName(row.State);
        j["utilisation"] = Optional(row.Utilisation);
        j["pattern"] = row.Arrangement ? OrderedJson(*row.Arrangement) : OrderedJson(nullptr);
        list.push_back(std::move(j));
    }
    return list;
}

// Writes one object per point of input.Diagram, in its order. The deflection is the section's
// bending deflection from the point's unit deflection, so the same input gives other values for
// another section. axial appears only on inclined beams and is the shear times one factor for the
// whole beam: a shear of 1000 with a factor of 0.5 writes 500.
OrderedJson DiagramsJson(const DesignInput& input, const TCalculateSection& section) {
    OrderedJson points = OrderedJson::array();
    const double axialFactor = AxialForceFactor(input);
    for (const TDiagramPoint& point : input.Diagram) {
        OrderedJson j = OrderedJson::object();
        j["x"] = point.X;
        j["moment"] = Value(point.Moment);
        j["shear"] = Value(point.Shear);
        j["deflection"] = Value(BendingDeflection(section, point.UnitDeflection));
        if (input.Inclined) {
            j["axial"] = Value(point.Shear * axialFactor);
        }
        points.push_back(std::move(j));
    }
    OrderedJson j = OrderedJson::object();
    j["points"] = std::move(points);
    return j;
}

// The governing row's index into summary, written as is rather than plus one; null when no row
// governs.
OrderedJson GoverningJson(const std::optional<std::size_t>& governing) {
    return governing ? OrderedJson(*governing) : OrderedJson(nullptr);
}

// pattern and least_pattern are written as null when absent, while vertical is left out altogether
// when the reaction has none.
OrderedJson ReactionsJson(const std::vector<ReactionRow>& reactions) {
    OrderedJson list = OrderedJson::array();
    for (const ReactionRow& reaction : reactions) {
        OrderedJson j = OrderedJson::object();
        j["support"] = reaction.Support;
        j["x"] = reaction.X;
        j["design"] = Value(reaction.Design);
        j["normative"] = Value(reaction.Normative);
        j["pattern"] = reaction.Pattern ? OrderedJson(*reaction.Pattern) : OrderedJson(nullptr);
        j["least"] = Value(reaction.Least);
        j["least_pattern"] =
            reaction.LeastPattern ? OrderedJson(*reaction.LeastPattern) : OrderedJson(nullptr);
        if (reaction.Vertical) {
            j["vertical"] = Value(*reaction.Vertical);
        }
        list.push_back(std::move(j));
    }
    return list;
}

OrderedJson NotesJson(const std::vector<EngineeringNote>& notes) {
    OrderedJson list = OrderedJson::array();
    for (const EngineeringNote& note : notes) {
        OrderedJson j = OrderedJson::object();
        j["kind"] = std::string(NoteKindName(note.Kind));
        if (note.Load) {
            j["load"] = *note.Load + 1;
        }
        j["text"] = note.Text;
        j["verdict_changes"] = note.VerdictChanges;
        list.push_back(std::move(j));
    }
    return list;
}

// Per diameter, the stretches of the holes' centres, mm along the axis.
OrderedJson HoleChartJson(const std::vector<HoleChartRow>& chart) {
    OrderedJson list = OrderedJson::array();
    for (const HoleChartRow& row : chart) {
        OrderedJson zones = OrderedJson::array();
        for (const auto& [from, to] : row.Zones) {
            zones.push_back({from, to});
        }
        OrderedJson j = OrderedJson::object();
        // The diameter is rounded to the nearest whole number, so 99.6 writes 100. Each zone
        // becomes a two-element array [from, to].
        j["diameter"] = static_cast<int>(std::lround(row.Diameter));
        j["zones"] = std::move(zones);
        list.push_back(std::move(j));
    }
    return list;
}

OrderedJson CheckJson(const CheckResult& check, const DesignInputContext& context) {
    OrderedJson j = OrderedJson::object();
    j["design_input"] = DesignInputJson(check.Input, context);
    j["section"] = SectionJson(check.Section);
    j["summary"] = SummaryJson(check.Rows);
    j["governing"] = GoverningJson(check.Governing);
    j["diagrams"] = DiagramsJson(check.Input, check.Section);
    if (check.Input.Inclined) {
        // The extremes of the axial force over the whole beam, from 0 to its total length, with
        // compression and tension written separately.
        const AxialExtremes axial = AxialForceExtremes(
            check.Input.ForceSegments, AxialForceFactor(check.Input), 0, check.Input.TotalLengthMm);
        j["axial"] = {{"max_compression", Value(axial.Compression)}, {"max_tension", Value(axial.Tension)}};
    }
    j["reactions"] = ReactionsJson(check.Reactions);
    j["notes"] = NotesJson(check.Notes);
    j["verdict_changing_notes"] = check.VerdictChangingNotes;
    j["hole_chart"] = HoleChartJson(check.HoleChart);
    // patterns is left out when there are no live load arrangements. ArrangementRows.at(k) throws
    // std::out_of_range when it holds fewer row lists than there are arrangements.
    if (!check.Arrangements.empty()) {
        OrderedJson patterns = OrderedJson::array();
        for (std::size_t k = 0; k < check.Arrangements.size(); ++k) {
            const LoadArrangement& arrangement = check.Arrangements[k];
            OrderedJson entry = OrderedJson::object();
            entry["live_spans"] = arrangement.LiveSpans;
            // Written, possibly empty, for every beam with overhangs or further loads, as their other fields.
            if (WritesExtendedFields(check.Input)) {
                OrderedJson overhangs = OrderedJson::array();
                for (const OverhangSide side : arrangement.LiveOverhangs) {
                    overhangs.push_back(std::string(OverhangSideName(side)));
                }
                entry["live_overhangs"] = std::move(overhangs);
            }
            entry["design_input"] = DesignInputJson(arrangement.Input, context);
            entry["section"] = SectionJson(arrangement.Section);
            entry["summary"] = SummaryJson(check.ArrangementRows.at(k));
            patterns.push_back(std::move(entry));
        }
        j["patterns"] = std::move(patterns);
    }
    return j;
}

OrderedJson ProjectJson(const ProjectCheck& project) {
    OrderedJson beams = OrderedJson::array();
    for (const ProjectBeamCheck& beam : project.Beams) {
        OrderedJson j = OrderedJson::object();
        j["name"] = beam.Beam.Name;
        j["count"] = beam.Beam.Count;
        j["design"] = beam.Beam.Design;
        // An empty group name is written as null rather than as an empty string.
        j["group"] = beam.Beam.Group.empty() ? OrderedJson(nullptr) : OrderedJson(beam.Beam.Group);
        j["set"] = beam.Form.CBBeamSet;
        j["mark"] = beam.Form.CBBeamMarka;
        j["verdict"] = beam.Passed ? "pass" : "fail";
        if (beam.Check.Governing) {
            // Governing indexes the beam's rows, and at() throws std::out_of_range if the index
            // lies past them. Without a governing row, governing is null.
            const SummaryRow& row = beam.Check.Rows.at(*beam.Check.Governing);
            OrderedJson governing = OrderedJson::object();
            governing["check"] = std::string(ShortCheckName(row.Check));
            governing["utilisation"] = Optional(row.Utilisation);
            j["governing"] = std::move(governing);
        } else {
            j["governing"] = nullptr;
        }
        j["verdict_changing_notes"] = beam.Check.VerdictChangingNotes;
        j["length_m"] = Value(beam.PieceLength);
        j["mass_kg"] = Value(beam.PieceMass);
        beams.push_back(std::move(j));
    }
    OrderedJson materials = OrderedJson::array();
    for (const MaterialRow& row : project.Materials) {
        OrderedJson j = OrderedJson::object();
        j["set"] = row.SetName;
        j["mark"] = row.MarkName;
        j["pieces"] = row.Pieces;
        j["length_m"] = Value(row.PieceLength);
        j["total_length_m"] = Value(row.TotalLength);
        j["mass_kg"] = Value(row.Mass);
        materials.push_back(std::move(j));
    }
    OrderedJson sections = OrderedJson::array();
    for (const SectionSubtotal& section : project.BySection) {
        OrderedJson j = OrderedJson::object();
        j["set"] = section.SetName;
        j["mark"] = section.MarkName;
        j["pieces"] = section.Pieces;
        j["total_m"] = Value(section.TotalLength);
        j["mass_kg"] = Value(section.Mass);
        sections.push_back(std::move(j));
    }
    OrderedJson j = OrderedJson::object();
    j["beams"] = std::move(beams);
    j[kMaterialListKey] = std::move(materials);
    j["by_section"] = std::move(sections);
    j["passed"] = project.Passed;
    return j;
}

namespace {

// A dump(2) placed at a deeper level of an enclosing dump(2): every line after the first moves right.
std::string Indented(const OrderedJson& json, std::size_t level) {
    // Each newline is followed by level extra spaces, so the nested text lines up under the key it
    // follows. With level 2, "{\n  \"a\": 1\n}" becomes "{\n    \"a\": 1\n  }". The reserve adds
    // an eighth for the added spaces.
    const std::string text = json.dump(2);
    std::string indented;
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

// Begin, Add and Finish write to out, so the stream must outlive this object, and nothing else
// should write to it between those calls.
SelectionJsonStream::SelectionJsonStream(std::ostream& out, const DesignInput& input,
                                         DesignInputContext context)
    : Out(out), Input(input), Context(std::move(context)) {}

void SelectionJsonStream::Begin() {
    // Begun makes the opening, the design input and the start of the sections array appear once,
    // whether the first call is Add or Finish.
    if (!Begun) {
        Out << "{\n  \"design_input\": " << Indented(DesignInputJson(Input, Context), 2)
            << ",\n  \"sections\": [";
        Begun = true;
    }
}

void SelectionJsonStream::Add(const TCalculateSection& section, const SelectionRow& row) {
    Begin();
    OrderedJson j = SectionJson(section);
    j["mass_per_metre"] = row.MassPerMetre ? Value(*row.MassPerMetre) : OrderedJson(nullptr);
    j["utilisation"] = row.Utilisation ? Value(*row.Utilisation) : OrderedJson(nullptr);
    // The first section follows the opening bracket on a new line, and each later one is preceded
    // by a comma. Level 4 matches the depth of the array's elements.
    Out << (AnySection ? ",\n    " : "\n    ") << Indented(j, 4);
    AnySection = true;
}

void SelectionJsonStream::Finish(std::optional<std::size_t> lightestPassing,
                                 std::optional<std::size_t> lightestWithoutNotes) {
    const auto index = [](std::optional<std::size_t> row) {
        return row ? std::to_string(*row) : std::string("null");
    };
    Begin();
    // With no sections the array closes right after its bracket as "[]"; otherwise the bracket
    // goes on its own line at depth 2. The two indexes are written as numbers or as null, and a
    // final newline ends the document.
    Out << (AnySection ? "\n  ],\n" : "],\n") << "  \"lightest_passing\": " << index(lightestPassing)
        << ",\n  \"lightest_without_notes\": " << index(lightestWithoutNotes) << "\n}\n";
}

}  // namespace balka
