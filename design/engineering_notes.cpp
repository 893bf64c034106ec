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
    }
    return {};
}

}  // namespace balka
