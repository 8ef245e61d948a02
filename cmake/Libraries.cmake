find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Freetype REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# These come without a CMake or pkg-config description.
find_library(CSV_LIBRARY csv REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

# The game reads its two fonts from where the system keeps them.
set(font_folders /usr/share/fonts /usr/local/share/fonts)
find_file(MAIN_FONT NAMES LeagueSpartan-ExtraBold.otf LeagueSpartan-ExtraBold.ttf REQUIRED
    PATHS ${font_folders} PATH_SUFFIXES opentype/league-spartan truetype/league-spartan league-spartan OTF TTF)
find_file(FALLBACK_FONT wqy-microhei.ttc REQUIRED
    PATHS ${font_folders} PATH_SUFFIXES truetype/wqy wqy-microhei wenquanyi/wqy-microhei)
