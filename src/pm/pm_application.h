// The application under the windowing layer. Only src/pm includes this.
#pragma once

// Makes sure a QApplication exists and the layer's keyboard is installed.
void pmEnsureApplication();
// True after WM_QUIT was posted to the queue, until the queue is destroyed.
bool pmQuitPosted();
