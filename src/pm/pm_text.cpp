#include "pm/pm_text.h"

#include <algorithm>

#include "core/host/cp437.h"

QString pmToQt(const std::string& cp437) {
    return QString::fromStdString(cp437ToUtf8(cp437));
}

std::string pmFromQt(const QString& text) {
    return utf8ToCp437(text.toStdString());
}

QString pmMnemonicText(const std::string& cp437) {
    QString text = pmToQt(cp437);
    text.replace(u'&', QStringLiteral("&&"));
    text.replace(u'~', u'&');
    return text;
}

QString pmPlainText(const std::string& cp437) {
    return pmToQt(cp437).remove(u'~');
}

LONG pmCopyText(const std::string& text, LONG bufferSize, PSZ buffer) {
    if (buffer == nullptr || bufferSize <= 0) return 0;
    const auto n = static_cast<LONG>(std::min<std::size_t>(text.size(), bufferSize - 1));
    std::copy_n(text.data(), n, buffer);
    buffer[n] = '\0';
    return n;
}
