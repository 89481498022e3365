/*
 * Supplies the English wording behind the exports, in the same field order as the German table; a
 * field added to comment_texts needs its entry at the same place in both.
 */
#include "comment_texts.h"

namespace cmt {

// The newline ending bad_jpeg puts the appended reason on its own line, and the one opening fatal
// separates the closing sentence from the message.
const comment_texts texts = {
    {"Helpfile not found !!!\nNo help available !!!", "VODuzaror"},
    {"Comment changed and not saved !!\nWould you like to save ??", "Quit"},
    {"Are you sure you want to quit?", "Quit"},
    {"No file selected !!\nPlease use select first !!", "Error"},
    {"No viewer selected !!\nPlease use config first !!", "Error"},
    {"Can't generate new JPG-File !!", "Error"},
    {"Error executing %s !!\nErrorcode: %d !!", "Error"},
    {"File\n%s\nnot found !!\n", "Load"},
    {"\nTerminating program !!", "JPEG-Error (FATAL)"},
    {"File %s already exists !!\nOverwrite ?", "Save as"},
    {"File\n%s\nis no usable JPEG file:\n", "JPEG-Error"},
    {"Not a JPEG file", "Premature EOF in JPEG file",
     "Erroneous JPEG marker length", "SOS without prior SOFn"},
    "VODuzaror V",
    " - Edit Comments in JPEG-Files",
    {{"Thanks to Hanna Berger", "for her picture collection"},
     {"Thanks to Tomas Lindqvist", "for testing the viewer calls"}},
};

}  // namespace cmt
