// One panel of a help library as simple HTML (UTF-8) for the help window.
//
// Links become anchors the help window follows itself:
//   panel:res:5201     a panel by resource number
//   panel:name:idee    a panel by name or id (percent-encoded)
//   inform:7           a :link reftype=inform res=7 (HM_INFORM to the application)
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ipf/ipf_library.h"

// Produces the HTML that stands where a panel has `:ddf res=N.`; empty when
// the application offers no data.
using IpfDdfSource = std::function<std::string(int res)>;

std::string ipfRenderPanel(const IpfLibrary& library, int panel, const IpfDdfSource& ddf);

// Code page 437 text as HTML-escaped UTF-8; control bytes become blanks.
std::string ipfHtmlText(std::string_view cp437);
