#pragma once
// The page in the result pane on a pane narrower than it was drawn for (the window on a small screen or at
// a large scale), so that the pane never needs scrolling sideways: a table wider than the pane gives up the
// fixed widths of its columns and takes the pane's width, its columns then taking the room their words need
// and wrapping between words; where that is not enough its cells' padding narrows to a pixel and a half. A
// picture wider than the pane (a diagram) is shown smaller, whole. A table or picture that fits keeps its
// size. The page's file is not changed, and a pane not shown yet is left alone.

class QTextBrowser;

namespace balka {

// Done for the page shown; again when the pane's width changes.
void FitPanePage(QTextBrowser& pane);

}  // namespace balka
