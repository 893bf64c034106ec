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

TLoading BuildComponentLoading(bool inclined, const DesignInput& input, const std::vector<BeamPart>& parts,
                               const LoadComponent& component) {
    TLoading loading;
    if (component.Further) {
        const ExtraLoad& load = input.ExtraLoads.at(component.Index);
        AddExtraLoadPart(loading, input, inclined, load, component.Live, component.Live ? load.LiveYf : 1.0);
        return loading;
    }
    const BeamPart& on = parts.at(component.Index);
    if (component.Live) {
        const double reduction = inclined ? input.CosAngle2 : 1.0;
        loading.AddLoad(std::make_unique<TLinearLoad>(input.TempLoadNorm * reduction, input.TempLoadYf,
                                                      input.TempLoadKd, on.Start, on.End));
    } else {
        const double reduction = !inclined ? 1.0 : input.PermanentOnSlope ? input.CosAngle : input.CosAngle2;
        loading.AddLoad(
            std::make_unique<TLinearLoad>(input.ConstLoadNorm * reduction, 1.0, 1.0, on.Start, on.End));
    }
    return loading;
}

}  // namespace balka
