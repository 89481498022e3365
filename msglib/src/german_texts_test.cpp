// Every export of the German build: exact bytes on handles 1 and 2, umlauts
// in UTF-8.
#include <string>
#include <vector>

#include "znd_test_harness.h"

namespace {

using znd_test::message_case;

// Holds the German build to its wording in the same way as the English suite: a table of calls
// with their expected output, one parameterized test over its rows, and a harness call that runs a
// row against the loaded German library. Most rows repeat the calls of the English table, so the
// two files can be read side by side when an export gains an argument or a new case. Differences
// in line breaks, headings and spacing between the languages are deliberate parts of the expected
// text here.
const std::vector<message_case> german_rows = {
    // Configuration errors
    ON_ERR("nocfg_msg", nocfg_msg, ("ZARNO.CFG"),
           "Zarno: SYSTEMFEHLER:\nKonfigurationsdatei 'ZARNO.CFG' nicht gefunden\n"),
    ON_ERR("nover_msg", nover_msg, (),
           "Zarno: Konfigurationsfehler:\nDefekte Konfigurationsdatei -> VERSION nicht vorhanden\n"),
    ON_ERR("wcfg_msg", wcfg_msg, ('F', 'C'),
           "Zarno: Konfigurationsfehler:\nInkompatible Konfigurationsdatei:\n"
           "Erwartetet minimale Versionsnummer 'F' und fand Nummer 'C'\n"),
    ON_ERR("notmp_msg", notmp_msg, ("/bbs/tmp"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis '/bbs/tmp' (TMPDIR) existiert nicht !!\n"
           "Konfiguration ändern oder Verzeichnis erstellen !!\n"),
    ON_ERR("nobdir_msg", nobdir_msg, ("/bbs/bad"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis '/bbs/bad' (BADDIR) existiert nicht !!\n"
           "Konfiguration ändern oder Verzeichnis erstellen !!\n"),
    ON_ERR("roottmp_msg", roottmp_msg, ("D:\\"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis 'D:\\' (TMPDIR) ist ein Hauptverzeichnis !!\n"
           "Sein Inhalt wird nach jeder Prüfung gelöscht: Konfiguration ändern !!\n"),
    ON_ERR("bbstmp_msg", bbstmp_msg, ("D:\\BBS", "D:\\BBS\\FILES\\"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis 'D:\\BBS' (TMPDIR) ist oder enthält 'D:\\BBS\\FILES\\' der Box !!\n"
           "Sein Inhalt wird nach jeder Prüfung gelöscht: Konfiguration ändern !!\n"),
    ON_ERR("sharedtmp_msg", sharedtmp_msg, ("/tmp"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis '/tmp' (TMPDIR) wird von allen Benutzern geteilt !!\n"
           "Sein Inhalt wird nach jeder Prüfung gelöscht: Konfiguration ändern !!\n"),
    ON_ERR("othertmp_msg", othertmp_msg, ("D:\\work"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis 'D:\\work' (TMPDIR) kann von anderen Benutzern beschrieben "
           "werden !!\n"
           "Sein Inhalt wird nach jeder Prüfung gelöscht: Konfiguration ändern !!\n"),
    ON_ERR("opentmp_msg", opentmp_msg, ("D:\\bbs\\work", "TMPDIR", "D:\\bbs"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis 'D:\\bbs\\work' (TMPDIR) liegt in 'D:\\bbs', das andere "
           "Benutzer beschreiben können !!\n"
           "Sie könnten ein eigenes Verzeichnis an seine Stelle setzen: Konfiguration ändern !!\n"),
    ON_ERR("sharedlock_msg", sharedlock_msg, ("/var/tmp"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis '/var/tmp' (TMP) kann von allen Benutzern beschrieben werden !!\n"
           "Jeder Benutzer könnte die Sperre jedes Laufs halten: TMP auf ein eigenes Verzeichnis setzen !!\n"),
    ON_ERR("otherlock_msg", otherlock_msg, ("/srv/tmp"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis '/srv/tmp' (TMP) kann von anderen Benutzern beschrieben werden !!\n"
           "Sie könnten die Sperre jedes Laufs halten oder seine Liste temporärer Dateien "
           "ändern: TMP auf ein eigenes Verzeichnis setzen !!\n"),
    ON_ERR("badarea_msg", badarea_msg, ("D:\\FILES\\UP", "D:\\FILES\\UP\\"),
           "Zarno: SYSTEMFEHLER:\nVerzeichnis 'D:\\FILES\\UP' (BADDIR) ist 'D:\\FILES\\UP\\' der Box !!\n"
           "Defekte Archive werden aus ihrem Brett dorthin verschoben: Konfiguration ändern !!\n"),
    ON_ERR("samefile_msg", samefile_msg, ("D:\\UP\\files.bbs", "FULLLIST", "D:\\UP\\FILES.BBS"),
           "Zarno: SYSTEMFEHLER:\nDatei 'D:\\UP\\files.bbs' (FULLLIST) ist auch 'D:\\UP\\FILES.BBS' !!\n"
           "Die eine würde mit der anderen überschrieben oder gelöscht: Konfiguration ändern !!\n"),
    ON_ERR("badcfg_msg_line", badcfg_msg, ("/bbs/zarno/zarno.ini", 12),
           "Fehler in /bbs/zarno/zarno.ini, Zeile 12\n"),
    ON_ERR("badcfg_msg_file", badcfg_msg, ("/bbs/zarno/zarno.ini", 0),
           "Kann /bbs/zarno/zarno.ini nicht lesen\n"),

    // Fatal errors and the warning
    ON_ERR("mem_error", mem_error, (),
           "\nZarno: SYSTEMFEHLER:\nSpeicheranforderung fehlgeschlagen !!\n"),
    ON_ERR("vir_error", vir_error, ("/bbs/vir.log"),
           "\nZarno: SYSTEMFEHLER:\nKann Virusreportdatei (/bbs/vir.log) nicht erstellen !!\n"),
    ON_ERR("wrong_o", wrong_o, ("x1"),
           "\nZarno: SYSTEMFEHLER:\nNicht numerischer Ausdruck nach -o: 'x1'\n"),
    ON_ERR("wrong_n", wrong_n, ("x2"),
           "\nZarno: SYSTEMFEHLER:\nNicht numerischer Ausdruck nach -n: 'x2'\n"),
    ON_ERR("wrong_i", wrong_i, ("x3"),
           "\nZarno: SYSTEMFEHLER:\nNicht numerischer Ausdruck nach -i: 'x3'\n"),
    ON_ERR("wrong_b", wrong_b, ("x4"),
           "\nZarno: SYSTEMFEHLER:\nNicht numerischer Ausdruck nach -b: 'x4'\n"),
    ON_ERR("wrong_s", wrong_s, ("x5"),
           "\nZarno: SYSTEMFEHLER:\nNicht numerischer Ausdruck nach -s: 'x5'\n"),
    ON_ERR("arg_error", arg_error, ('q'), "\nParameterfehler: Unbekannter Parameter 'q'\n"),
    ON_ERR("last_error", last_error, (30),
           "Seit dem letzten Programmlauf sind\nnoch nicht 30 Minuten vergangen !!\n"
           "Beende Programm...\n"),
    ON_ERR("boardlist_err", boardlist_err, ("/bbs/boards.txt"),
           "\nZarno: SYSTEMFEHLER:\nKann Brettliste '/bbs/boards.txt' nicht erstellen\n"),
    ON_ERR("dir_err", dir_err, ("/bbs/gone"),
           "\nZarno: SYSTEMFEHLER:\nVerzeichnis '/bbs/gone' nicht gefunden\n\n"),
    ON_ERR("files_err", files_err, (2500, "/bbs/files"),
           "\nZarno: SYSTEMFEHLER:\nZu viele Dateien in diesem Brett\nMaximal 2500 zulässig\n"
           "Verzeichnis: /bbs/files\n"),
    ON_ERR("bbserr_msg", bbserr_msg, ("/bbs/files", "/bbs/files/files.$$$"),
           "\nZarno: SYSTEMFEHLER:\nKann neue FILES.BBS nicht erstellen\n"
           "Verzeichnis: /bbs/files\n/bbs/files/files.$$$\n"),
    ON_ERR("pathfile_error", pathfile_error, ("dirs.lst"),
           "\nParameterfehler für -P:\nKann Datei dirs.lst nicht öffnen\n"),
    ON_ERR("ovwr_error", ovwr_error, (),
           "ZARNO WARNING: Schalter -J ist ohne Schalter -C ohne Funktion\n"),
    ON_ERR("noalt_msg", noalt_msg, (),
           "\nZarno: SYSTEMFEHLER:\nKein Name für die alternative Komplettliste: Eingabe beendet\n"),
    ON_ERR("noalttit_msg", noalttit_msg, (),
           "\nZarno: SYSTEMFEHLER:\n"
           "Keine Überschrift für die alternative Komplettliste: Eingabe beendet\n"),
    ON_ERR("area_limit_msg", area_limit_msg, ('i', 200, 12),
           "ZARNO WARNING: Schalter -i nimmt höchstens 200 Bretter:\n"
           "Brett 12 und alle weiteren bleiben unberücksichtigt\n"),
    ON_ERR("reason_msg_disk_full", reason_msg, (112), "Ursache: der Datenträger ist voll\n"),
    ON_ERR("reason_msg_read_only", reason_msg, (19),
           "Ursache: das Dateisystem ist schreibgeschützt\n"),
    ON_ERR("reason_msg_not_a_file", reason_msg, (0x10001),
           "Ursache: keine normale Datei (ein Verzeichnis, Link, FIFO oder Gerät)\n"),
    ON_ERR("reason_msg_by_number", reason_msg, (999), "Ursache: Systemfehler 999\n"),
    ON_ERR("lrun_error", lrun_error, ("D:\\ZARNO\\ZARNO.INI"),
           "\nZarno: SYSTEMFEHLER:\nKann LASTRUN nicht in D:\\ZARNO\\ZARNO.INI schreiben !!\n"),
    ON_ERR("pack_err_kept", pack_err, ("/l/FULL.LST", "/l/FULL.ZIP", 1),
           "\nZarno: Packen von '/l/FULL.LST' nach '/l/FULL.ZIP' fehlgeschlagen:\n"
           "das bisherige Archiv bleibt, die Liste bleibt als Text\n"),
    ON_ERR("pack_err_none", pack_err, ("/l/NEW.LST", "/l/NEW.ZIP", 0),
           "\nZarno: Packen von '/l/NEW.LST' nach '/l/NEW.ZIP' fehlgeschlagen:\n"
           "es gibt kein Archiv, die Liste bleibt als Text\n"),
    ON_ERR("bbs_busy_msg", bbs_busy_msg, ("D:\\UP\\FILES.BBS"),
           "\nZarno: D:\\UP\\FILES.BBS wurde bei jeder Bearbeitung von einem anderen Programm "
           "geschrieben;\nsie bleibt, wie es sie hinterließ, neue Dateien nimmt der nächste Lauf auf\n"),
    ON_ERR("bbs_inuse_msg", bbs_inuse_msg, ("D:\\UP\\FILES.BBS"),
           "\nZarno: D:\\UP\\FILES.BBS ist von einem anderen Programm zum Schreiben geöffnet;\n"
           "sie bleibt, wie sie ist, neue Dateien nimmt der nächste Lauf auf\n"),

    // Run notes
    ON_OUT("ver_msg", ver_msg, (2500, 1000),
           "Version für bis zu 2500 Dateien pro Brett und 1000 Bretter\n(deutsche Version)\n\n"),
    ON_OUT("full_msg", full_msg, ("full.zip"), "Generiere Komplettfileliste ('full.zip')\n"),
    ON_OUT("spec_msg", spec_msg, ("spec.zip"), "Generiere spezielle Fileliste ('spec.zip')\n"),
    ON_OUT("newl_msg", newl_msg, (14, "new.zip"),
           "Generiere Liste der neuen Dateien der letzten\n14 Tage ('new.zip')\n"),
    ON_OUT("top_msg", top_msg, ("top.txt"), "Generiere Topdownload-Statistik ('top.txt')\n"),
    ON_OUT("board_msg", board_msg, ("boards.txt"), "Generiere Brettliste ('boards.txt')\n"),
    ON_OUT("res_count", res_count, (), "Setzte Downloadcounter zurück\n"),
    ON_OUT("lastrun_msg", lastrun_msg, (), "Ignoriere letztes Laufdatum\n"),
    ON_OUT("picrechk_msg", picrechk_msg, (), "Bildauflösungen werden erneut gelesen\n"),
    ON_OUT("piccom_off", piccom_off, (), "Lesen der Bildkommentare ist ausgeschalten\n"),
    ON_OUT("board_start", board_start, (12), "Starte bei Brett 12\n"),
    ON_OUT("board_stop", board_stop, (99), "Beende Bearbeitung bei Brett 99\n"),
    ON_OUT("wrk_msg", wrk_msg, (3), "Bearbeite nur Brett 3\n"),
    ON_OUT("ig_msg", ig_msg, (4), "Ignoriere Brett 4\n"),
    ON_OUT("lrun_msg_stays_english", lrun_msg, (), "Updated last rundate\n"),
    ON_OUT("arctst_msg", arctst_msg, ("/bbs/bad"),
           "Teste Integrität der Archive (defekte gehen nach /bbs/bad)\n"),
    ON_OUT("jpg_com_msg", jpg_com_msg, (),
           "Ermittle Kommentare für JPEG-Dateien ohne einen\naus dem Eintrag in der FILES.BBS\n"),
    ON_OUT("log_msg", log_msg, (), "Filelogging nach logfile.znd eingeschalten\n"),
    ON_OUT("unheld_msg", unheld_msg, ("my file.zip", "D:\\UP\\"),
           "\n'my file.zip' in D:\\UP\\ wird nicht aufgenommen: eine Zeile der files.bbs kann "
           "den Namen nicht fassen\n"),
    ON_OUT("unchecked_msg", unchecked_msg, ("GAME.ZIP", "D:\\UP\\", "the unpacker ended with status 3"),
           "\n'GAME.ZIP' in D:\\UP\\ wird nicht aufgenommen: es konnte nicht auf Viren geprüft werden "
           "(the unpacker ended with status 3)\n"),
    ON_OUT("badmoved_msg", badmoved_msg, ("GAME.ZIP", "D:\\UP\\", "D:\\BAD"),
           "'GAME.ZIP' in D:\\UP\\ hat den Archivtest nicht bestanden: verschoben nach D:\\BAD\n"),
    ON_OUT("jpg_ovwr", jpg_ovwr, (),
           "Evtl. in JPEG-Datei vorhandener Kommentar wird überschrieben\n"),
    ON_OUT("kill_msg", kill_msg, (), "Lösche Einträge für nicht mehr vorhandene Dateien\n"),
    ON_OUT("dupkill_msg", dupkill_msg, (), "Lösche doppelte Einträge in FILES.BBS\n"),
    ON_OUT("upd_msg", upd_msg, (), "Neue Dateien werden nicht in die FILES.BBS eingetragen\n"),
    ON_OUT("idtst_msg", idtst_msg, (),
           "Ermittle Beschreibung für neue Dateien aus file_id.diz/desc.sdi/Bildkommentar\n"),
    ON_OUT("pictst_msg", pictst_msg, (), "Füge Auflösungsinformationen zu Beschreibung hinzu\n"),
    ON_OUT("chkid_msg", chkid_msg, (), "Prüfe auf file_id.diz/desc.sdi/Bildkommentar\n"),
    ON_OUT("mline_msg", mline_msg, ('>'),
           "Mehrzeilige Beschreibungen angeschalten (Startzeichen ist '>')\n"),
    ON_OUT("virchk_msg_delete", virchk_msg, (1),
           "Prüfe neue Dateien auf Viren\nEvtl. infizierte Dateien werden gelöscht\n"),
    ON_OUT("virchk_msg_keep", virchk_msg, (0),
           "Prüfe neue Dateien auf Viren\nEvtl. infizierte Dateien werden nur protokolliert\n"),
    ON_OUT("add_path_msg", add_path_msg, (), "Bearbeite zusätzliche Verzeichnisse\n"),
    ON_OUT("ig_boards_msg", ig_boards_msg, (), "Bearbeite Bretter in SYSFILE.DAT nicht\n"),
    ON_OUT("verbose_msg", verbose_msg, ("Sysop"),
           "Arbeite im Verbosemodus\nIgnoriere Bretter mit einem Level höher als 'Sysop' bei Listen\n"),

    // Flag lists; the special-list heading keeps the names on its own line
    ON_OUT("ig_flags_empty_mask", ig_flags, (0u, 0),
           "Bretter mit einem der folgenden Flags gesetzt werden ignoriert:\n\n"),
    ON_OUT("ig_flags_bits_0_and_31_all", ig_flags, (0x80000001u, 3),
           "Bretter mit allen der folgenden Flags gesetzt werden ignoriert:\nD7 A0 \n"),
    ON_OUT("spec_flags_empty_mask", spec_flags, (0u, 0),
           "Bretter mit einem der folgenden Flags gesetzt kommen\nin die spezielle Fileliste: \n"),
    ON_OUT("spec_flags_bits_0_and_31_all", spec_flags, (0x80000001u, 1),
           "Bretter mit allen der folgenden Flags gesetzt kommen\n"
           "in die spezielle Fileliste: D7 A0 \n"),

    // Progress, prompts and summaries
    ON_OUT("altname", altname, (),
           "Bitte geben Sie den Namen für die alternative\nKomplettliste an: "),
    ON_OUT("alttit", alttit, (),
           "Bitte geben Sie die Überschrift für die alternative\nKomplettliste an: "),
    ON_OUT("area_rd_msg", area_rd_msg, (), "Lese Brettdaten ein "),
    ON_OUT("wrkbrd_msg_pads_to_three", wrkbrd_msg, (7, "Uploads"), "Bearbeite Brett (  7): Uploads"),
    // "Gr\x81\xE1e" is "Grüße" in code page 850.
    ON_OUT("wrkbrd_msg_cp850_name", wrkbrd_msg, (100, "Gr\x81\xE1" "e"), "Bearbeite Brett (100): Grüße"),
    ON_OUT("path_work_msg", path_work_msg, ("/srv/extra"), "Bearbeite Verzeichniss: /srv/extra"),
    ON_OUT("worked_msg", worked_msg, (17, 3210),
           "17 Bretter bearbeitet\nInsgesamt 3210 Dateien gefunden\n"),
    ON_OUT("new_files_above_2_31", new_files, (5, 3000000000u, 7),
           "Insgesamt 5 Dateien (3000000000 Bytes) neuer als 7 Tage gefunden\n"),
    ON_OUT("worked_2_above_2_31", worked_2, (3000000000u), "Insgesamt 3000000000 Bytes benutzt\n"),
    ON_OUT("worked_2_above_2_32", worked_2, (6000000000ull), "Insgesamt 6000000000 Bytes benutzt\n"),
    ON_OUT("worked_3", worked_3, (1024u, 12),
           "Insgesamt 1024 Bytes in 12 \"normalen\" Dateien benutzt\n"
           "Bretter, die mit '(*)' gekennzeichnet sind erscheinen nicht in den Listen\n"),
    ON_OUT("spec_end", spec_end, (),
           "Bretter, die mit '(s)' gekennzeichnet sind erscheinen in der spez. Fileliste\n"),
    ON_OUT("path_files_msg", path_files_msg, (2, 3000000000u),
           "2 Dateien (3000000000 Bytes) in zusätlichen Verzeichnissen gefunden\n"),

    // Usage and converter texts
    ON_OUT("print_usage", print_usage, (),
           "Aufruf: zarno [-v][-r][-?][-h][-k][-f][-s <nummer>][-b <nummer>]\n"
           "              [-i <nummer>][-l][-a][-n <nummer>][-t][-S][-p][-d]\n"
           "              [-c][-F][-e][-o <nummer>][-A [Listenname]][-N][-j]\n"
           "              [-V][-K][-H <Listenüberschrift>][-D][-C][-U][-I][-J]\n"
           "              [-P [@<Verzeichnisdatei>|<Verzeichnis>]][-L][-T]\n"
           "\n"),
    ON_OUT("cvt_head_banner_only", cvt_head, (0, 0),
           "Konvertiert ASCII-Konfigurationdatei von Zarno (zarno.cfg)\n"
           "in das neue binäre Formart (ZARNO.INI)\n"),
    ON_OUT("cvt_head_both", cvt_head, (1, 1),
           "Konvertiert ASCII-Konfigurationdatei von Zarno (zarno.cfg)\n"
           "in das neue binäre Formart (ZARNO.INI)\n"
           "Konvertiere letztes Laufzeitdatum\nKonvertiere ZARNO.CFG\n"),
    ON_OUT("cvt_head_rundate_only", cvt_head, (-1, 0),
           "Konvertiert ASCII-Konfigurationdatei von Zarno (zarno.cfg)\n"
           "in das neue binäre Formart (ZARNO.INI)\n"
           "Konvertiere letztes Laufzeitdatum\n"),
    ON_OUT("cfg_help", cfg_help, (),
           "Aufruf: cfgport [-l|-a]\nOhne Schalter wird nur die ZARNO.CFG konvertiert\n"
           "-l: nur das letzte Laufzeitdatum konvertieren\n"
           "-a: letztes Laufzeitdatum und ZARNO.CFG konvertieren\n"),
    ON_OUT("cfg_warning", cfg_warning, (),
           "Warnung: Kann zarno.run nicht öffnen -> letztes Laufdatum nicht konvertiert\n"),
    ON_OUT("cfg_lvl_warning", cfg_lvl_warning, ("SYSOP"),
           "Warnung: IG-LEVEL nennt keine Benutzerstufe -> SYSOP geschrieben\n"),
};

// An empty fixture of its own keeps the German results under their own suite name, so a failure
// shows the language without opening the message. It cannot share the English fixture's
// instantiation: GoogleTest runs each test of a suite with all rows given to that suite, so the
// rows of one language would be run against the build of the other.
class GermanTexts : public testing::TestWithParam<message_case> {};

// The row comes from GetParam() and the library from german(), so this line decides which build
// the table is held against. Rows do not depend on each other's output, and one can be run alone
// by filtering on its name, for instance to see a single message after editing its text.
TEST_P(GermanTexts, WritesExactBytes) { znd_test::expect_bytes(znd_test::german(), GetParam()); }

// The prefix Exports is the same as in the English file; the names still differ because the suite
// name is part of them, giving Exports/GermanTexts.WritesExactBytes/name. Row names therefore need
// to be unique only within this table, and the same export may carry the same name in both
// languages. Rows added to the table are picked up here without further change, since ValuesIn
// takes the whole vector.
INSTANTIATE_TEST_SUITE_P(Exports, GermanTexts, testing::ValuesIn(german_rows), znd_test::case_name);

}  // namespace
