// A line for the operator that must outlive the redraw of the menu (the menu clears the
// screen): shown once, on the row above the prompt, by the next menu.
#ifndef TALLYTERM_MENU_NOTICE_H
#define TALLYTERM_MENU_NOTICE_H

#include <string>
#include <vector>

// Keeps `text` for the next menu: one line, no line break, short enough for 80 columns.
// Several notices are shown in the order they were kept.
void NoteForMenu(const std::string& text);
// The kept notices, forgotten once taken; empty when there is none.
std::vector<std::string> TakeMenuNotices();

#endif
