#pragma once

class QWidget;

namespace ringmark {

// Tells the page around the window (its JavaScript hook
// Module.ringmarkShown) once `window` has painted for the first time and
// handed the picture to the browser's canvas: the page then takes its
// loading message away, and the start-up benchmark takes the time.
void NoticeFirstPaint(QWidget* window);

}  // namespace ringmark
