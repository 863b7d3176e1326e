// Inside the help manager: the state of one help instance and of the
// dynamic data an application builds for it. Shared by help_manager.cpp
// and help_ddf.cpp only.
#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ipf/ddf_list.h"
#include "core/ipf/ipf_library.h"
#include "pm/help_window.h"
#include "pm/pm.h"

struct PmDdf {
    HWND instance = nullptr;
    DdfData data;
};

struct HelpInstance {
    HWND hwnd = nullptr;  // the object window messages are sent to
    QString title;
    IpfLibrary library;
    std::string libraryPath;
    HMODULE helpTableModule = 0;
    ULONG helpTableId = 0;
    HWND objectWindow = nullptr;     // receives HM_QUERY_DDF_DATA and HM_INFORM
    HWND activeWindow = nullptr;     // whose extended help HM_EXT_HELP shows
    std::optional<QRect> coverPage;  // screen geometry, top-left origin
    std::unique_ptr<HelpWindow> window;
    // Requests being served; the application may answer them by calling
    // back, but may not end the instance from inside one.
    int busy = 0;
    // Dynamic data built with DdfInitialize and not yet shown; the help
    // manager frees each when it has shown it, or with the instance.
    std::vector<std::unique_ptr<PmDdf>> ddfs;
};

// nullptr for a handle that is not a live help instance.
HelpInstance* helpInstanceFromHandle(HWND helpInstance);
// nullptr for a handle that is not live dynamic data of any instance.
PmDdf* helpDdfFromHandle(HDDF ddf);
