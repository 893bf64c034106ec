/*
 * Builds the loads of a load case that depend on where the live load lies: a uniform load on the
 * beam parts the arrangement loads, and the further loads with their permanent and live parts.
 * Every load goes into the TLoading through the local AddLoad, which makes a point load or a
 * linear load from the load's type. The two further-load functions first reduce an inclined beam's
 * values, by cos α for a point load and cos² α for a line load. AddExtraLoads splits a live line
 * load at the part boundaries, while AddExtraLoadPart takes one part of one load over its whole
 * extent with a factor from its caller.
 */
#include "input/extra_load_case.h"

#include <algorithm>
#include <memory>

#include "analysis/load.h"

namespace balka {

namespace {

// Counts only: the arrangement is taken to load every part when its spans and overhangs together
// number as many as the parts.
bool LoadsEveryPart(const std::vector<BeamPart>& parts, const LiveParts& live) {
    return live.Spans.size() + live.Overhangs.size() == parts.size();
}

// Adds one load of the kind of the further load over [start, end] (a point load at start).
void AddLoad(TLoading& loading, ExtraLoadType type, double value, double loadFactor, double longTermShare,
             int start, int end) {
    // A point load stands at start and ignores end; callers pass the same value for both.
    if (type == ExtraLoadType::Point) {
        loading.AddLoad(std::make_unique<TPointLoad>(value, loadFactor, longTermShare, start));
    } else {
        loading.AddLoad(std::make_unique<TLinearLoad>(value, loadFactor, longTermShare, start, end));
    }
}

}  // namespace

void AddArrangedUniformLoad(TLoading& loading, const std::vector<BeamPart>& parts, const LiveParts& live,
                            double value, double loadFactor, double longTermShare) {
    // With no parts nothing is added, and parts.front() below would have no element to read.
    if (parts.empty()) {
        return;
    }
    // One linear load over the whole beam stands in for the part-by-part loads. For example, parts
    // [0, 1500] and [1500, 6500], both loaded, give a single load over 0–6500.
    if (LoadsEveryPart(parts, live)) {
        loading.AddLoad(std::make_unique<TLinearLoad>(value, loadFactor, longTermShare, parts.front().Start,
                                                      parts.back().End));
        return;
    }
    for (const BeamPart& part : parts) {
        if (CarriesLiveLoad(live, part)) {
            loading.AddLoad(
                std::make_unique<TLinearLoad>(value, loadFactor, longTermShare, part.Start, part.End));
        }
    }
}

void AddExtraLoads(TLoading& loading, const DesignInput& input, bool inclined,
                   const std::vector<BeamPart>& parts, const LiveParts& live) {
    // Depends only on the arrangement, so it is worked out once for all loads.
    const bool everyPart = LoadsEveryPart(parts, live);
    for (const ExtraLoad& load : input.ExtraLoads) {
        const bool point = load.Type == ExtraLoadType::Point;
        double reduction = 1.0;
        if (inclined) {
            // For example, with α = 30° and cos α ≈ 0.866, a 1000 kgf point load becomes 866 kgf.
            // A line load of 100 kgf/m of plan becomes 75 kgf/m of axis.
            reduction = point ? input.CosAngle : input.CosAngle * input.CosAngle;
        }
        // The permanent part is always added over the load's full extent, whatever the
        // arrangement, with long-term share 1.
        AddLoad(loading, load.Type, load.Permanent * reduction, load.PermanentYf, 1.0, load.StartMm,
                load.EndMm);
        const double liveValue = load.Live * reduction;
        if (everyPart) {
            AddLoad(loading, load.Type, liveValue, load.LiveYf, load.LiveKd, load.StartMm, load.EndMm);
        } else if (point) {
            // The point's live part goes in only when the part holding StartMm carries live load.
            // The empty check keeps the index lookup from running on no parts.
            if (!parts.empty() && CarriesLiveLoad(live, parts[PartOfPoint(parts, load.StartMm)])) {
                AddLoad(loading, load.Type, liveValue, load.LiveYf, load.LiveKd, load.StartMm, load.EndMm);
            }
        } else {
            for (const BeamPart& part : parts) {
                // The line load is clipped to each part. For example, a load over 1000–4000 on
                // parts [0, 3000] and [3000, 6000] gives 1000–3000 and 3000–4000, each added only
                // if its part is loaded. A part it does not reach gives start ≥ end and is
                // skipped.
                const int start = std::max(load.StartMm, part.Start);
                const int end = std::min(load.EndMm, part.End);
                if (start < end && CarriesLiveLoad(live, part)) {
                    AddLoad(loading, load.Type, liveValue, load.LiveYf, load.LiveKd, start, end);
                }
            }
        }
    }
}

void AddExtraLoadPart(TLoading& loading, const DesignInput& input, bool inclined, const ExtraLoad& load,
                      bool live, double loadFactor) {
    double reduction = 1.0;
    if (inclined) {
        // The same reduction as AddExtraLoads, so a single part matches its share of the full
        // case.
        reduction = load.Type == ExtraLoadType::Point ? input.CosAngle : input.CosAngle * input.CosAngle;
    }
    // The factor is the caller's, not the load's own PermanentYf or LiveYf. Only the long-term
    // share follows the part: LiveKd for live, 1 for permanent.
    AddLoad(loading, load.Type, (live ? load.Live : load.Permanent) * reduction, loadFactor,
            live ? load.LiveKd : 1.0, load.StartMm, load.EndMm);
}

}  // namespace balka
