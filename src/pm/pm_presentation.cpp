// Dialog units, and fonts and colours of presentation parameters.
#include "pm/pm_presentation.h"

#include <QFontMetricsF>
#include <cmath>

#include "pm/pm_qt.h"

// The dialog font decides the size of a dialog unit. PM dialogs were drawn for
// a 10-point Helvetica system font; its modern equivalent keeps every text of
// the templates readable at today's screen resolutions.
QFont pmDialogFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// One horizontal unit is a quarter of the average character width, one
// vertical unit an eighth of the character height.
QSizeF pmDialogUnitSize() {
    static const QSizeF unit = [] {
        QFontMetricsF metrics(pmDialogFont());
        return QSizeF(metrics.averageCharWidth() / 4.0, metrics.height() / 8.0);
    }();
    return unit;
}

QRect pmDialogUnitsToPixels(int x, int y, int cx, int cy, int parentCyDu) {
    const QSizeF u = pmDialogUnitSize();
    const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    const int left = px(x * u.width());
    const int right = px((x + cx) * u.width());
    // Templates count y upwards from the lower edge of the parent.
    const int parentHeight = px(parentCyDu * u.height());
    const int bottom = px(y * u.height());
    const int top = px((y + cy) * u.height());
    return QRect(left, parentHeight - top, right - left, top - bottom);
}

QFont pmFontFromPresParam(PCSZ font) {
    QFont result = pmDialogFont();
    if (font == nullptr || *font == '\0') return result;
    QString param = QString::fromLatin1(font);
    const auto dot = param.indexOf(u'.');
    if (dot < 0) return result;
    const int points = param.left(dot).toInt();
    QString face = param.mid(dot + 1);
    // Attributes after a further dot: ".Outline" draws the glyphs' outlines.
    bool outline = false;
    if (const auto attr = face.indexOf(u'.'); attr >= 0) {
        outline = face.mid(attr + 1).contains(QStringLiteral("Outline"), Qt::CaseInsensitive);
        face = face.left(attr);
    }
    const bool bold = face.contains(QStringLiteral("Bold"), Qt::CaseInsensitive);
    const bool italic = face.contains(QStringLiteral("Italic"), Qt::CaseInsensitive);
    QString family = QStringLiteral("Liberation Sans");
    QFont::StyleHint hint = QFont::SansSerif;
    if (face.startsWith(QStringLiteral("Tms Rmn"), Qt::CaseInsensitive) ||
        face.startsWith(QStringLiteral("Times"), Qt::CaseInsensitive)) {
        family = QStringLiteral("Liberation Serif");
        hint = QFont::Serif;
    } else if (face.startsWith(QStringLiteral("Courier"), Qt::CaseInsensitive) ||
               face.startsWith(QStringLiteral("System Monospaced"), Qt::CaseInsensitive)) {
        family = QStringLiteral("Liberation Mono");
        hint = QFont::Monospace;
    }
    result.setFamily(family);
    result.setStyleHint(hint);
    if (points > 0) result.setPointSize(points);
    result.setBold(bold);
    result.setItalic(italic);
    // Outline fonts are drawn by the static control itself (see pm_controls).
    result.setStyleStrategy(outline ? QFont::PreferOutline : QFont::PreferDefault);
    return result;
}

QColor pmColour(ULONG rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
