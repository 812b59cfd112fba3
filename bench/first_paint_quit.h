#pragma once

class QWidget;

// Ends the event loop once `window` has painted for the first time and the
// display server has taken that paint.
void QuitAfterFirstPaint(QWidget* window);
