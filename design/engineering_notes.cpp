/*
 * Maps note kinds to the names the JSON uses. It also turns the notes' VerdictChanges flags into
 * 1-based note numbers and joins them into the comma-separated text that the documents print.
 */
#include "design/engineering_notes.h"

namespace balka {

std::string_view NoteKindName(NoteKind kind) {
    switch (kind) {
        case NoteKind::PermanentYfLow:
            return "permanent_yf_low";
        case NoteKind::LiveYfLow:
            return "live_yf_low";
        case NoteKind::Arrangements:
            return "arrangements";
        case NoteKind::BottomFlange:
            return "bottom_flange";
        case NoteKind::GlueFactors:
            return "glue_factors";
        case NoteKind::WebGroove:
            return "web_groove";
        case NoteKind::Bearing:
            return "bearing";
        case NoteKind::DeflectionShear:
            return "deflection_shear";
        case NoteKind::Uplift:
            return "uplift";
        case NoteKind::PointBearing:
            return "point_bearing";
        case NoteKind::Stiffeners:
            return "stiffeners";
        case NoteKind::WebBearing:
            return "web_bearing";
        case NoteKind::HoleNearSupport:
            return "hole_near_support";
        case NoteKind::HoleNearLoad:
            return "hole_near_load";
        case NoteKind::HolesClose:
            return "holes_close";
    }
    // Reached only for a value outside the listed enumerators, which yields an empty name.
    return {};
}

std::vector<std::size_t> VerdictChangingNoteNumbers(const std::vector<EngineeringNote>& notes) {
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i].VerdictChanges) {
            // Numbers count from 1 in list order. For example, flags on the first and third notes
            // give {1, 3}.
            numbers.push_back(i + 1);
        }
    }
    return numbers;
}

std::string NoteNumberList(const std::vector<std::size_t>& numbers) {
    std::string list;
    for (const std::size_t number : numbers) {
        // A separator goes before every number but the first: {1, 3} gives "1, 3", and an empty
        // list gives an empty string.
        list += (list.empty() ? "" : ", ") + std::to_string(number);
    }
    return list;
}

}  // namespace balka
