/*
 * Computes the verdicts and the governing-row weight of one prepared section under many live-load
 * arrangements, and builds a demand envelope that stands for several analyses at once. Prepare
 * copies, from the section calculated for the all-parts input, everything that does not move with
 * the load: resistances, divisors, per-span buckling factors and limits, the vibration verdict,
 * point-load positions and hole models. Weigh then walks the summary rows in order. It either
 * folds weights with KeepHeavier or, in verdict-only mode, stops at the end of a group once
 * something has failed. EnvelopeOf merges analyses into one DesignInput of largest demands plus
 * lists of pairs, and Fails(DemandEnvelope) checks them one by one.
 */
#include "design/arranged_checks.h"

#include <algorithm>
#include <cmath>

#include "design/check_arithmetic.h"
#include "design/local_checks.h"

namespace balka {

namespace {

// Each formula below is written term for term as in CalculateSection, with its units and verdict rule, so
// that every acting value comes out the same to the last bit.
using namespace check_arithmetic;

// The weight of the summary row of a performed check (passed or failed) against a known limit, as WeightOf
// gives it once the row has its utilisation (UtilisationOf).
inline FlatWeight CheckWeight(double acting, double limit, bool passed) {
    // A utilisation is kept only when the ratio is finite and agrees with the verdict. Acting −3
    // against limit 4 that passed gives 0.75. A verdict that disagrees with its ratio, such as a
    // pass at ratio 1.2, keeps none, and neither does a zero or negative limit.
    FlatWeight weight;
    if (limit > 0.0) {
        const double ratio = std::fabs(acting) / limit;
        const bool agrees = passed ? ratio <= 1.0 : ratio > 1.0;
        if (std::isfinite(ratio) && agrees) {
            weight.HasUtilisation = true;
            weight.Utilisation = ratio;
        }
    }
    weight.Failed = !passed;
    // A passed row without a usable utilisation is absent from the fold, while a failed row is
    // always present, even with a zero limit.
    weight.Present = !passed || weight.HasUtilisation;
    return weight;
}

}  // namespace

// Compares with != every input the prepared data depends on. The vector sizes are compared first,
// so the index loops below stay inside both vectors. A NaN in any compared scalar makes the inputs
// differ.
bool SharesSectionData(const DesignInput& allParts, const DesignInput& in) {
    if (in.Mv != allParts.Mv || in.Mt != allParts.Mt || in.Md1 != allParts.Md1 || in.Md2 != allParts.Md2 ||
        in.Md1Shear != allParts.Md1Shear || in.Md2Shear != allParts.Md2Shear ||
        in.ReactionLongTermShares != allParts.ReactionLongTermShares || in.Angle != allParts.Angle ||
        in.Ma != allParts.Ma || in.Mo != allParts.Mo || in.Mosb != allParts.Mosb ||
        in.GammaCC != allParts.GammaCC || in.FixingLength != allParts.FixingLength ||
        in.BottomFixingLength != allParts.BottomFixingLength || in.Strict != allParts.Strict ||
        in.Bearing != allParts.Bearing || in.VibrationCheck != allParts.VibrationCheck ||
        in.Spans.size() != allParts.Spans.size() || in.Overhangs.size() != allParts.Overhangs.size()) {
        return false;
    }
    for (std::size_t i = 0; i < in.Spans.size(); ++i) {
        const TSpan& a = in.Spans[i];
        const TSpan& b = allParts.Spans[i];
        if (a.Length != b.Length || a.DeflectionLimit != b.DeflectionLimit ||
            a.VibDeflectionLimit != b.VibDeflectionLimit || a.VibUnitDeflection != b.VibUnitDeflection) {
            return false;
        }
    }
    for (std::size_t i = 0; i < in.Overhangs.size(); ++i) {
        const OverhangResult& a = in.Overhangs[i];
        const OverhangResult& b = allParts.Overhangs[i];
        if (a.Side != b.Side || a.Length != b.Length || a.DeflectionLimit != b.DeflectionLimit) {
            return false;
        }
    }
    return true;
}

// Also true for an empty list of arrangements, as std::all_of gives.
bool ArrangementsShareSectionData(const DesignInput& allParts,
                                  const std::vector<LoadArrangement>& arrangements) {
    return std::all_of(arrangements.begin(), arrangements.end(),
                       [&allParts](const LoadArrangement& arrangement) {
                           return SharesSectionData(allParts, arrangement.Input);
                       });
}

// Keeps a pointer to s, so s must outlive every later Check or Fails. allParts.Spans needs at
// least as many entries as s.Spans, since both are indexed together below. Judged is true only for
// a row with no fault.
void TArrangedChecks::Prepare(const TCalculateSection& s, const DesignInput& allParts) {
    Section = &s;
    BearingRows = HasBearingRows(allParts);
    Judged = s.Fault.empty();
    Sound = IsSoundSection(s);
    VibrationCheck = allParts.VibrationCheck;
    Rp = s.Rp;
    Rc = s.Rc;
    Ri = s.Ri;
    Rsr = s.Rsr;
    Rglue = s.Rglue;
    HalfStaticMoment = s.HalfStaticMoment;
    FlangeStaticMoment = s.FlangeStaticMoment;
    // These divisors are formed once here, so each arrangement's web shear, glue and deflection
    // need only a multiply and a divide.
    WebShearDivisor = s.InertiaToWeb * s.WebThickness;
    GlueDivisor = s.InertiaToWeb * 2.0 * s.GrooveDepth;
    WebBendingLever = s.WebBendingLever;
    InertiaToWeb = s.InertiaToWeb;
    DeflectionDivisor = kRigidityFactor * s.Ep2 * s.InertiaToFlange;
    Strict = allParts.Strict;
    FlangeWidth = s.Width;
    Buckling = BucklingConstantsOf(s.FlangeMaterial);

    Spans.resize(s.Spans.size());
    for (std::size_t i = 0; i < s.Spans.size(); ++i) {
        const TCalculateSectionSpan& span = s.Spans[i];
        const TSpan& result = allParts.Spans[i];
        SpanData& data = Spans[i];
        // VibrationPassed starts as Judged. With the vibration check off, a span's vibration
        // verdict therefore follows only whether the row was refused.
        data = SpanData{span.StabilityNeeded,
                        span.BucklingFactor,
                        SpanShearTerm(s, result.Length),
                        result.DeflectionLimit,
                        Judged,
                        FlatWeight{}};
        if (VibrationCheck) {
            // Vibration deflection = VibUnitDeflection · kUnitDeflectionToNmm3 / (kRigidityFactor
            // · Ep2 · InertiaToFlange) · ShearTerm. It is computed once because it does not change
            // with the arrangement.
            const double bending = result.VibUnitDeflection * kUnitDeflectionToNmm3 / DeflectionDivisor;
            const double deflection = bending * data.ShearTerm;
            data.VibrationPassed = Holds(std::fabs(deflection), result.VibDeflectionLimit, Sound);
            data.VibrationWeight = CheckWeight(deflection, result.VibDeflectionLimit, data.VibrationPassed);
        }
    }
    // The point loads: where each stands does not depend on the analysis, its design value does (a raised
    // load factor of a stricter reading raises it).
    PointLoads.clear();
    for (const PointBearingRecord& record : s.PointBearing) {
        const int number = record.Load;
        const bool betweenSupports =
            std::any_of(s.WebUnderLoads.begin(), s.WebUnderLoads.end(),
                        [number](const WebForceRecord& web) { return web.Number == number; });
        // Load numbers are one-based, so load 1 maps to ExtraLoads index 0. BetweenSupports marks
        // the loads that also have a web-under-load record in the section.
        PointLoads.push_back({static_cast<std::size_t>(number - 1), betweenSupports});
    }
    Overhangs.resize(s.Overhangs.size());
    for (std::size_t i = 0; i < s.Overhangs.size(); ++i) {
        const OverhangRecord& record = s.Overhangs[i];
        Overhangs[i] = OverhangData{record.StabilityNeeded, record.BucklingFactor, record.DeflectionLimit};
    }
    // There is one hole model per hole of allParts, reused for every arrangement. Weigh reads the
    // arrangement's HoleForces at the same index.
    Holes.resize(allParts.Holes.size());
    for (std::size_t i = 0; i < Holes.size(); ++i) {
        Holes[i] = HoleModelOf(s, allParts.Holes[i].Opening);
    }
}

double TArrangedChecks::TipDeflection(double unitDeflection, double unitShearDeflection,
                                      double unitRotationShearDeflection) const {
    // As CheckOverhangs sums them.
    return BendingDeflection(*Section, unitDeflection) + ShearDeflection(*Section, unitShearDeflection) +
           ShearDeflection(*Section, unitRotationShearDeflection);
}

double TArrangedChecks::SpanDeflectionWithShear(const std::vector<ShearLinePoint>& line,
                                                const ShearLineRuns* runs) const {
    const DeflectionWithShear f = LargestDeflectionWithShear(*Section, line, runs);
    // Only the sum of the bending and shear parts is compared with the limit.
    return f.Bending + f.Shear;
}

bool TArrangedChecks::DeflectionHolds(double deflection, double limit) const {
    return Holds(std::fabs(deflection), limit, Sound);
}

TArrangedChecks::BottomFlangeVerdict TArrangedChecks::BottomFlangeAt(double spacing, double moment,
                                                                     double axial) const {
    BottomFlangeVerdict verdict;
    // The need for a buckling check and its factor come from the flange width and material
    // constants at this spacing. When the check is not needed, the stress stays 0 and the verdict
    // is Judged, so a refused row never passes.
    const balka::Buckling b = BucklingAt(FlangeWidth, Buckling, spacing);
    verdict.Needed = b.Needed;
    if (b.Needed) {
        verdict.Stress = CompressedFlangeStress(*Section, moment, axial, b.Factor);
        verdict.Passed = Holds(verdict.Stress, Rc, Sound);
    } else {
        verdict.Passed = Judged;
    }
    return verdict;
}

FlatWeight TArrangedChecks::Check(const DesignInput& in, TCalculateSection* worst) const {
    return Weigh<false>(in, worst);
}

// In verdict-only mode, the Failed flag of the weight is all the caller receives.
bool TArrangedChecks::Fails(const DesignInput& in) const {
    return Weigh<true>(in, nullptr).Failed;
}

bool TArrangedChecks::Fails(const DemandEnvelope& envelope) const {
    // Input carries the largest scalar demands together with the first analysis's own deflections
    // and hogging zones. The lists below hold only the other analyses, and the first failure found
    // ends the search.
    if (Fails(envelope.Input)) {
        return true;
    }
    // Each loop is bounded by both sizes. A list left empty checks nothing, such as span pairs
    // outside the strict reading or bottom-flange pairs when the spacing is given.
    for (std::size_t i = 0; i < Overhangs.size() && i < envelope.OverhangDeflectionPairs.size(); ++i) {
        if (!DeflectionHolds(SpanDeflectionWithShear(envelope.OverhangDeflectionPairs[i]),
                             Overhangs[i].DeflectionLimit)) {
            return true;
        }
    }
    for (std::size_t i = 0; i < Spans.size() && i < envelope.SpanDeflectionPairs.size(); ++i) {
        if (!DeflectionHolds(SpanDeflectionWithShear(envelope.SpanDeflectionPairs[i]),
                             Spans[i].DeflectionLimit)) {
            return true;
        }
    }
    for (std::size_t i = 0; i < Section->BottomFlange.size() && i < envelope.BottomFlangePairs.size(); ++i) {
        for (const BottomFlangeDemand& demand : envelope.BottomFlangePairs[i]) {
            if (BottomFlangeFails(demand)) {
                return true;
            }
        }
    }
    return false;
}

template <bool VerdictOnly>
FlatWeight TArrangedChecks::Weigh(const DesignInput& in, TCalculateSection* worst) const {
    // The rows are weighed in the order of the summary; a row without a weight (a check not needed or not
    // performed, the principal stresses) leaves the fold as it is.
    FlatWeight governing;
    // In verdict-only mode a row only sets Present and Failed. Otherwise its CheckWeight competes
    // with the governing weight through KeepHeavier, so the rows are offered in summary order.
    const auto weigh = [&governing](double acting, double limit, bool passed) {
        if constexpr (VerdictOnly) {
            governing.Present = governing.Present || !passed;
            governing.Failed = governing.Failed || !passed;
        } else {
            KeepHeavier(governing, CheckWeight(acting, limit, passed));
        }
    };
    const std::size_t spans = Spans.size();

    const double tension = FlangeStress(*Section, TensionFlangeForces(*Section, in));
    const bool tensionPassed = Holds(tension, Rp, Sound);
    weigh(tension, Rp, tensionPassed);
    // Whoever asks only whether a check fails has the answer at the first failure.
    const auto answered = [&governing] { return VerdictOnly && governing.Failed; };
    if (answered()) {
        return governing;
    }

    // The stability rows of spans, supports, zones and overhangs are all folded into one flag. A
    // row that is not needed still contributes Judged.
    bool stabilityPassed = Judged;
    for (std::size_t i = 0; i < spans; ++i) {
        bool passed = Judged;
        if (Spans[i].StabilityNeeded) {
            const FlangeForces forces = SpanStabilityForces(*Section, in, i);
            const double stress =
                CompressedFlangeStress(*Section, forces.Moment, forces.Axial, Spans[i].BucklingFactor);
            passed = Holds(stress, Rc, Sound);
            weigh(stress, Rc, passed);
        }
        stabilityPassed = stabilityPassed && passed;
        if (worst != nullptr) {
            // Folding with && keeps in worst a failure from any earlier arrangement.
            worst->Spans[i].StabilityPassed = worst->Spans[i].StabilityPassed && passed;
        }
    }
    // The restraint spacing of the strict reading is the arrangement's own hogging zone: checked whole.
    for (std::size_t i = 0; i < Section->BottomFlange.size(); ++i) {
        // A given bottom restraint spacing applies at every support. Otherwise the arrangement's
        // own hogging-zone length for this support is used, and at() throws if the arrangement
        // lists fewer zones than the section has bottom-flange records. Supports are numbered from
        // 1.
        const double spacing = in.BottomFixingLength ? *in.BottomFixingLength : in.HoggingZones.at(i);
        const BottomFlangeVerdict verdict =
            BottomFlangeAt(spacing, BottomFlangeMoment(in, i + 1), SupportAxial(in, i + 1));
        const bool passed = verdict.Passed;
        if (verdict.Needed) {
            weigh(verdict.Stress, Rc, passed);
        }
        stabilityPassed = stabilityPassed && passed;
        if (worst != nullptr) {
            worst->BottomFlange[i].StabilityPassed = worst->BottomFlange[i].StabilityPassed && passed;
        }
    }
    // The hogging zones of the analysis, as CalculateSection checks them: the arrangements of one design
    // share theirs, and a stricter analysis has its own.
    std::size_t zone = 0;
    // zone advances only for the zones that are checked, and worst is written only while zone is
    // inside its SpanBottomFlange list.
    for (const HoggingZone& hogging : in.SpanHoggingZones) {
        if (!IsAlwaysCheckedZone(hogging)) {
            continue;
        }
        const BottomFlangeVerdict verdict =
            BottomFlangeAt(ZoneRestraintSpacing(hogging, in.BottomFixingLength), std::fabs(hogging.Moment),
                           ZoneAxial(in, hogging));
        if (verdict.Needed) {
            weigh(verdict.Stress, Rc, verdict.Passed);
        }
        stabilityPassed = stabilityPassed && verdict.Passed;
        if (worst != nullptr && zone < worst->SpanBottomFlange.size()) {
            worst->SpanBottomFlange[zone].StabilityPassed =
                worst->SpanBottomFlange[zone].StabilityPassed && verdict.Passed;
        }
        ++zone;
    }
    for (std::size_t i = 0; i < Overhangs.size(); ++i) {
        bool passed = Judged;
        if (Overhangs[i].StabilityNeeded) {
            const double moment = std::fabs(in.Overhangs[i].SupportMoment);
            const double axial = OverhangAxial(in, in.Overhangs[i].Side);
            const double stress =
                CompressedFlangeStress(*Section, moment, axial, Overhangs[i].BucklingFactor);
            passed = Holds(stress, Rc, Sound);
            weigh(stress, Rc, passed);
        }
        stabilityPassed = stabilityPassed && passed;
        if (worst != nullptr) {
            worst->Overhangs[i].StabilityPassed = worst->Overhangs[i].StabilityPassed && passed;
        }
    }

    if (answered()) {
        return governing;
    }

    // Web shear = kForceToN · MaxShear · HalfStaticMoment / (InertiaToWeb · WebThickness). The
    // glue check below uses FlangeStaticMoment over InertiaToWeb · 2 · GrooveDepth.
    const double webShear = kForceToN * in.MaxShear * HalfStaticMoment / WebShearDivisor;
    const bool webShearPassed = Holds(webShear, Rsr, Sound);
    weigh(webShear, Rsr, webShearPassed);
    bool holesPassed = true;
    for (std::size_t i = 0; i < Holes.size(); ++i) {
        const HoleModel& hole = Holes[i];
        // Each hole is checked for shear and flange stress under the arrangement's forces at the
        // same index. at() throws if the arrangement has fewer hole forces than allParts had
        // holes.
        const HoleStresses stresses = HoleStressesOf(hole, in.HoleForces.at(i));
        const bool shearPassed = ShearHolds(hole, stresses);
        const bool flangePassed = FlangeHolds(hole, stresses);
        weigh(stresses.Shear, hole.ShearLimit, shearPassed);
        weigh(stresses.Flange, hole.FlangeLimit, flangePassed);
        holesPassed = holesPassed && shearPassed && flangePassed;
    }
    const double webBending = kMomentToNmm * in.MaxMoment * WebBendingLever / InertiaToWeb;
    const bool webBendingPassed = Holds(webBending, Ri, Sound);
    weigh(webBending, Ri, webBendingPassed);
    const double glue = kForceToN * in.MaxShear * FlangeStaticMoment / GlueDivisor;
    const bool gluePassed = Holds(glue, Rglue, Sound);
    weigh(glue, Rglue, gluePassed);
    if (answered()) {
        return governing;
    }

    // The strict reading takes the largest deflection along the span's shear line. Otherwise the
    // bending deflection is scaled by the precomputed ShearTerm: bending of 10 mm with ShearTerm
    // 1.12 gives 11.2 mm.
    bool deflectionPassed = Judged;
    for (std::size_t i = 0; i < spans; ++i) {
        const double bending = in.Spans[i].UnitDeflection * kUnitDeflectionToNmm3 / DeflectionDivisor;
        const double deflection = Strict
                                      ? SpanDeflectionWithShear(in.Spans[i].ShearLine, &in.Spans[i].ShearRuns)
                                      : bending * Spans[i].ShearTerm;
        const bool passed = Holds(std::fabs(deflection), Spans[i].DeflectionLimit, Sound);
        weigh(deflection, Spans[i].DeflectionLimit, passed);
        deflectionPassed = deflectionPassed && passed;
        if (worst != nullptr) {
            worst->Spans[i].DeflectionPassed = worst->Spans[i].DeflectionPassed && passed;
        }
    }
    for (std::size_t i = 0; i < Overhangs.size(); ++i) {
        const OverhangResult& overhang = in.Overhangs[i];
        const double deflection = TipDeflection(overhang.UnitDeflection, overhang.UnitShearDeflection,
                                                overhang.UnitRotationShearDeflection);
        const bool passed = Holds(std::fabs(deflection), Overhangs[i].DeflectionLimit, Sound);
        weigh(deflection, Overhangs[i].DeflectionLimit, passed);
        deflectionPassed = deflectionPassed && passed;
        if (worst != nullptr) {
            worst->Overhangs[i].DeflectionPassed = worst->Overhangs[i].DeflectionPassed && passed;
        }
    }

    if (answered()) {
        return governing;
    }

    // The vibration verdicts and weights were fixed in Prepare. Here they are only folded, and
    // they are weighed only when the check is on.
    bool vibrationPassed = Judged;
    for (std::size_t i = 0; i < spans; ++i) {
        if (VibrationCheck) {
            KeepHeavier(governing, Spans[i].VibrationWeight);
        }
        vibrationPassed = vibrationPassed && Spans[i].VibrationPassed;
        if (worst != nullptr) {
            worst->Spans[i].VibrationPassed = worst->Spans[i].VibrationPassed && Spans[i].VibrationPassed;
        }
    }

    // The bearing rows close the summary; a support without a length is not checked and weighs nothing.
    bool bearingPassed = true;
    // Rows exist only when BearingRows is set. The loop stops at the shorter of the section's
    // bearing records and the arrangement's bearing lengths, and each length is scaled by 1000
    // before BearingStress.
    for (std::size_t i = 0; BearingRows && i < Section->Bearing.size() && i < in.Bearing.size(); ++i) {
        const BearingRecord& record = Section->Bearing[i];
        const double stress = BearingStress(in.Reactions.at(i).Design, record.Width, 1000.0 * in.Bearing[i]);
        const bool passed = Holds(stress, record.Resistance, Sound);
        weigh(stress, record.Resistance, passed);
        bearingPassed = bearingPassed && passed;
        // worst is updated only where it already holds a verdict for this support; an empty one
        // stays empty.
        if (worst != nullptr && worst->Bearing[i].Passed) {
            worst->Bearing[i].Passed = *worst->Bearing[i].Passed && passed;
        }
    }

    // The top flange under each post, the web at each support and under each point load between them, in
    // the order of the summary.
    bool localPassed = true;
    for (const PointLoadData& load : PointLoads) {
        const PointBearingRecord record = CheckPointBearing(*Section, in, in.ExtraLoads.at(load.Index),
                                                            static_cast<int>(load.Index + 1), Sound);
        // A point load without a stress has no bearing row, so it neither weighs nor fails.
        if (record.Stress) {
            weigh(*record.Stress, record.Resistance, *record.Passed);
            localPassed = localPassed && *record.Passed;
        }
    }
    const std::size_t supports = Section->WebAtSupports.size();
    for (std::size_t i = 0; i < supports; ++i) {
        // A support's capacities depend on its position among all supports, so the index and the
        // count are both passed. The force is the arrangement's design reaction.
        const WebForceRecord record = CheckWebForce(
            static_cast<int>(i + 1), in.Reactions.at(i).Design, SupportCapacity(Section->Web, i, supports),
            StiffenedSupportCapacity(Section->Web, i, supports), Sound);
        if (record.Passed) {
            weigh(record.Force, *record.Limit(), *record.Passed);
            localPassed = localPassed && *record.Passed;
            if (worst != nullptr && worst->WebAtSupports[i].Passed) {
                worst->WebAtSupports[i].Passed = *worst->WebAtSupports[i].Passed && *record.Passed;
            }
        }
    }
    for (const PointLoadData& load : PointLoads) {
        // Only loads marked as between supports in Prepare get a web row here, with the load's
        // design value as the force.
        if (!load.BetweenSupports) {
            continue;
        }
        const WebForceRecord record =
            CheckWebForce(static_cast<int>(load.Index + 1), DesignPointLoad(in.ExtraLoads.at(load.Index)),
                          Section->Web.PointLoad, Section->Web.PointLoadStiffened, Sound);
        if (record.Passed) {
            weigh(record.Force, *record.Limit(), *record.Passed);
            localPassed = localPassed && *record.Passed;
        }
    }

    if (worst != nullptr) {
        // strengthPassed also needs Judged, so a refused row fails strength even when every stress
        // holds. Each flag in worst is ANDed, so it ends as the worst over all arrangements.
        const bool strengthPassed =
            Judged && tensionPassed && webShearPassed && gluePassed && webBendingPassed && holesPassed;
        worst->TensionPassed = worst->TensionPassed && tensionPassed;
        worst->WebShearPassed = worst->WebShearPassed && webShearPassed;
        worst->WebBendingPassed = worst->WebBendingPassed && webBendingPassed;
        worst->GluePassed = worst->GluePassed && gluePassed;
        worst->StrengthPassed = worst->StrengthPassed && strengthPassed;
        worst->StabilityPassed = worst->StabilityPassed && stabilityPassed;
        worst->DeflectionPassed = worst->DeflectionPassed && deflectionPassed;
        worst->VibrationPassed = worst->VibrationPassed && vibrationPassed;
        worst->AllPassed = worst->AllPassed && strengthPassed && stabilityPassed && deflectionPassed &&
                           vibrationPassed && bearingPassed && localPassed && holesPassed;
    }
    return governing;
}

DemandEnvelope EnvelopeOf(const std::vector<const DesignInput*>& analyses) {
    // analyses must not be empty. Every later analysis is read with at() using the first
    // analysis's sizes, so a shorter list throws.
    DemandEnvelope envelope{*analyses.front(), {}, {}, {}};
    DesignInput& e = envelope.Input;
    // A value that is not a number stays: every check of it fails, as under its own analysis.
    const auto keepLarger = [](double& held, double value) {
        // Held 5 and value 7 gives 7. A NaN value replaces whatever is held, and after that
        // nothing replaces it, because any comparison with NaN is false.
        if (std::isnan(value) || value > held) {
            held = value;
        }
    };
    const bool givenSpacing = e.BottomFixingLength.has_value();
    // The strict reading's span deflection, from bending and shear, goes by pairs as the tips' do.
    const bool strict = e.Strict;
    for (TSpan& span : e.Spans) {
        // In the strict reading, the first analysis's signed unit deflection stays, because span
        // deflection then comes from the shear-line pairs. Otherwise magnitudes are compared.
        span.UnitDeflection = strict ? span.UnitDeflection : std::fabs(span.UnitDeflection);
        // Support moments become magnitudes only when the spacing is given, since they are
        // enveloped below. Otherwise each analysis keeps its own in BottomFlangePairs.
        span.MomentEnd = givenSpacing ? std::fabs(span.MomentEnd) : span.MomentEnd;
    }
    for (OverhangResult& overhang : e.Overhangs) {
        overhang.SupportMoment = std::fabs(overhang.SupportMoment);
    }
    if (!givenSpacing) {
        envelope.BottomFlangePairs.resize(e.HoggingZones.size());
    }
    envelope.OverhangDeflectionPairs.resize(e.Overhangs.size());
    if (strict) {
        envelope.SpanDeflectionPairs.resize(e.Spans.size());
    }
    for (std::size_t k = 1; k < analyses.size(); ++k) {
        const DesignInput& in = *analyses[k];
        keepLarger(e.MaxMoment, in.MaxMoment);
        keepLarger(e.MaxShear, in.MaxShear);
        for (std::size_t i = 0; i < e.Spans.size(); ++i) {
            const TSpan& span = in.Spans.at(i);
            keepLarger(e.Spans[i].MaxMoment, span.MaxMoment);
            if (strict) {
                envelope.SpanDeflectionPairs[i].insert(envelope.SpanDeflectionPairs[i].end(),
                                                       span.ShearLine.begin(), span.ShearLine.end());
            } else {
                keepLarger(e.Spans[i].UnitDeflection, std::fabs(span.UnitDeflection));
            }
            if (givenSpacing) {
                keepLarger(e.Spans[i].MomentEnd, std::fabs(span.MomentEnd));
            }
        }
        for (std::size_t i = 0; i < e.Overhangs.size(); ++i) {
            const OverhangResult& overhang = in.Overhangs.at(i);
            keepLarger(e.Overhangs[i].SupportMoment, std::fabs(overhang.SupportMoment));
            // The first member is 0. The EI- and GA-scaled parts are kept apart because the tip
            // deflection scales them with different section properties.
            envelope.OverhangDeflectionPairs[i].push_back(
                {0, overhang.UnitDeflection,
                 overhang.UnitShearDeflection + overhang.UnitRotationShearDeflection});
        }
        // The zones lie where they lie in every analysis of the envelope: the least moment is the largest
        // demand.
        for (std::size_t i = 0; i < e.SpanHoggingZones.size() && i < in.SpanHoggingZones.size(); ++i) {
            // Hogging moments are negative, so their magnitudes are compared: moments −5 and −8
            // give magnitude 8, and −8 is kept.
            double magnitude = -e.SpanHoggingZones[i].Moment;
            keepLarger(magnitude, -in.SpanHoggingZones[i].Moment);
            e.SpanHoggingZones[i].Moment = -magnitude;
        }
        for (std::size_t i = 0; i < e.Reactions.size(); ++i) {
            keepLarger(e.Reactions[i].Design, in.Reactions.at(i).Design);
        }
        for (std::size_t i = 0; i < e.HoleForces.size(); ++i) {
            keepLarger(e.HoleForces[i].Shear, in.HoleForces.at(i).Shear);
            keepLarger(e.HoleForces[i].Moment, in.HoleForces.at(i).Moment);
        }
        // A point load's design value differs between analyses whose load factors differ.
        for (std::size_t i = 0; i < e.ExtraLoads.size(); ++i) {
            const ExtraLoad& load = in.ExtraLoads.at(i);
            // The whole load is replaced, not just its value, so its position and type come from
            // the analysis with the larger design value.
            if (load.Type == ExtraLoadType::Point &&
                DesignPointLoad(load) > DesignPointLoad(e.ExtraLoads[i])) {
                e.ExtraLoads[i] = load;
            }
        }
        for (std::size_t i = 0; i < envelope.BottomFlangePairs.size(); ++i) {
            // Only analyses after the first add pairs here; the first analysis's own demand is
            // checked through Input.
            envelope.BottomFlangePairs[i].push_back(
                {in.HoggingZones.at(i), BottomFlangeMoment(in, i + 1), SupportAxial(in, i + 1)});
        }
    }
    for (auto& pairs : envelope.BottomFlangePairs) {
        // Sorting by the defaulted <=> (spacing, then moment, then axial) puts equal demands side
        // by side, so unique drops repeats that would otherwise be checked twice.
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    }
    for (auto* lists : {&envelope.OverhangDeflectionPairs, &envelope.SpanDeflectionPairs}) {
        for (auto& points : *lists) {
            KeepExtremeCorners(points);
        }
    }
    return envelope;
}

}  // namespace balka
