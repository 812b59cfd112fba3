#pragma once

namespace ringmark {

// What both the program and the snapshot tool set up before the window
// exists: names and the window style.
// Call after the QApplication exists.
void ConfigureApplication();

}  // namespace ringmark
