// The core's fresh world (a temporary current directory and drive tree, the
// program's state reset) for tests of the program's dialogs; message boxes
// are answered and kept instead of shown, and help is looked for where the
// program's entry has it looked for.
#pragma once

#include <string>
#include <vector>

#include "app/help_integration.h"
#include "pm/help_manager.h"
#include "pm/pm.h"
#include "test_env.h"

class WorkDirTest : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        hmSetSearchDirectories(helpLibraryDirectories());
        pmSetModalHook(nullptr);
        pmSetMessageBoxHook([this](PCSZ text, PCSZ) {
            messageBoxes_.emplace_back(text);
            return MBID_OK;
        });
    }
    void TearDown() override {
        pmSetModalHook(nullptr);
        pmSetMessageBoxHook(nullptr);
        hmSetSearchDirectories({});
        TempDirTest::TearDown();
    }

    std::vector<std::string> messageBoxes_;
};
