# The GIF and TIFF readers use giflib and libtiff.
find_package(TIFF REQUIRED)
find_library(GIF_LIBRARY NAMES gif REQUIRED)
target_link_libraries(zarno_media_archives PUBLIC TIFF::TIFF ${GIF_LIBRARY})
