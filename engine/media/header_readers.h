// Readers of the fixed headers of bitmaps and sounds. Each takes the full
// path of the file; 0 = its text is in resinfo_text, 1 = no information
// (cannot be opened, or not of its kind).
#pragma once
#include <string>

int bmp_info(const std::string& path);   // BMP and RLE bitmaps
int pcx_info(const std::string& path);
int iff_info(const std::string& path);   // IFF ILBM
int wav_info(const std::string& path);   // RIFF WAVE, PCM only
int tga_info(const std::string& path);
int mod_info(const std::string& path);   // music module: title and instruments
