// The one reset of the program's global state. The system keeps its tables
// and records global (settings, catalogue, link list, form entries, start-up
// figures, the scanner's counts); tests and tools that run the core more
// than once per process put them back here, all together, so none is
// forgotten.
#pragma once

// Settings at their defaults; catalogue and link list empty; scanner counts
// cleared and its log going to QelAreas.LOG; start-up figures zero; form
// entries as a new form has them; the real clock and the real pause of the
// mailer's busy flag.
void stateReset();
