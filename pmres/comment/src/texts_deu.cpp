/*
 * Holds the German wording of the library as one constant table, from which the exports read box
 * texts, window title, credits and JPEG reasons. The entries are matched to the fields of
 * comment_texts by position alone, so their order must stay. The English table defines the same
 * symbol, so a build links just one of them.
 */
#include "comment_texts.h"

namespace cmt {

const comment_texts texts = {
    {"Hilfedatei nicht gefunden !!!\nKeine Hilfe verfügbar !!!", "VODuzaror"},
    {"Kommentar wurde geändert und nicht gespeichert !!\nWollen Sie jetzt speichern ???", "Beenden"},
    {"Wollen Sie das Programm wirklich beenden ?", "Beenden"},
    {"Keine Datei ausgwählt !!\nBitte zuerst eine auswählen !!", "Fehler"},
    {"Kein Bildbetrachter gewählt !!\nBitte konfigurieren Sie zuerst !!", "Fehler"},
    {"Kann neue JPG-Datei nicht erstellen !!", "Fehler"},
    {"Fehler bei der Ausführung von %s !!\nFehlercode: %d !!", "Fehler"},
    {"Datei\n%s\nnicht gefunden !!\n", "Laden"},
    {"\nBeende Programm !!", "JPEG-Fehler (FATAL)"},
    {"Datei %s existiert bereits !!\nÜberschreiben ?", "Speichern unter"},
    {"Datei\n%s\nist keine verwendbare JPEG-Datei:\n", "JPEG-Fehler"},
    {"Keine JPEG-Datei", "Vorzeitiges Dateiende in JPEG-Datei",
     "Fehlerhafte Länge eines JPEG-Markers", "SOS ohne vorheriges SOFn"},
    "VODuzaror V",
    " - Editieren von Kommentaren in JPEG-Dateien",
    {{"Dank an Hanna Berger", "für ihre Bildersammlung"},
     {"Dank an Tomas Lindqvist", "für die Tests der Betrachteraufrufe"}},
};

}  // namespace cmt
