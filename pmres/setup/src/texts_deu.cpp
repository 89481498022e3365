/*
 * Holds the German wording of stp::texts, the table the text exports read. The English table
 * defines the same object, so a build links one of the two. Entries match the struct's members by
 * position, so a text that is added or moved must change alike in both languages.
 */
#include "setup_texts.h"

namespace stp {

// page_tabs is indexed by page number, hence the empty entry 0: page 1 gives "Sysop" and page 14
// "Testen 2".
const setup_texts texts = {
    {"Hilfedatei nicht gefunden !!!\nKeine Hilfe verfügbar !!!", "ZNSetup"},
    {"Wollen Sie das Programm wirklich beenden ?", "Beenden"},
    {"Änderungen wurden nicht gespeichert !!\nWollen Sie vor dem\nBeenden speichern ???", "Beenden"},
    {"Warnung !!\nKeine Konfigurationsdatei vorhanden !!\nErstelle sie neu !!", "ZNSetup"},
    {"Kein numerischer Wert für Verzögerungszeit !!\nSetze Wert auf 0", "Fehler"},
    "ZNSetup - Version ",
    ", für Zarno V",
    "Konfiguationsdatei '%s' nicht gefunden !!",
    "Defekte Konfigurationsdatei -> VERSION nicht vorhanden !!\n",
    "Konfiguration wird vom Start her durchgeführt !!",
    "Inkompatible Konfigurationsdatei:\nVersion '%c' erwartet und '%c' gefunden",
    "\nEvtl. fehlen einige Einstellungen !!",
    "Fehler in %s, Zeile %d",
    "Kann %s nicht lesen",
    {"Konfiguration wurde nicht gespeichert !!\n", "Fehler"},
    "Kann %s nicht schreiben",
    {"Konfiguration wurde nicht gespeichert !!\nBitte wählen Sie einen Level für die zu ignorierenden Bretter !!",
     "Fehler"},
    {"", "Sysop", "Listen", "komplette Liste", "neue Liste", "spezielle Liste", "Diverses 1",
     "Diverses 2", "Diverses 3", "Packer 1", "Packer 2", "Virussuche", "Integritätstest", "Testen 1",
     "Testen 2"},
    {{"Dank an Hanna Berger", "für die Tests auf ihrer Mailbox"},
     {"Dank an Tomas Lindqvist", "für die Ideen zur Flagwahl"}},
};

}  // namespace stp
