#include "core/text/string_table.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr StringResource kStrings[] = {
    {kStrConfigMissing,
     "Das Konfigurationsfile 'VuzEduv.CFG' konnte nicht gefunden werden. Wenn Sie das Tool zum "
     "ersten Mal benutzen, k\x94nnen Sie die Meldung ignorieren."},
    {kStrConfigProblems,
     "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) %d Fehler entdeckt, der erste in "
     "der Zeile %d."},
    {kStrAreasMissing, "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden werden."},
    {kStrAreasProblems,
     "Beim Parsen des Area-Definitionsfiles 'QelAreas.DAT' wurde(n) %d Fehler entdeckt, der erste "
     "in der Zeile %d."},
    {kStrAreasUnavailable, " Die Area-Verwaltung steht daher nicht zur Verf\x81gung."},
    {kStrFormCreatedTitle, "QEL Info - Antragsformular erzeugt!"},
    {kStrFormCreated,
     "Das Antragsformular wurde unter dem Namen '%s' in dem aktuellen Verzeichnis erzeugt. Bitte "
     "senden Sie es per Crash an 'QEL-Verwalter', %s."},
    {kStrFormIncompleteTitle, "QEL Info - Unvollst\x84ndige Angaben!"},
    {kStrFormIncomplete,
     "Es wurden nicht alle notwendigen Eingabefelder ausgef\x81llt, bitte vervollst\x84ndigen Sie "
     "die Angaben."},
    // Notices of an input file that was opened but gave no bytes.
    {kStrConfigEmpty,
     "Das Konfigurationsfile 'VuzEduv.CFG' ist leer. Wenn Sie das Tool zum ersten Mal benutzen, "
     "k\x94nnen Sie die Meldung ignorieren."},
    {kStrAreasEmpty, "Das Area-Definitionsfile 'QelAreas.DAT' ist leer."},
    // The form-created notice when the form went into the mailer's outbound.
    {kStrFormQueued,
     "Das Antragsformular wurde unter dem Namen '%s' in dem aktuellen Verzeichnis erzeugt und im "
     "Outbound Ihres Mailers per Crash an 'QEL-Verwalter', %s, eingetragen."},
    {kStrTabGeneral, "Allgemein"},
    {kStrTabLines, "Lines"},
    {kStrTabNetwork, "QEL"},
    {kStrTabServer, "Server"},
};

}  // namespace

const char* resFindString(unsigned long id) {
    const auto* it = std::find_if(std::begin(kStrings), std::end(kStrings),
                                  [id](const StringResource& s) { return s.id == id; });
    return it == std::end(kStrings) ? nullptr : it->text;
}

View<const StringResource> resAllStrings() {
    return kStrings;
}
