// The help manager's own panel on how to use the help window ("help for
// help"), shown for HM_DISPLAY_HELP with resource number 0.
#pragma once

#include <QString>

QString helpForHelpHtml();
