#pragma once
// The tables of the page in the result pane on a pane narrower than they were drawn for (the window on a
// small screen): a table wider than the pane gives up the fixed widths of its columns, which then take the
// room their words need and wrap between words, so that every column stays in view. A table that fits
// keeps its widths. The page's file is not changed.

class QTextBrowser;

namespace balka {

// Done for the page shown; again when the pane's width changes.
void FitPaneTables(QTextBrowser& pane);

}  // namespace balka
