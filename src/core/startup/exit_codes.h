// The exit statuses of both ways the program runs, named once.
#pragma once

// Batch mode ("qelinfo COMMAND ...").
enum BatchExit : int {
    BatchOk = 0,
    BatchNotWritten = 1,    // something could not be written; "check": a file was not clean;
                            // "send-form": the file was not queued; "update": not
                            // acknowledged, or VuzEduv.CFG has errors (nothing changed)
    BatchUsage = 2,         // unknown command or argument; dummytics: no valid TicOrigin/TicTo
    BatchInputMissing = 3,  // an input file is missing or empty, or no area is linked;
                            // "send-form": Outbound not set or the file missing;
                            // "changes", "update": the catalogue cannot be read whole, or
                            // FILE was refused (nothing changed)
    BatchChanged = 4        // "changes": the catalogue changed since it was acknowledged
};

// The windowed program ("qelinfo" alone).
enum ProgramExit : int {
    ProgramOk = 0,
    ProgramNoMainWindow = 1,      // the main dialog could not be created
    ProgramNoHelp = 2,            // the help library could not be loaded
    ProgramConfigNotWritten = 3,  // VuzEduv.CFG could not be written at the end
    ProgramNoDisplay = 4,         // no display to start on, checked before Qt starts; or the
                                  // windows' program not installed (only the batch program is)
    ProgramFailed = 5,            // a failure no dialog expected (no memory left) ended it;
                                  // its temporaries and busy flags are gone; or the windows'
                                  // program could not be started, or was not trusted (it or
                                  // its directory another account's, or writable by others)
};
