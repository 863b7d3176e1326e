// A fresh working directory for tests of the program's dialogs: the current
// directory and the drive folders lie in a temporary tree, the global tables
// start empty, and message boxes are answered and kept instead of shown.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/settings.h"
#include "core/form/form_data.h"
#include "pm/pm.h"

class WorkDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qelinfo-gui-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::current_path(root_);
        ::setenv("QELINFO_DRIVES", (root_ / "drives").c_str(), 1);
        cfgResetDefaults();
        linksInit();
        linksClear();
        areasInit();
        areasClear();
        startupStatus = {};
        formData = FormData{};
        pmSetModalHook(nullptr);
        pmSetMessageBoxHook([this](PCSZ text, PCSZ) {
            messageBoxes_.emplace_back(text);
            return MBID_OK;
        });
    }
    void TearDown() override {
        pmSetModalHook(nullptr);
        pmSetMessageBoxHook(nullptr);
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }
    void write(const std::filesystem::path& name, std::string_view bytes) {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary).write(bytes.data(), bytes.size());
    }
    std::string read(const std::filesystem::path& name) const {
        std::ifstream in(name.is_absolute() ? name : root_ / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path root_, previous_;
    std::vector<std::string> messageBoxes_;
};
