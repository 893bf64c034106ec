#pragma once
// What a test needs to hold a record's field list (VisitFields, common/record_fields.h) to the record: how
// many fields the record has, and where each listed field lies in it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/record_fields.h"

namespace balka::testing_fields {

// Converts to any type, so that a record can be initialised with as many of these as it has fields.
struct AnyField {
    template <typename T>
    operator T() const;  // never called: only asked whether the initialisation compiles
};

template <typename Record, std::size_t... I>
constexpr bool InitialisableWith(std::index_sequence<I...>) {
    return requires {
        Record{(static_cast<void>(I), AnyField{})...};
    };
}

// The number of fields of an aggregate record: the most values its brace initialisation takes.
template <typename Record, std::size_t N = 0>
constexpr std::size_t FieldCount() {
    if constexpr (InitialisableWith<Record>(std::make_index_sequence<N + 1>())) {
        return FieldCount<Record, N + 1>();
    } else {
        return N;
    }
}

struct ListedField {
    std::string Name;
    std::size_t Offset = 0;  // of the field in the record, in bytes
    bool Written = true;     // the list does not mark it NotWritten
};

// The record's field list as it visits the fields of record.
template <typename Record>
std::vector<ListedField> ListedFields(const Record& record) {
    std::vector<ListedField> fields;
    const auto base = reinterpret_cast<std::uintptr_t>(&record);
    VisitFields(record, [&]<typename Field, typename Use>(const char* name, const Field& field, Use) {
        fields.push_back({name, static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(&field) - base),
                          !std::is_same_v<Use, NotWritten>});
    });
    return fields;
}

}  // namespace balka::testing_fields
