/*
 * Supplies the German texts as shl::texts, the object the library's exports read. The English file
 * defines the same symbol, so a build links exactly one of the two.
 */
#include "shell_texts.h"

namespace shl {

// The values are matched to the fields of shell_texts by position alone. The boxes share one type,
// so two swapped entries would still compile and show the wrong message. Each %s and %d has to
// stay in its text.
const shell_texts texts = {
    {"Hilfedatei nicht gefunden !!!\nKeine Hilfe verfügbar !!!", "ZNShell"},
    {"Wollen Sie das Programm wirklich beenden ?", "Beenden"},
    {"Sind Sie sicher, daß Sie zurücksetzen wollen ?\nDie komplette Auswahl\ngeht verloren !",
     "Zurücksetzen"},
    {"Zu viele Bretter gewählt !!\nMaximal zulässig: 200 !!\n", "Auswahlfehler"},
    {"Sind Sie sicher, daß Sie\nabbrechen wollen ?\nDie komplette Auswahl\ngeht verloren !", "Abbruch"},
    {"Datei %s existiert bereits !!\nÜberschreiben ?", "ZNShell - Einstellungen speichern"},
    {"Kann Datei %s nicht erstellen !!", "ZNShell - Einstellungen speichern"},
    {"Kann Datei %s nicht öffnen !!", "ZNShell - Einstellungen laden"},
    {"Einstellungsdatei mit alter Version !!\nInhalt wird ignoriert !!", "ZNShell - Einstellungen laden"},
    {"Fehler bei der Ausführung von Zarno !!\nFehlercode ist %d", "Zarno-Ausführung"},
    {"Zarno wurde erfolgreich ausgeführt !!", "Zarno-Ausführung"},
    {"Bitte schließen Sie das Zarno-Fenster selbst !!", "Zarno-Ausführung"},
    "ZNShell - Version ",
    ", für Zarno V",
    {"", "Brettauswahl", "Listen", "Bilder", "Filecheck", "Verschiedenes"},
    "Enter drücken, um dieses Fenster zu schließen",
    {{"Dank an Hanna Berger", "für die Tests auf ihrer Mailbox"},
     {"Dank an Tomas Lindqvist", "für die Ideen zur Brettauswahl"}},
};

}  // namespace shl
