#pragma once

class QApplication;

namespace ringmark {

// What both the program and the snapshot tool set up before the window
// exists: names and the window style.
void ConfigureApplication(QApplication& app);

}  // namespace ringmark
