// Texts at the Qt boundary of the windowing layer: the program's texts are
// code page 437 bytes, Qt's are Unicode. Only src/pm includes this.
#pragma once

#include <QString>
#include <string>

#include "pm/pm.h"

QString pmToQt(const std::string& cp437);
std::string pmFromQt(const QString& text);
// "~" marks a mnemonic in the system's texts, "&" in Qt's.
QString pmMnemonicText(const std::string& cp437);
// The text as it reads, without its mnemonic marker.
QString pmPlainText(const std::string& cp437);
// Copies into a buffer of `bufferSize` bytes, the terminator included; the
// text is cut to fit. Answers the length copied.
LONG pmCopyText(const std::string& text, LONG bufferSize, PSZ buffer);
