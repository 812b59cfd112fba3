#pragma once

class QApplication;

namespace ringmark {

// What both the program and the snapshot tool set up before the window
// exists: names, the window style and the application icon.
void ConfigureApplication(QApplication& app);

}  // namespace ringmark
