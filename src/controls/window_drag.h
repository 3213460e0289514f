#pragma once

class QWidget;

// A press of the left mouse button on handle moves handle's window with the mouse, through
// the window system where it offers that, else by following the mouse.
void DragWindowBy(QWidget* handle);
