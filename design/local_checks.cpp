/*
 * Checks forces that enter the beam at one spot: the flange under each point load, and the web
 * under point loads and at support reactions. CheckLocalForces clears its three record lists. For
 * each point load it adds a bearing record, plus a web record when a point-load capacity exists
 * and the load does not stand on a support. It then adds one web record per reaction when support
 * capacities exist. A record that fails clears AllPassed; one with no verdict leaves it alone.
 */
#include "design/local_checks.h"

#include <algorithm>

#include "design/check_arithmetic.h"
#include "design/section_calculation.h"
#include "input/beam_parts.h"
#include "input/load_duration.h"

namespace balka {

using namespace check_arithmetic;

double DesignPointLoad(const ExtraLoad& load) {
    // For example, 100 permanent × 1.1 plus 200 live × 1.2 gives 110 + 240 = 350.
    return load.Permanent * load.PermanentYf + load.Live * load.LiveYf;
}

bool StandsOnSupport(const ExtraLoad& load, const DesignInput& input) {
    // Only point loads can stand on a support: either flagged OnSupport, or with StartMm exactly
    // equal to a support position.
    if (load.Type != ExtraLoadType::Point) {
        return false;
    }
    if (load.OnSupport) {
        return true;
    }
    const std::vector<std::int32_t> supports = SupportPositions(input);
    return std::find(supports.begin(), supports.end(), load.StartMm) != supports.end();
}

double CrushingPointLoad(const ExtraLoad& load, const DesignInput& input) {
    const double force = DesignPointLoad(load);
    // On an inclined beam the force is scaled by CosAngle; otherwise it is used as it is.
    return input.Inclined ? force * input.CosAngle : force;
}

PointBearingRecord CheckPointBearing(const TCalculateSection& s, const DesignInput& input,
                                     const ExtraLoad& load, int number, bool sound) {
    // Takes the resistance with the load's own m_д,1, not the beam's.
    const double resistance = CrushingResistance(input, Md1OfLoad(load));
    PointBearingRecord record;
    record.Load = number;
    record.Force = CrushingPointLoad(load, input);
    record.Width = s.Width;
    record.Resistance = resistance;
    // A load lifting the flange does not crush it.
    const double pressing = std::max(record.Force, 0.0);
    // The length at which the bearing stress would just reach the resistance; it is computed even
    // without a given width and is 0 for a lifting load.
    record.RequiredLength = kForceToN * pressing / (s.Width * resistance);
    // Only a given width (multiplied by 1000 into Length) yields a stress and a verdict; otherwise
    // Passed stays empty.
    if (load.Width) {
        record.Length = 1000.0 * *load.Width;
        record.Stress = BearingStress(pressing, s.Width, *record.Length);
        record.Passed = Holds(*record.Stress, resistance, sound);
    }
    return record;
}

WebForceRecord CheckWebForce(int number, double force, std::optional<std::int32_t> capacity,
                             std::optional<std::int32_t> stiffenedCapacity, bool sound) {
    WebForceRecord record;
    record.Number = number;
    // A negative force is clamped to 0 before any comparison.
    record.Force = std::max(force, 0.0);
    if (capacity) {
        record.Capacity = *capacity;
    }
    if (stiffenedCapacity) {
        record.StiffenedCapacity = *stiffenedCapacity;
    }
    // With no capacity at all, the record keeps an empty Passed and judges nothing.
    if (!capacity && !stiffenedCapacity) {
        return record;
    }
    // The unstiffened capacity is tried first; a force it does not hold but the stiffened one does
    // passes with Stiffeners set.
    if (capacity && Holds(record.Force, *record.Capacity, sound)) {
        record.Passed = true;
    } else if (stiffenedCapacity && Holds(record.Force, *record.StiffenedCapacity, sound)) {
        record.Passed = true;
        record.Stiffeners = true;
    } else {
        record.Passed = false;
    }
    return record;
}

bool HasSupportCapacity(const WebCapacities& web) {
    return web.EndReaction || web.EndReactionStiffened || web.MiddleReaction || web.MiddleReactionStiffened;
}

bool HasPointLoadCapacity(const WebCapacities& web) {
    return web.PointLoad || web.PointLoadStiffened;
}

namespace {

bool IsEndSupport(std::size_t k, std::size_t supportCount) {
    // With a single support, k = 0 counts as an end.
    return k == 0 || k + 1 == supportCount;
}

}  // namespace

std::optional<std::int32_t> SupportCapacity(const WebCapacities& web, std::size_t k,
                                            std::size_t supportCount) {
    return IsEndSupport(k, supportCount) ? web.EndReaction : web.MiddleReaction;
}

std::optional<std::int32_t> StiffenedSupportCapacity(const WebCapacities& web, std::size_t k,
                                                     std::size_t supportCount) {
    return IsEndSupport(k, supportCount) ? web.EndReactionStiffened : web.MiddleReactionStiffened;
}

void CheckLocalForces(TCalculateSection& s, const DesignInput& in, bool sound) {
    // Clearing first keeps a second run from appending to the first run's records.
    s.PointBearing.clear();
    s.WebAtSupports.clear();
    s.WebUnderLoads.clear();
    const bool underLoads = HasPointLoadCapacity(s.Web);
    for (std::size_t i = 0; i < in.ExtraLoads.size(); ++i) {
        const ExtraLoad& load = in.ExtraLoads[i];
        if (load.Type != ExtraLoadType::Point) {
            continue;
        }
        // The number is the load's place among all extra loads, so loads that are not point loads
        // leave gaps in the numbering.
        const int number = static_cast<int>(i + 1);
        const PointBearingRecord bearing = CheckPointBearing(s, in, load, number, sound);
        // Only a bearing record with a width has a verdict that can fail.
        if (bearing.Passed && !*bearing.Passed) {
            s.AllPassed = false;
        }
        s.PointBearing.push_back(bearing);
        // Loads standing on a support get no web record here.
        if (underLoads && !StandsOnSupport(load, in)) {
            const WebForceRecord web = CheckWebForce(number, DesignPointLoad(load), s.Web.PointLoad,
                                                     s.Web.PointLoadStiffened, sound);
            // value_or(true): a record with no verdict does not fail the section.
            s.AllPassed = s.AllPassed && web.Passed.value_or(true);
            s.WebUnderLoads.push_back(web);
        }
    }
    if (HasSupportCapacity(s.Web)) {
        // The supports are those with reactions, numbered from 1; the first and last use the
        // end-support capacities.
        const std::size_t supports = in.Reactions.size();
        for (std::size_t k = 0; k < supports; ++k) {
            const WebForceRecord web = CheckWebForce(static_cast<int>(k + 1), in.Reactions[k].Design,
                                                     SupportCapacity(s.Web, k, supports),
                                                     StiffenedSupportCapacity(s.Web, k, supports), sound);
            s.AllPassed = s.AllPassed && web.Passed.value_or(true);
            s.WebAtSupports.push_back(web);
        }
    }
}

}  // namespace balka
