/*
 * Holds the English wording of stp::texts, in the same member order as the German table. Callers
 * read it by member without knowing the language, so each format text needs the same placeholders
 * in the same order in both tables.
 */
#include "setup_texts.h"

namespace stp {

// The spaces inside the title parts matter: versions "2.1" and "3" give "ZNSetup - Version 2.1,
// for Zarno V3".
const setup_texts texts = {
    {"Helpfile not found !!!\nNo help available !!!", "ZNSetup"},
    {"Are you sure you want to quit?", "Quit"},
    {"Changes not saved !!\nWould you like to save\nbefore quitting ??", "Quit"},
    {"Warning !!\nNo configfile !!\nWill generate from scratch !!", "ZNSetup"},
    {"No numeric value for delaytime !!\nWill set to 0", "Error"},
    "ZNSetup - Version ",
    ", for Zarno V",
    "No configfile '%s' found !!",
    "Broken configfile -> VERSION doesn't exist !!\n",
    "Will do configuration from scratch !!",
    "Incompatible configfile:\nExpected minimal Version '%c' and got Version '%c'",
    "\nSome settings may miss!!",
    "Error in %s, line %d",
    "Can't read %s",
    {"Configuration not saved !!\n", "Error"},
    "Can't write %s",
    {"Configuration not saved !!\nPlease choose a level for the boards to ignore !!", "Error"},
    {"", "Sysop", "Lists", "Total Filelist", "New Filelist", "Special Filelist", "Misc 1", "Misc 2",
     "Misc 3", "Cruncher 1", "Cruncher 2", "Viruschecking", "Integritytest", "Testing 1", "Testing 2"},
    {{"Thanks to Hanna Berger", "for testing on her BBS"},
     {"Thanks to Tomas Lindqvist", "for the flag selection ideas"}},
};

}  // namespace stp
