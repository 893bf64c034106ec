#pragma once
// Inputs of the worked examples, shared by the tests of the layers above.

#include <string>
#include <vector>

#include "input/design_input.h"
#include "input/form_state.h"
#include "input/section_catalog.h"

namespace balka {

// Analysis results with every modification factor 1 (m_osb included) and spans of the given lengths in
// mm, each with the given largest moment; the vibration check is off.
inline DesignInput UnitFactorInput(const std::vector<int>& lengths = {4000}, double spanMaxMoment = 0.0) {
    DesignInput input;
    input.Mv = input.Mt = input.Md1 = input.Md2 = input.Md1Shear = input.Md2Shear = 1.0;
    input.Mo = input.Ma = input.Mosb = input.GammaCC = 1.0;
    input.DeflectionRatio = 250.0;
    input.PrincipalCheck = true;
    for (int length : lengths) {
        TSpan span;
        span.Length = length;
        span.MaxMoment = spanMaxMoment;
        span.DeflectionLimit = length / input.DeflectionRatio;
        input.Spans.push_back(span);
    }
    input.SpanCount = static_cast<int>(input.Spans.size());
    return input;
}

// The form of the worked example of the analysis set-up: one horizontal span of 6 m, spacing 1 m,
// permanent load 100 kgf/m² (γf 1.1), live load 150 kgf/m² (γf 1.3, Kd 0.35), live-load row 1, "L/250",
// "Класс 1", continuous restraint. Numbers are typed with a full stop.
inline FormState WorkedForm() {
    FormState form = StartupFormState(SectionCatalog{});
    form.LESpanA = "6";
    form.LEStep = "1";
    form.LEConstLoadValue = "100";
    form.LEConstLoadYf = "1.1";
    form.LETempLoadValue = "150";
    form.LETempLoadYf = "1.3";
    form.LETempLoadKd = "0.35";
    return form;
}

}  // namespace balka
