# Compiler flags, precompiled headers and ccache. Sources come in three flavours: engine, game and tests.

set(PELANOR_ENGINE_FLAGS "-O2" CACHE STRING "Optimisation and debug flags of the engine and the benchmarks")
set(PELANOR_GAME_FLAGS "-O2" CACHE STRING "Optimisation and debug flags of the layers above the engine")
set(PELANOR_TEST_FLAGS "-O0" CACHE STRING "Optimisation and debug flags of the tests")
set(PELANOR_SANITIZERS "" CACHE STRING "Value of -fsanitize")

set(common_flags -std=c++20 -pthread -fPIE -ffp-contract=off -fdebug-compilation-dir=. -Wall -Wextra -Werror
    -Wno-unused-parameter -Wno-range-loop-construct -Wno-deprecated-declarations -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    ${PELANOR_LIBRARY_FLAGS})
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)
if(PELANOR_SANITIZERS)
    list(APPEND common_flags -fsanitize=${PELANOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PELANOR_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=12G CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# CMake's own precompiled header lives in the build folder, which makes every checkout miss the cache. Ours hold library
# headers only and are shared by all checkouts.
function(define_flavour flavour optimisation)
    separate_arguments(optimisation)
    set(flags ${common_flags} ${optimisation})
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/cmake/ OUTPUT_VARIABLE headers)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
    execute_process(COMMAND cat ${headers}
        COMMAND ${CMAKE_SOURCE_DIR}/cmake/precompile ${CMAKE_CXX_COMPILER} ${flags}
        OUTPUT_VARIABLE pch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND flags -I${CMAKE_SOURCE_DIR} -Xclang -fno-pch-timestamp -include-pch ${pch})
    set(${flavour}_flags ${flags} PARENT_SCOPE)

    # For scripts/syntax.
    list(JOIN flags " " line)
    file(WRITE ${CMAKE_BINARY_DIR}/${flavour}.flags "${CMAKE_CXX_COMPILER} ${line}\n")
endfunction()

define_flavour(engine "${PELANOR_ENGINE_FLAGS}" Precompiled.h)
define_flavour(game "${PELANOR_GAME_FLAGS}" Precompiled.h)
define_flavour(tests "${PELANOR_TEST_FLAGS}" Precompiled.h PrecompiledTests.h)

function(use_flavour target flavour)
    target_compile_options(${target} PRIVATE ${${flavour}_flags})
endfunction()
