#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/beam_parts.h"
#include "input/design_input.h"
#include "input/form_state.h"
#include "input/validation.h"

namespace balka {

// What an analysis keeps: everything, or everything but the diagram points, for the many analyses whose
// diagrams are never drawn (those "Подбор" checks its sections under, the stricter readings whose notes it
// counts). The diagram is the costliest part of an analysis after the solution itself, the spans' shear
// lines the next: the stricter readings of a design in the usual reading weigh no shear line and leave
// them out too (TSpan::ShearLine empty).
enum class AnalysisDetail { Full, WithoutDiagram, WithoutDiagramOrShearLine };

// The analysis set-up of both computing commands. Validates the form into input (stopping at the first
// bad value, which is returned and after which nothing runs), then analyses the continuous beam under
// the permanent and live load and under the loads of the vibration check, and condenses the results
// into one TSpan per span and the derived values of input: the largest moment and shear, the
// support-zone values of a single span, the vibration parameters of the live-load category, the limit
// deflections and the modification factors.
//
// A load, force or deflection that is not a finite number refuses the command with NotComputableMessage
// naming it (no input within its bounds gives one).
//
// A span holding several zero-slope points keeps the deflection of largest magnitude, with its sign; so
// does it the moment of its zero-shear points.
//
// With further loads or overhangs the beam starts at the tip of the left overhang, whose support and the
// right overhang's are ones between the ends; the area loads act on the overhangs as on the spans, each
// further load with its permanent and live part (extra_load_case.h). The largest moment and shear of the
// spans and of the beam are then taken over every stretch, overhangs and point loads included, and every
// overhang gets its results (OverhangResult). The vibration analysis keeps its loads on the spans.
// Throws std::logic_error when the beam calculation rejects a scheme that passed the validation (a
// program fault, never a user error).
std::optional<Refusal> RunAnalysis(const FormState& form, char decimalSeparator, DesignInput& input,
                                   AnalysisDetail detail = AnalysisDetail::Full);

// The arrangements of the live load that a check with the form's option looks at for the validated input,
// each the parts the live load lies on (the live part of every further load with the part it stands on):
// all parts first, then every other non-empty set of the loadable parts (BeamParts) in the order of their
// bit masks with the leftmost part the lowest bit; for three spans {1}, {2}, {1,2}, {3}, {1,3}, {2,3}.
// None when the option is off (neither the arrangements nor the strict reading asked for) or the beam has
// fewer than two loadable parts (LoadablePartCount).
std::vector<LiveParts> LiveLoadArrangements(const FormState& form, const DesignInput& input);
// The same whatever the form asks for.
std::vector<LiveParts> EveryLiveLoadArrangement(const DesignInput& input);

// The analysis of RunAnalysis repeated with the live load on the given parts only: allSpans is the result
// of RunAnalysis for the form, and everything that does not depend on where the live load lies (the input,
// the vibration check, the limit deflections, the factors) is kept from it. Refused, as RunAnalysis, when a
// force or deflection is not a finite number.
Outcome<DesignInput> AnalyseLiveArrangement(const FormState& form, const DesignInput& allSpans,
                                            const LiveParts& live,
                                            AnalysisDetail detail = AnalysisDetail::Full);

// The first load, force or deflection of an analysis that is not a finite number, named for the user
// ("изгибающий момент в пролете А"); nothing when all are. Inputs within their bounds never give one: this
// keeps a value the arithmetic could not carry from ever reaching a check as zero.
std::optional<std::string> NonFiniteAnalysisValue(const DesignInput& input);

// "Расчет невозможен: <what> не является конечным числом."
std::string NotComputableMessage(std::string_view what);

}  // namespace balka
