// German texts.
#include "message_texts.h"

namespace znd {

// The initializers must keep the order of the struct, and a field left out would become a null
// pointer. Placeholders must match the arguments of the printing code in number, type and order:
// new_files passes int, 64-bit, int and so needs %d, %llu, %d. Adjacent literals join into one
// text, so in help_pages the commas alone separate the pages; losing one would merge two pages and
// leave the third null. Texts without a final line end are continued by the code, as " nicht
// definiert" follows a key name and the spec_flags headings precede the flag names.
const message_texts texts = {
    .config_error_header = "Zarno: Konfigurationsfehler:\n",
    .key_not_defined = " nicht definiert",
    .nocfg = "Zarno: SYSTEMFEHLER:\n"
             "Konfigurationsdatei '%s' nicht gefunden\n",
    .nover = "Zarno: Konfigurationsfehler:\n"
             "Defekte Konfigurationsdatei -> VERSION nicht vorhanden\n",
    .wcfg = "Zarno: Konfigurationsfehler:\n"
            "Inkompatible Konfigurationsdatei:\n"
            "Erwartetet minimale Versionsnummer '%s'"
            " und fand Nummer '%s'\n",
    .notmp = "Zarno: SYSTEMFEHLER:\n"
             "Verzeichnis '%s' (TMPDIR) existiert nicht !!\n"
             "Konfiguration ändern oder Verzeichnis erstellen !!\n",
    .nobdir = "Zarno: SYSTEMFEHLER:\n"
              "Verzeichnis '%s' (BADDIR) existiert nicht !!\n"
              "Konfiguration ändern oder Verzeichnis erstellen !!\n",
    .roottmp = "Zarno: SYSTEMFEHLER:\n"
               "Verzeichnis '%s' (TMPDIR) ist ein Hauptverzeichnis !!\n"
               "Sein Inhalt wird nach jeder Prüfung gelöscht: Konfiguration ändern !!\n",
    .bbstmp = "Zarno: SYSTEMFEHLER:\n"
              "Verzeichnis '%s' (TMPDIR) ist oder enthält '%s' der Box !!\n"
              "Sein Inhalt wird nach jeder Prüfung gelöscht: Konfiguration ändern !!\n",
    .sharedtmp = "Zarno: SYSTEMFEHLER:\n"
                 "Verzeichnis '%s' (TMPDIR) wird von allen Benutzern geteilt !!\n"
                 "Sein Inhalt wird nach jeder Prüfung gelöscht: Konfiguration ändern !!\n",
    .othertmp = "Zarno: SYSTEMFEHLER:\n"
                "Verzeichnis '%s' (TMPDIR) kann von anderen Benutzern beschrieben werden !!\n"
                "Sein Inhalt wird nach jeder Prüfung gelöscht: Konfiguration ändern !!\n",
    .opentmp = "Zarno: SYSTEMFEHLER:\n"
               "Verzeichnis '%s' (%s) liegt in '%s', das andere Benutzer beschreiben können !!\n"
               "Sie könnten ein eigenes Verzeichnis an seine Stelle setzen: Konfiguration ändern !!\n",
    .sharedlock = "Zarno: SYSTEMFEHLER:\n"
                  "Verzeichnis '%s' (TMP) kann von allen Benutzern beschrieben werden !!\n"
                  "Jeder Benutzer könnte die Sperre jedes Laufs halten: TMP auf ein eigenes "
                  "Verzeichnis setzen !!\n",
    .otherlock = "Zarno: SYSTEMFEHLER:\n"
                 "Verzeichnis '%s' (TMP) kann von anderen Benutzern beschrieben werden !!\n"
                 "Sie könnten die Sperre jedes Laufs halten oder seine Liste temporärer Dateien "
                 "ändern: TMP auf ein eigenes Verzeichnis setzen !!\n",
    .badarea = "Zarno: SYSTEMFEHLER:\n"
               "Verzeichnis '%s' (BADDIR) ist '%s' der Box !!\n"
               "Defekte Archive werden aus ihrem Brett dorthin verschoben: Konfiguration ändern !!\n",
    .samefile = "Zarno: SYSTEMFEHLER:\n"
                "Datei '%s' (%s) ist auch '%s' !!\n"
                "Die eine würde mit der anderen überschrieben oder gelöscht: Konfiguration ändern !!\n",
    .badcfg_line = "Fehler in %s, Zeile %d\n",
    .badcfg_file = "Kann %s nicht lesen\n",

    .fatal_header = "\nZarno: SYSTEMFEHLER:\n",
    .mem_error = "Speicheranforderung fehlgeschlagen !!\n",
    .vir_error = "Kann Virusreportdatei (%s) nicht erstellen !!\n",
    .wrong_o = "Nicht numerischer Ausdruck nach -o: '%s'\n",
    .wrong_n = "Nicht numerischer Ausdruck nach -n: '%s'\n",
    .wrong_i = "Nicht numerischer Ausdruck nach -i: '%s'\n",
    .wrong_b = "Nicht numerischer Ausdruck nach -b: '%s'\n",
    .wrong_s = "Nicht numerischer Ausdruck nach -s: '%s'\n",
    .arg_error = "\nParameterfehler: Unbekannter Parameter '%s'\n",
    .last_error = "Seit dem letzten Programmlauf sind\n"
                  "noch nicht %ld Minuten vergangen !!\n"
                  "Beende Programm...\n",
    .boardlist_err = "Kann Brettliste '%s' nicht erstellen\n",
    .dir_err = "Verzeichnis '%s' nicht gefunden\n\n",
    .files_err = "Zu viele Dateien in diesem Brett\n"
                 "Maximal %d zulässig\n"
                 "Verzeichnis: %s\n",
    .bbserr = "Kann neue FILES.BBS nicht erstellen\n"
              "Verzeichnis: %s\n"
              "%s\n",
    .pathfile_error = "\nParameterfehler für -P:\n"
                      "Kann Datei %s nicht öffnen\n",
    .ovwr_error = "ZARNO WARNING: Schalter -J ist ohne Schalter -C ohne Funktion\n",
    .noalt = "Kein Name für die alternative Komplettliste: Eingabe beendet\n",
    .noalttit = "Keine Überschrift für die alternative Komplettliste: Eingabe beendet\n",
    .lrun_error = "Kann LASTRUN nicht in %s schreiben !!\n",
    .pack_err_kept = "\nZarno: Packen von '%s' nach '%s' fehlgeschlagen:\n"
                     "das bisherige Archiv bleibt, die Liste bleibt als Text\n",
    .pack_err_none = "\nZarno: Packen von '%s' nach '%s' fehlgeschlagen:\n"
                     "es gibt kein Archiv, die Liste bleibt als Text\n",
    .bbs_busy = "\nZarno: %s wurde bei jeder Bearbeitung von einem anderen Programm geschrieben;\n"
                "sie bleibt, wie es sie hinterließ, neue Dateien nimmt der nächste Lauf auf\n",
    .bbs_inuse = "\nZarno: %s ist von einem anderen Programm zum Schreiben geöffnet;\n"
                 "sie bleibt, wie sie ist, neue Dateien nimmt der nächste Lauf auf\n",
    .area_limit = "ZARNO WARNING: Schalter -%s nimmt höchstens %d Bretter:\n"
                  "Brett %d und alle weiteren bleiben unberücksichtigt\n",

    .reason = "Ursache: %s\n",
    .reason_file_not_found = "Datei nicht gefunden",
    .reason_path_not_found = "Verzeichnis nicht gefunden",
    .reason_access_denied = "Zugriff verweigert",
    .reason_no_memory = "nicht genügend Speicher",
    .reason_write_protect = "das Dateisystem ist schreibgeschützt",
    .reason_in_use = "von einem anderen Programm belegt",
    .reason_disk_full = "der Datenträger ist voll",
    .reason_invalid_name = "ungültiger Name",
    .reason_not_regular_file = "keine normale Datei (ein Verzeichnis, Link, FIFO oder Gerät)",
    .reason_other = "Systemfehler %u",

    .ver = "Version für bis zu %d Dateien pro Brett und %d Bretter\n"
           "(deutsche Version)\n\n",
    .full = "Generiere Komplettfileliste ('%s')\n",
    .spec = "Generiere spezielle Fileliste ('%s')\n",
    .newl = "Generiere Liste der neuen Dateien der letzten\n"
            "%d Tage ('%s')\n",
    .top = "Generiere Topdownload-Statistik ('%s')\n",
    .board = "Generiere Brettliste ('%s')\n",
    .res_count = "Setzte Downloadcounter zurück\n",
    .lastrun = "Ignoriere letztes Laufdatum\n",
    .picrechk = "Bildauflösungen werden erneut gelesen\n",
    .piccom_off = "Lesen der Bildkommentare ist ausgeschalten\n",
    .board_start = "Starte bei Brett %d\n",
    .board_stop = "Beende Bearbeitung bei Brett %d\n",
    .wrk = "Bearbeite nur Brett %d\n",
    .ig = "Ignoriere Brett %d\n",
    // This note has no German text of its own.
    .lrun = "Updated last rundate\n",
    .ig_flags_all = "Bretter mit allen der folgenden Flags gesetzt werden ignoriert:\n",
    .ig_flags_one = "Bretter mit einem der folgenden Flags gesetzt werden ignoriert:\n",
    .spec_flags_all = "Bretter mit allen der folgenden Flags gesetzt kommen\n"
                      "in die spezielle Fileliste: ",
    .spec_flags_one = "Bretter mit einem der folgenden Flags gesetzt kommen\n"
                      "in die spezielle Fileliste: ",
    .arctst = "Teste Integrität der Archive (defekte gehen nach %s)\n",
    .jpg_com = "Ermittle Kommentare für JPEG-Dateien ohne einen\n"
               "aus dem Eintrag in der FILES.BBS\n",
    .log = "Filelogging nach logfile.znd eingeschalten\n",
    .unheld = "\n'%s' in %s wird nicht aufgenommen: eine Zeile der files.bbs kann den Namen "
              "nicht fassen\n",
    .unheld_log = "%s: nicht aufgenommen, eine Zeile der files.bbs kann diesen Namen nicht fassen",
    .unchecked = "\n'%s' in %s wird nicht aufgenommen: es konnte nicht auf Viren geprüft werden (%s)\n",
    .badmoved = "'%s' in %s hat den Archivtest nicht bestanden: verschoben nach %s\n",
    .jpg_ovwr = "Evtl. in JPEG-Datei vorhandener Kommentar wird überschrieben\n",
    .kill = "Lösche Einträge für nicht mehr vorhandene Dateien\n",
    .dupkill = "Lösche doppelte Einträge in FILES.BBS\n",
    .upd = "Neue Dateien werden nicht in die FILES.BBS eingetragen\n",
    .idtst = "Ermittle Beschreibung für neue Dateien aus file_id.diz/desc.sdi/Bildkommentar\n",
    .pictst = "Füge Auflösungsinformationen zu Beschreibung hinzu\n",
    .chkid = "Prüfe auf file_id.diz/desc.sdi/Bildkommentar\n",
    .mline = "Mehrzeilige Beschreibungen angeschalten (Startzeichen ist '%s')\n",
    .virchk = "Prüfe neue Dateien auf Viren\n",
    .virchk_delete = "Evtl. infizierte Dateien werden gelöscht\n",
    .virchk_keep = "Evtl. infizierte Dateien werden nur protokolliert\n",
    .add_path = "Bearbeite zusätzliche Verzeichnisse\n",
    .ig_boards = "Bearbeite Bretter in SYSFILE.DAT nicht\n",
    .verbose = "Arbeite im Verbosemodus\n"
               "Ignoriere Bretter mit einem Level höher als '%s' bei Listen\n",

    .altname = "Bitte geben Sie den Namen für die alternative\n"
               "Komplettliste an: ",
    .alttit = "Bitte geben Sie die Überschrift für die alternative\n"
              "Komplettliste an: ",
    .area_rd = "Lese Brettdaten ein ",
    .wrkbrd = "Bearbeite Brett (%3d): %s",
    .path_work = "Bearbeite Verzeichniss: %s",
    .worked = "%d Bretter bearbeitet\n"
              "Insgesamt %d Dateien gefunden\n",
    .new_files = "Insgesamt %d Dateien (%llu Bytes) neuer als %d Tage gefunden\n",
    .worked_2 = "Insgesamt %llu Bytes benutzt\n",
    .worked_3 = "Insgesamt %llu Bytes in %d \"normalen\" Dateien benutzt\n"
                "Bretter, die mit '(*)' gekennzeichnet sind "
                "erscheinen nicht in den Listen\n",
    .spec_end = "Bretter, die mit '(s)' gekennzeichnet sind "
                "erscheinen in der spez. Fileliste\n",
    .path_files = "%d Dateien (%llu Bytes) in zusätlichen Verzeichnissen gefunden\n",

    .usage = "Aufruf: zarno [-v][-r][-?][-h][-k][-f][-s <nummer>][-b <nummer>]\n"
             "              [-i <nummer>][-l][-a][-n <nummer>][-t][-S][-p][-d]\n"
             "              [-c][-F][-e][-o <nummer>][-A [Listenname]][-N][-j]\n"
             "              [-V][-K][-H <Listenüberschrift>][-D][-C][-U][-I][-J]\n"
             "              [-P [@<Verzeichnisdatei>|<Verzeichnis>]][-L][-T]\n"
             "\n",
    .help_pages = {
        "     -v : Verbosemodus umschalten\n"
        "     -? : Kommandozeilenparameter anzeigen\n"
        "     -h : Hilfe ausgeben\n"
        "     -r : Donwloadcounter zurücksetzen\n"
        "     -k : Einträge für nicht mehr vorhandene Dateien löschen\n"
        "     -f : Komplettfileliste erstellen\n"
        "     -s : Bearbeitung bei Brett <nummer> beenden\n"
        "     -b : Nur Brett <nummer> bearbeiten\n"
        "          (Sie können das bis zu 200mal angeben)\n"
        "     -i : Brett <nummer> nicht bearbeiten\n"
        "          (Sie können das bis zu 200mal angeben)\n\n",

        "     -l : Nur Brettliste erstellen\n"
        "     -a : Hinzufügen neuer Dateien umschalten\n"
        "     -n : Fileliste der neuen Dateien der letzten <nummer> Tage\n"
        "     -t : Topdownloadstatistik erstellen\n"
        "     -S : Spezielle Fileliste erstellen\n"
        "     -p : Hinzufügen der Bildbeschreibung umschalten\n"
        "     -d : Lesen der Beschreibung für neue Dateien aus\n"
        "          FILE_ID.DIZ/DESC.SDI/Bildkommentaren umschalten\n"
        "     -c : Suche nach FILE_ID.DIZ/DESC.SDI/Bildkommentaren umschalten\n"
        "     -F : Letztes Laufzeitdatum ignorieren\n"
        "     -e : erweiterte Sortierung (doppelte Einträge löschen) umschalten\n"
        "     -o : Bearbeitung bei Brett <nummer> starten\n"
        "     -A : Alternative Komplettliste erstellen\n"
        "          (Geben Sie einen Namen an, so wird dieser benutzt.\n"
        "           Geben Sie keinen an, so werden Sie gefragt.)\n\n",

        "     -N : Bildauflösung neu lesen\n"
        "          (alle Bilder werden erneut überprüft)\n"
        "     -j : Lesen von JPEG-/GIF-Kommentaren ausschalten\n"
        "     -V : Virustest umschalten\n"
        "     -K : Evtl. infizierte Archive löschen: umschalten\n"
        "     -H : Überschrift für alternative Fileliste als\n"
        "          <Listenüberschrift>\n"
        "     -D : Verzögerungszeit ignorieren\n"
        "     -C : JPEG-Kommentar von Eintrag in FILES.BBS lesen\n"
        "          und in Bild schreiben (falls dieses keinen Kommentar\n"
        "          besitzt)\n"
        "     -U : Nur Laufzeitdatum setzen und Programm anschließend beenden\n"
        "     -I : Bretter aus SYSFILE.DAT nicht bearbeiten\n"
        "          (in Kombination mit -P: Bretter in SYSFILE.DAT auch bearbeiten\n"
        "     -P : Bearbeite die angegebenen Verzeichnisse\n"
        "          (steht ein @ am Anfang, so wird eine Datei angegeben, die\n"
        "           die Verzeichnisse enthält)\n"
        "     -J : evtl. in JPEG-File vorhandener Kommentar wird überschrieben\n"
        "          (nur in Verbindung mit -C wirksam)\n"
        "     -L : erzeugt ein Logfile der bearbeiteten Dateien (logfile.znd)\n"
        "     -T : Umschalten des Integritätstests neuer Archive\n",
    },
    .help_page_break = "<Beliebige Taste für weiter>\n",
    .cvt_banner = "Konvertiert ASCII-Konfigurationdatei von Zarno (zarno.cfg)\n"
                  "in das neue binäre Formart (ZARNO.INI)\n",
    .cvt_rundate = "Konvertiere letztes Laufzeitdatum\n",
    .cvt_config = "Konvertiere ZARNO.CFG\n",
    .cfg_help = "Aufruf: cfgport [-l|-a]\n"
                "Ohne Schalter wird nur die ZARNO.CFG konvertiert\n"
                "-l: nur das letzte Laufzeitdatum konvertieren\n"
                "-a: letztes Laufzeitdatum und ZARNO.CFG konvertieren\n",
    .cfg_warning = "Warnung: Kann zarno.run nicht öffnen -> letztes Laufdatum nicht konvertiert\n",
    .cfg_lvl_warning = "Warnung: IG-LEVEL nennt keine Benutzerstufe -> %s geschrieben\n",
};

}  // namespace znd
