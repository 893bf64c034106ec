#pragma once
// The design file a state of the window is saved as: the text that FormFromDesignText reads back into the
// same state.

#include <string>

#include "input/form_state.h"

namespace balka {

// Every key of [scheme], [loads], [options] and [section], in this order, with the values as the reader
// takes them back: the edit texts as they stand, flags yes/no, live_category 1-26 or S1-S8 for the row of
// the live-load dialog's active page, service_class 1-4, deflection as its list item. [project] follows
// only when one of its texts is given, so that the design of start-up has none; so are the overhang keys of
// [scheme], and the sections [load 1] … (after [loads]) only for the further loads there are: a design
// without them is written exactly as before they existed. The set and mark are
// left out when the form has none (an empty catalogue); reading then takes the catalogue's first. A value
// the reader would otherwise change (blanks at an end, a double quote first, a ; or # first or after a
// blank) is written in double quotes.
//
// The file holds the row of the active page only: the other page's row reads back as its first.
// The numbers have "." for their decimal separator, whatever the edits show, so that the file reads the same
// in every locale.
// Throws Error of kind Input, the key as its Field, for a text of the form that no design file can carry:
// one that is not UTF-8, or holds a line break or another control character; the message is for the
// window's user and names the key. Throws std::out_of_range for a number of spans or an index of a list
// that no control can hold, or for more than kMaxExtraLoads further loads.
std::string DesignText(const FormState& form);

}  // namespace balka
