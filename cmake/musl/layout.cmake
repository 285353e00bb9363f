# The musl program's link, laid out so that a run touches as few pages as it
# can (each page fault costs about 5 µs, as much as thousands of
# instructions): lld, with
# - the order file of the architecture, cmake/musl/order/ARCH.txt where there
#   is one (cmake/musl/make-order-file writes it from a traced run): the
#   functions and objects the run touches, together at the front of their
#   sections;
# - .init and .fini before .text (layout.ld), beside the code that runs;
# - -z norelro: musl's static start-up never applies RELRO, and its page
#   alignment would put the relocated data on pages of their own.
# Read-only data stays in a segment of its own, out of the executable pages:
# merging them (--no-rosegment) saves one fault, not worth executable data.
# The program alone: the test driver, GoogleTest and CMake's compile checks
# keep the toolchain's link.
# lld of the toolchain's LLVM (HELLO_WORLD_LLVM, which musl.cmake reads).
find_program(HELLO_WORLD_LLD ld.lld-${HELLO_WORLD_LLVM})
if(NOT HELLO_WORLD_LLD)
    message(FATAL_ERROR "ld.lld-${HELLO_WORLD_LLVM} was not found; the musl build links its program "
        "with it: on Debian, apt-get install lld-${HELLO_WORLD_LLVM}")
endif()
set(layout ${CMAKE_CURRENT_LIST_DIR}/layout.ld)
# Which archive member each symbol took in, for the test of the notices.
set(HELLO_WORLD_WHY_EXTRACT ${PROJECT_BINARY_DIR}/hello_world.why-extract)
target_link_options(hello_world PRIVATE --ld-path=${HELLO_WORLD_LLD} LINKER:-z,norelro
    LINKER:-T,${layout} LINKER:--why-extract=${HELLO_WORLD_WHY_EXTRACT})
set(HELLO_WORLD_ORDER_FILE ${CMAKE_CURRENT_LIST_DIR}/order/${HELLO_WORLD_ARCH}.txt)
if(EXISTS ${HELLO_WORLD_ORDER_FILE})
    target_link_options(hello_world PRIVATE LINKER:--symbol-ordering-file=${HELLO_WORLD_ORDER_FILE})
else()
    set(HELLO_WORLD_ORDER_FILE "")
endif()
# The link runs again when the layout or the order file changes.
set_property(TARGET hello_world APPEND PROPERTY LINK_DEPENDS ${layout} ${HELLO_WORLD_ORDER_FILE})
