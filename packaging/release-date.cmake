# The release's date, that of the top entry of packaging/changelog.in: the
# changelog is in the source tarball too, so a rebuild from it gets the same.
#   HELLO_WORLD_RELEASE_DATE       YYYY-MM-DD, in UTC: the manual page's date
#   HELLO_WORLD_SOURCE_DATE_EPOCH  every time stamp inside the archives: the
#                                  environment's SOURCE_DATE_EPOCH when it is
#                                  set at configure time (which wins, as
#                                  reproducible-builds practice expects), else
#                                  that date's

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog.in trailers REGEX "^ -- ")
list(GET trailers 0 top)
if(NOT top MATCHES "^ -- .*  ([^ ].*)$")
    message(FATAL_ERROR "The top entry of packaging/changelog.in has no date: '${top}'")
endif()
find_program(DATE_EXECUTABLE date REQUIRED)
execute_process(COMMAND ${DATE_EXECUTABLE} -u -d "${CMAKE_MATCH_1}" "+%F %s"
    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE " " ";" date "${date}")
list(GET date 0 HELLO_WORLD_RELEASE_DATE)
list(GET date 1 HELLO_WORLD_SOURCE_DATE_EPOCH)
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(HELLO_WORLD_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
endif()
