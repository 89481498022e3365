// Small JPEG files written marker by marker: enough structure for the
// comment reader and the segment rewrite, no real picture.
#pragma once
#include <string>

namespace jpeg_fixture {

std::string segment(unsigned char marker, const std::string& body);
std::string soi();
std::string app0();
std::string comment(const std::string& text);
// Frame header, scan header, scan data with a stuffed 0xFF, end of image.
std::string frame_and_scan();
// SOI, APP0, the comment segment when given, then frame_and_scan().
std::string picture(const std::string& comment_text);
std::string picture_without_comment();

}  // namespace jpeg_fixture
