#include "input/main_loading.h"

#include <memory>
#include <vector>

#include "analysis/load.h"
#include "input/extra_load_case.h"

namespace balka {

TBeam BuildBeam(const DesignInput& input) {
    TBeam beam(input.TotalLengthMm, input.OverhangLeftMm > 0 ? Free : Pinned,
               input.OverhangRightMm > 0 ? Free : Pinned);
    for (const std::int32_t support : SupportPositions(input)) {
        if (support > 0 && support < input.TotalLengthMm) {
            beam.AddSupport(support);
        }
    }
    return beam;
}

// Permanent and live load per metre of the beam axis: an inclined beam carries the part of the gravity
// load normal to its axis, spread over its longer axis, hence cos². A permanent load given per m² of the
// slope itself is spread over the axis already: cos α alone. Both act on the overhangs as on the spans. The
// live load lies on the parts of live; on all of them it is one load over the whole beam. The further
// loads follow.
TLoading BuildMainLoading(bool inclined, DesignInput& input, const LiveParts& live) {
    double reduction = 1.0;
    double permanentReduction = 1.0;
    if (inclined) {
        input.CosAngle2 = input.CosAngle * input.CosAngle;
        reduction = input.CosAngle2;
        permanentReduction = input.PermanentOnSlope ? input.CosAngle : input.CosAngle2;
    }
    TLoading loading;
    loading.AddLoad(std::make_unique<TLinearLoad>(input.ConstLoadNorm * permanentReduction, input.ConstLoadYf,
                                                  1.0, 0, input.TotalLengthMm));
    const std::vector<BeamPart> parts = BeamParts(input);
    AddArrangedUniformLoad(loading, parts, live, input.TempLoadNorm * reduction, input.TempLoadYf,
                           input.TempLoadKd);
    AddExtraLoads(loading, input, inclined, parts, live);
    return loading;
}

TLoading BuildPartLoading(bool inclined, const DesignInput& input, const std::vector<BeamPart>& parts,
                          std::size_t part, PartLoad load) {
    const BeamPart& on = parts.at(part);
    TLoading loading;
    if (load == PartLoad::Live) {
        const double reduction = inclined ? input.CosAngle2 : 1.0;
        loading.AddLoad(std::make_unique<TLinearLoad>(input.TempLoadNorm * reduction, input.TempLoadYf,
                                                      input.TempLoadKd, on.Start, on.End));
        AddExtraLoadsOnPart(loading, input, inclined, parts, part, true);
        return loading;
    }
    const double reduction = !inclined ? 1.0 : input.PermanentOnSlope ? input.CosAngle : input.CosAngle2;
    const bool relieved = load == PartLoad::RelievedPermanent;
    loading.AddLoad(std::make_unique<TLinearLoad>(input.ConstLoadNorm * reduction,
                                                  relieved ? kRelievingPermanentYf : input.ConstLoadYf, 1.0,
                                                  on.Start, on.End));
    AddExtraLoadsOnPart(loading, input, inclined, parts, part, false,
                        relieved ? std::optional<double>(kRelievingPermanentYf) : std::nullopt);
    return loading;
}

}  // namespace balka
