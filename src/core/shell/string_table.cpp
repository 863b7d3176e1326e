#include "core/shell/string_table.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr StringResource kStrings[] = {
    {4001,
     "Das Konfigurationsfile 'VuzEduv.CFG' konnte nicht gefunden werden. Wenn Sie das Tool zum "
     "ersten Mal benutzen, k\x94nnen Sie die Meldung ignorieren."},
    {4002,
     "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) %d Fehler entdeckt, der erste in "
     "der Zeile %d."},
    {4003, "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden werden."},
    {4004,
     "Beim Parsen des Area-Definitionsfiles 'QelAreas.DAT' wurde(n) %d Fehler entdeckt, der erste "
     "in der Zeile %d."},
    {4005, " Die Area-Verwaltung steht daher nicht zur Verf\x81gung."},
    {4006, "QEL Info - Antragsformular erzeugt!"},
    {4007,
     "Das Antragsformular wurde unter dem Namen '%s' in dem aktuellen Verzeichnis erzeugt. Bitte "
     "senden Sie es per Crash an 'QEL-Verwalter', %s."},
    {4008, "QEL Info - Unvollst\x84ndige Angaben!"},
    {4009,
     "Es wurden nicht alle notwendigen Eingabefelder ausgef\x81llt, bitte vervollst\x84ndigen Sie "
     "die Angaben."},
    // Notices of an input file that was opened but gave no bytes.
    {4010,
     "Das Konfigurationsfile 'VuzEduv.CFG' ist leer. Wenn Sie das Tool zum ersten Mal benutzen, "
     "k\x94nnen Sie die Meldung ignorieren."},
    {4011, "Das Area-Definitionsfile 'QelAreas.DAT' ist leer."},
    {4050, "Allgemein"},
    {4051, "Lines"},
    {4052, "QEL"},
    {4053, "Server"},
};

}  // namespace

const char* resFindString(unsigned long id) {
    const auto* it = std::find_if(std::begin(kStrings), std::end(kStrings),
                                  [id](const StringResource& s) { return s.id == id; });
    return it == std::end(kStrings) ? nullptr : it->text;
}

std::span<const StringResource> resAllStrings() {
    return kStrings;
}
