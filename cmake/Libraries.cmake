find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM REQUIRED
    sdl2 SDL2_image glesv2 egl bullet freetype2 harfbuzz fribidi fontconfig openal yaml-0.1 libcurl cpp-httplib
    libssl libcrypto fmt imgui stb)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

set(PELANOR_LIBRARIES ${SYSTEM_LIBRARIES} Recast Detour DetourTileCache DetourCrowd)
set(PELANOR_LIBRARY_FLAGS ${SYSTEM_CFLAGS_OTHER} -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL)
foreach(folder ${SYSTEM_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
    list(APPEND PELANOR_LIBRARY_FLAGS -isystem${folder})
endforeach()
