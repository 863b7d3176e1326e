// Host file services: the one place where the system's paths (backslashes,
// drive letters, OS/2 letter case rules) meet this machine's file system.
// Split by job: path mapping (host_paths.h), the writer run's knowledge of
// directories (host_run.h), the file primitives with the rule for shared
// places (host_text_file.h), the reasons of failures (host_errors.h) and
// the clock (host_clock.h).
#pragma once

#include "core/host/host_clock.h"
#include "core/host/host_errors.h"
#include "core/host/host_paths.h"
#include "core/host/host_run.h"
#include "core/host/host_text_file.h"
