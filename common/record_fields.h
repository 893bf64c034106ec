#pragma once
// The field lists of the program's records. Beside each record that is written field by field (balka-cli's
// JSON) stands one function, VisitFields(record, visit), that hands every field of the record, in declared
// order and by its own name, to visit(name, field, use). The writers go by that list alone, and a test holds
// the list to the record: every field, once, in declared order.

namespace balka {

// How the writers treat a field of a list; the third argument of visit.
struct AlwaysWritten {};
struct WrittenWhenNotEmpty {};  // a list of records that is left out while it holds none
struct NotWritten {};           // named so that the list covers the record, but not written

}  // namespace balka

// One entry of a field list: the field's own name and the field, so that the two cannot drift apart.
#define BALKA_FIELD(visit, record, field) (visit)(#field, (record).field, ::balka::AlwaysWritten{})
#define BALKA_FIELD_AS(visit, record, field, use) (visit)(#field, (record).field, ::balka::use{})
