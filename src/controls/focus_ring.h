#pragma once

class QWidget;

// Moves the focus to the next (or previous) control inside `area` that takes the focus by
// Tab, in the window's focus order, coming round at the end: Tab stays inside the area. From
// outside the area it enters at the first (or last) such control. False when there is none.
bool MoveFocusWithin(QWidget* area, bool next);
