# hello_world_settings: the compile and link settings that every target of
# the project shares, tests included, and the native test driver that a WASI
# build makes beside its program (tests/driver) too.
add_library(hello_world_settings INTERFACE)
target_compile_options(hello_world_settings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<BOOL:${HELLO_WORLD_WERROR}>:-Werror>)
# Keep the build's own paths out of what it makes, so that clones at other paths
# build bit-identical binaries, debug information included. The build folder is
# named last: GCC applies the last map that matches, and it may lie inside the
# source folder.
target_compile_options(hello_world_settings INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)

if(HELLO_WORLD_SANITIZE)
    if(HELLO_WORLD_STATIC)
        message(FATAL_ERROR "HELLO_WORLD_SANITIZE needs a dynamic build: "
            "configure with -DHELLO_WORLD_STATIC=OFF")
    endif()
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(hello_world_settings INTERFACE ${sanitize_flags} -fno-omit-frame-pointer)
    target_link_options(hello_world_settings INTERFACE ${sanitize_flags})
endif()

# hello_world_cxx17(TARGET...): C++17, named in every compile line
# (-std=gnu++17, extensions as the compilers' default): a compile feature
# writes no flag where C++17 is the compiler's default, as it is g++ 12's, and
# a tool reading the compile commands, such as clang-tidy, would then parse
# with its own default, C++14 (clang 14's too).
function(hello_world_cxx17)
    set_target_properties(${ARGN} PROPERTIES CXX_STANDARD 17 CXX_STANDARD_REQUIRED ON)
endfunction()
