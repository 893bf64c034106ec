#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/section_result.h"
#include "input/design_input.h"
#include "input/form_state.h"

namespace balka {

// The flange materials the program has values for.
inline constexpr std::string_view kWoodFlange = "Древесина";
inline constexpr std::string_view kLvlFlange = "LVL";

bool IsKnownFlangeMaterial(std::string_view flangeMaterial);

// R_см.90, MPa: local crushing across the grain in the support parts of a structure (SP 64, table 3,
// item 4а), taken for both flange materials.
inline constexpr double kCrushingAcrossGrain = 3.0;

// R_см.90 with the factors of R_с (K1 / γ_н(сс)), MPa, m_д,1 being that of the force crushing the flange (a
// support's reaction, a post's load): the crushing resistance of the bearing at a support and under a post.
double CrushingResistance(const DesignInput& input, double md1);

// m_в·m_т·m_д,1 of the glue joint, whose stress follows the shear (m_д,1 of the shear).
double GlueJointFactor(const DesignInput& input);

// σ = 10·R / (b·l), MPa, of a reaction R (kgf) on a flange b wide over a bearing l long (mm).
inline double BearingStress(double reaction, double width, double length) {
    return 10.0 * reaction / (width * length);
}

// The constants of the buckling factor of a compressed flange: a of φ = 1 − a·(λ/100)² up to λ = 70 and A
// of φ = A/λ² above it. Each material has the pair under which φ is continuous at λ = 70.
struct BucklingConstants {
    double CoefA = 0.0;
    double CoefBigA = 0.0;
};
BucklingConstants BucklingConstantsOf(std::string_view flangeMaterial);

// The buckling factor of a compressed flange `width` mm wide held at points lp apart (m), formulas 7 and 8
// of SP 64.
struct Buckling {
    bool Needed = false;  // the check is needed when 7b does not exceed lp
    double Slenderness = 0.0;
    double Factor = 0.0;
    double CoefA = 0.0;
    double CoefBigA = 0.0;
};
Buckling BucklingAt(double width, BucklingConstants constants, double lp);

// How the compressed flange is held out of plane: all along (decking), at points FixingLength apart, or
// (neither) at the supports only. Continuous restraint wins when both are set.
struct FlangeRestraint {
    bool Continuous = false;
    bool AtPoints = false;
};

FlangeRestraint FlangeRestraintOf(const FormState& form);

// What a calculation of a section fills: everything a report, the window or the JSON shows, or only what its
// verdicts and its utilisation need (a selection's rows that nobody reads further): the principal stresses,
// the usual reading's deflection by the shear line of the whole beam and its supports' bearing records
// without a bearing length given, which judge nothing, left out.
enum class SectionDetail { Full, Verdicts };

// Fills the material values, the reduced geometry, every check and its verdict of one section from the
// analysis results in input (RunAnalysis must have run for the current input). The caller fills the
// catalogue data, GrooveDepth and one empty span record per span (see section_from_catalogue.h); the
// records of the bottom flange over the supports, of the overhangs, of the bearing, the posts, the web and
// the holes in it (hole_checks.h) are made here. Every other field is written.
//
// A check passes only when its acting value and its limit are finite and the acting value does not
// exceed the limit. A section whose flange material is unknown, with a zero or negative dimension, or
// whose flanges leave no web between them (h <= 2·h_п),
// has no meaningful properties: every check it undergoes fails.
// Throws std::invalid_argument when section.Spans does not hold one record per span of input.
void CalculateSection(TCalculateSection& section, const DesignInput& input, FlangeRestraint restraint,
                      SectionDetail detail = SectionDetail::Full);

// Whether the bottom flange over a hogging zone of a span is checked whatever the options: in a span beside
// an overhang's support (the back span of a cantilever), or touching no intermediate support (uplift in a
// span, upward loads). Over an intermediate support the bottom flange has a check of its own, which the
// options ask for.
inline bool IsAlwaysCheckedZone(const HoggingZone& zone) {
    return zone.BesideOverhang || !zone.AtIntermediateSupport;
}

// The spacing of the bottom flange's restraints over a hogging zone, m: the zone's length along the axis, or
// the given spacing when that is shorter.
double ZoneRestraintSpacing(const HoggingZone& zone, const std::optional<double>& bottomRestraintSpacing);

// The bottom flange over an intermediate support of a calculated section, held at points spacing (m) apart
// and compressed by the support moment |M| (kgf·m) and the axial compression (kgf) of an inclined beam.
TBottomFlangeRecord CheckBottomFlangeAt(const TCalculateSection& section, int support, double spacing,
                                        double moment, double axial);

// The moment and the axial force a flange's check takes, kgf·m and kgf, both in magnitude: the axial force
// only where it adds to the moment's stress in that flange (0 on a horizontal beam).
struct FlangeForces {
    double Moment = 0.0;
    double Axial = 0.0;
};
// The tension flange: where 10⁴·|M|/W + 10·N/A with N the axial tension is largest over the whole beam (the
// largest |M| of a horizontal beam).
FlangeForces TensionFlangeForces(const TCalculateSection& section, const DesignInput& input);
// The compressed flange of span `span` (from 0): the same with the axial compression, over the span.
FlangeForces SpanStabilityForces(const TCalculateSection& section, const DesignInput& input,
                                 std::size_t span);
// σ = 10⁴·|M| / W + 10·N / A_пр,п of a flange, MPa.
double FlangeStress(const TCalculateSection& section, FlangeForces forces);
// σ = 10⁴·|M| / (φ·W) + 10·N / (φ·A_пр,п) of a compressed flange whose buckling factor is φ, MPa.
double CompressedFlangeStress(const TCalculateSection& section, double moment, double axial, double factor);

// The largest axial compression of an inclined beam under the design load, kgf, 0 on a horizontal beam: at
// support `support` (from 0, the first on the left) on either side of it, over a hogging zone, over an
// overhang.
double SupportAxial(const DesignInput& input, std::size_t support);
double ZoneAxial(const DesignInput& input, const HoggingZone& zone);
double OverhangAxial(const DesignInput& input, OverhangSide side);

// The least moment (in magnitude) of the always checked hogging zones of the spans that reach support
// `support` (from 0), the larger of two; nothing where none does.
std::optional<double> ZoneMomentAtSupport(const DesignInput& input, std::size_t support);

// |M| that the bottom flange over intermediate support `support` (from 0 among all supports) is checked with:
// the least moment of the always checked hogging zone of a span that reaches it, which that zone's row takes
// too (the larger of two), else the moment at the support.
double BottomFlangeMoment(const DesignInput& input, std::size_t support);

// Whether the checks can judge the section at all: the catalogue took the row, its flange material is
// known, its dimensions are positive and its flanges leave a web between them.
bool IsSoundSection(const TCalculateSection& section);

// Deflection from bending alone (f₀), mm, for an EI-scaled deflection of the analysis (kgf·m³): the
// rigidity of the deflection check, 0.7·E_п,2·I_пр,п.
double BendingDeflection(const TCalculateSection& section, double unitDeflection);

// GA_ef of the section, N, once its deflection's shear coefficient c is known: 9.6·0.7·E_п,2·I_пр,п / (c·h²),
// the stiffness under which a simply supported span under a uniform load has the shear term of formula 55.
double ShearStiffnessOf(const TCalculateSection& section);

// Deflection from shear (f_s), mm, for a GA-scaled shear deflection of the analysis (kgf·m): 10⁴ · it /
// GA_ef.
double ShearDeflection(const TCalculateSection& section, double unitShearDeflection);

// The factor of a span's bending deflection that adds its shear by formula 55 of SP 64 (k = 1): f = f₀ · (1 +
// c · (h / l)²), for a span spanLength mm long.
double SpanShearTerm(const TCalculateSection& section, int spanLength);

// A deflection with shear by the shear line of the whole beam, mm: where it is largest in magnitude among the
// points of a span's ShearLine (or of several analyses' lines) for the section, its two parts and the point;
// runs, when given, are those of line (RunsOf) and only make the search shorter.
struct DeflectionWithShear {
    std::int32_t X = 0;  // mm from the left end of the beam
    double Bending = 0.0;
    double Shear = 0.0;
};
DeflectionWithShear LargestDeflectionWithShear(const TCalculateSection& section,
                                               const std::vector<ShearLinePoint>& line,
                                               const ShearLineRuns* runs = nullptr);

// The first stress or deflection of a calculated section that is not a finite number, named for the
// user ("напряжение в растянутом поясе", "прогиб в пролете А"); nothing when all are finite.
std::optional<std::string> NonFiniteResult(const TCalculateSection& section);

// Stresses of PrincipalSections[index] from its Moment and Shear and the section's properties.
// Throws std::out_of_range for an index beyond them.
void CalculatePrincipalStress(TCalculateSection& section, std::size_t index);

}  // namespace balka
