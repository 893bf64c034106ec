/*
 * Holds the object names given to the coefficient dialogs' controls as constant tables. Each is
 * returned as a span over a static array, so the span stays valid for the whole run. A row entry
 * names its radio button, description label and value label, with an empty view where the dialog
 * has no such named control. A heading entry names the number label and the text label.
 */
#include "window/dialog_names.h"

namespace balka {

namespace {

// Service class rows have no value labels of their own, so Value is empty in each of the four.
constexpr RowControlNames kServiceClassNames[] = {
    {"RB1", "Label2", {}},
    {"RB2", "Label3", {}},
    {"RB3", "Label4", {}},
    {"RB4", "Label5", {}},
};

constexpr RowControlNames kLimitDeflectionNames[] = {
    {"RB1", "Label2", "Label13"},  {"RB2", "Label3", "Label14"},  {"RB3", "Label4", "Label16"},
    {"RB4", "Label5", "Label17"},  {"RB5", "Label8", "Label18"},  {"RB6", "Label9", "Label19"},
    {"RB7", "Label10", "Label20"}, {"RB8", "Label11", "Label21"}, {"RB9", "Label12", "Label22"},
};
// DialogTable reads the heading names at the same index as its headings, so each heading list
// needs at least as many entries as its table has headings.
constexpr HeadingControlNames kLimitDeflectionHeadingNames[] = {
    {"Label7", "Label6"},
};

constexpr RowControlNames kConstantLoadYfNames[] = {
    {"RB1", "LAB1", {}}, {"RB2", "LAB2", {}}, {"RB3", "LAB3", {}},
    {"RB4", "LAB4", {}}, {"RB5", "LAB5", {}}, {"RB6", "LAB6", {}},
};
constexpr HeadingControlNames kConstantLoadYfHeadingNames[] = {
    {"Label7", "Label6"},
};

// Twenty-six rows, standing under the six headings listed below.
constexpr RowControlNames kLiveLoadNames[] = {
    {"RB1", "LAB1", {}},       {"RB2_1", "Label110", {}}, {"RB2_2", "Label1", {}},   {"RB3", "Label2", {}},
    {"RB4_1", "Label4", {}},   {"RB4_2", "Label5", {}},   {"RB4_3", "Label8", {}},   {"RB4_4", "Label10", {}},
    {"RB4_5", "Label114", {}}, {"RB5", "Label11", {}},    {"RB6", "Label12", {}},    {"RB7_1", "Label13", {}},
    {"RB7_2", "Label14", {}},  {"RB8", "Label17", {}},    {"RB9_1", "Label18", {}},  {"RB9_2", "Label19", {}},
    {"RB9_3", "Label22", {}},  {"RB10_1", "Label23", {}}, {"RB10_2", "Label24", {}}, {"RB11", "Label27", {}},
    {"RB12_1", "Label29", {}}, {"RB12_2", "Label30", {}}, {"RB12_3", "Label32", {}}, {"RB13", "Label33", {}},
    {"RB14_1", "Label35", {}}, {"RB14_2", "Label36", {}},
};
constexpr HeadingControlNames kLiveLoadHeadingNames[] = {
    {"Label7", "Label6"},   {"Label16", "Label15"}, {"Label21", "Label20"},
    {"Label26", "Label25"}, {"Label31", "Label28"}, {"Label37", "Label34"},
};

// Snow region rows name only their radio buttons; Description and Value are empty in all eight.
constexpr RowControlNames kSnowRegionNames[] = {
    {"RBS1", {}, {}}, {"RBS2", {}, {}}, {"RBS3", {}, {}}, {"RBS4", {}, {}},
    {"RBS5", {}, {}}, {"RBS6", {}, {}}, {"RBS7", {}, {}}, {"RBS8", {}, {}},
};

}  // namespace

std::span<const RowControlNames> ServiceClassControlNames() {
    return kServiceClassNames;
}
std::span<const RowControlNames> LimitDeflectionControlNames() {
    return kLimitDeflectionNames;
}
std::span<const HeadingControlNames> LimitDeflectionHeadingControlNames() {
    return kLimitDeflectionHeadingNames;
}
std::span<const RowControlNames> ConstantLoadYfControlNames() {
    return kConstantLoadYfNames;
}
std::span<const HeadingControlNames> ConstantLoadYfHeadingControlNames() {
    return kConstantLoadYfHeadingNames;
}
std::span<const RowControlNames> LiveLoadControlNames() {
    return kLiveLoadNames;
}
std::span<const HeadingControlNames> LiveLoadHeadingControlNames() {
    return kLiveLoadHeadingNames;
}
std::span<const RowControlNames> SnowRegionControlNames() {
    return kSnowRegionNames;
}

}  // namespace balka
