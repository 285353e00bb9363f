# The documents' lists of architectures, by package kind, are those of
# cmake/targets.tsv: each list names every shipped row's architecture for its
# kind and nothing else, and a document or a row that is missing fails,
# named. Then copies that each lose one thing must fail, for that cause.
#
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -P architectures.cmake
# cmake -DCHECK_DIR=TREE -P architectures.cmake   (the check of one tree)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/minimum.cmake)
cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})

# Each list: the kind, the targets.tsv column it reads, and where it is:
# README.md's table row of that first cell, or the "Architectures:"
# paragraph of a document's "## " section ("-" for before the first one).
set(lists
    "deb|debian_arch|README.md|row|Debian, Ubuntu (apt)"
    "deb|debian_arch|INSTALL.md|section|Debian and Ubuntu (apt)"
    "rpm|rpm_arch|README.md|row|Fedora, RHEL (dnf), openSUSE (zypper)"
    "rpm|rpm_arch|INSTALL.md|section|Fedora and RHEL (dnf)"
    "rpm|rpm_arch|INSTALL.md|section|openSUSE (zypper)"
    "pacman|pacman_arch|README.md|row|Arch Linux and its ports (pacman)"
    "pacman|pacman_arch|INSTALL.md|section|Arch Linux and its ports (pacman)"
    "tarball|debian_arch|README.md|row|any other Linux (the static tarball)"
    "tarball|debian_arch|INSTALL.md|section|Any other Linux: the tarball"
    "oci|oci_platform|README.md|row|containers (an OCI image index, podman)"
    "oci|oci_platform|CONTAINERS.md|section|-"
    "musl|musl_arch|README.md|section|Start-up")
# The columns named *_arch that are no package's: a new kind's column must
# be in the lists above, or here.
set(not_kinds debian_arch rt_arch oci_arch)

if(DEFINED CHECK_DIR)
    include(${CHECK_DIR}/cmake/targets.cmake)
    # What each column gives, for the shipped rows; oci_platform is the
    # platform's architecture and variant, as OCI writes them.
    foreach(arch IN LISTS HELLO_WORLD_TARGETS)
        hello_world_target(${arch})
        if(NOT HELLO_WORLD_TARGET_SHIPPED STREQUAL "yes")
            continue()
        endif()
        list(APPEND want_debian_arch ${arch})
        foreach(column IN ITEMS rpm_arch pacman_arch)
            string(TOUPPER ${column} upper)
            if(NOT HELLO_WORLD_TARGET_${upper} STREQUAL "")
                list(APPEND want_${column} "${HELLO_WORLD_TARGET_${upper}}")
            endif()
        endforeach()
        set(platform ${HELLO_WORLD_TARGET_OCI_ARCH})
        if(NOT HELLO_WORLD_TARGET_OCI_VARIANT STREQUAL "")
            string(APPEND platform "/${HELLO_WORLD_TARGET_OCI_VARIANT}")
        endif()
        list(APPEND want_oci_platform ${platform})
        if(HELLO_WORLD_TARGET_MUSL STREQUAL "yes")
            list(APPEND want_musl_arch ${arch})
        endif()
    endforeach()
    set(kinds)
    foreach(entry IN LISTS lists)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 1 column)
        list(APPEND kinds ${column})
    endforeach()
    foreach(column IN LISTS HELLO_WORLD_TARGET_COLUMNS)
        if(column MATCHES "_arch$" AND NOT column IN_LIST kinds AND NOT column IN_LIST not_kinds)
            message(SEND_ERROR "cmake/targets.tsv's column ${column} is a package kind no document lists")
        endif()
    endforeach()

    foreach(entry IN LISTS lists)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 kind)
        list(GET entry 1 column)
        list(GET entry 2 document)
        list(GET entry 3 form)
        list(GET entry 4 name)
        if(NOT EXISTS ${CHECK_DIR}/${document})
            message(SEND_ERROR "${document} is missing: it lists the ${kind} architectures")
            continue()
        endif()
        # Lines as list items: the characters that would split or bracket
        # them stand in words.
        file(READ ${CHECK_DIR}/${document} text)
        string(REPLACE ";" "<semicolon>" text "${text}")
        string(REPLACE "[" "<open>" text "${text}")
        string(REPLACE "]" "<close>" text "${text}")
        string(REPLACE "\\" "<backslash>" text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        set(found "")
        set(section "-")
        set(paragraph "")
        foreach(line IN LISTS lines)
            if(line MATCHES "^## (.*)$")
                set(section "${CMAKE_MATCH_1}")
                set(paragraph "")
            elseif(form STREQUAL "row" AND line MATCHES "^\\| ([^|]*[^ |]) \\| ([^|]*) \\|")
                if(CMAKE_MATCH_1 STREQUAL name)
                    set(found "${CMAKE_MATCH_2}")
                endif()
            elseif(form STREQUAL "section" AND section STREQUAL name)
                # The paragraph that starts "Architectures:", its lines joined.
                if(line MATCHES "^Architectures: (.*)$")
                    set(paragraph "${CMAKE_MATCH_1}")
                elseif(NOT paragraph STREQUAL "" AND NOT line STREQUAL "")
                    string(APPEND paragraph " ${line}")
                elseif(NOT paragraph STREQUAL "")
                    set(found "${paragraph}")
                    set(paragraph "")
                endif()
            endif()
        endforeach()
        if(found STREQUAL "" AND NOT paragraph STREQUAL "")
            set(found "${paragraph}")
        endif()
        if(form STREQUAL "row")
            set(where "${document}'s row \"${name}\"")
        else()
            set(where "${document}'s section \"${name}\"")
        endif()
        if(found STREQUAL "")
            message(SEND_ERROR "${where} is missing: it lists the ${kind} architectures (${want_${column}})")
            continue()
        endif()
        # The list ends where the sentence does.
        string(REGEX REPLACE "([.(]|<semicolon>).*$" "" found "${found}")
        string(REGEX REPLACE " *, *" ";" found "${found}")
        string(STRIP "${found}" found)
        set(missing ${want_${column}})
        list(REMOVE_ITEM missing ${found})
        set(extra ${found})
        list(REMOVE_ITEM extra ${want_${column}})
        if(missing)
            string(REPLACE ";" ", " missing "${missing}")
            message(SEND_ERROR "${where} lacks the ${kind} architectures ${missing} (cmake/targets.tsv's ${column})")
        endif()
        if(extra)
            string(REPLACE ";" ", " extra "${extra}")
            message(SEND_ERROR "${where} names ${extra}, which cmake/targets.tsv ships no ${kind} for")
        endif()
    endforeach()
    return()
endif()

# The documents as they are, then copies that each lose or gain one thing:
# NAME~FILE~REGEX REPLACE's pattern~its replacement~what the check must say.
set(cases
    "as_they_are~~~~"
    "readme_lacks_a_row~README.md~\n\\| Arch Linux and its ports \\(pacman\\) \\|[^\n]*~~README.md's row \"Arch Linux and its ports (pacman)\" is missing"
    "install_lacks_an_arch~INSTALL.md~(## openSUSE \\(zypper\\)\n\nArchitectures: x86_64, aarch64), ppc64le~\\1~INSTALL.md's section \"openSUSE (zypper)\" lacks the rpm architectures ppc64le"
    "guide_missing~CONTAINERS.md~~~CONTAINERS.md is missing"
    "table_gains_a_row~cmake/targets.tsv~\n(riscv64\t[^\n]*)\n$~\n\\1\nloong64\tloongarch64-linux-gnu\tnone\tloongarch64\tnone\tnone\tnone\tqemu-loongarch64\tLoongArch\tno\tyes\tnone\tnone\tloong64\tnone\n~README.md's row \"Debian, Ubuntu (apt)\" lacks the deb architectures loong64"
    "table_gains_a_kind~cmake/targets.tsv~\tcpu_flags\t~\tapk_arch\t~column apk_arch is a package kind no document lists")
foreach(case IN LISTS cases)
    string(REPLACE "~" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 file)
    list(GET case 2 pattern)
    list(GET case 3 replacement)
    list(GET case 4 expected)
    set(tree ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${tree})
    file(MAKE_DIRECTORY ${tree}/cmake)
    file(COPY ${SOURCE_DIR}/README.md ${SOURCE_DIR}/INSTALL.md ${SOURCE_DIR}/CONTAINERS.md DESTINATION ${tree})
    file(COPY ${SOURCE_DIR}/cmake/targets.cmake ${SOURCE_DIR}/cmake/targets.tsv ${SOURCE_DIR}/cmake/minimum.cmake
        DESTINATION ${tree}/cmake)
    if(NOT file STREQUAL "" AND pattern STREQUAL "")
        file(REMOVE ${tree}/${file})
    elseif(NOT file STREQUAL "")
        file(READ ${tree}/${file} text)
        string(REGEX REPLACE "${pattern}" "${replacement}" changed "${text}")
        if(changed STREQUAL text)
            message(FATAL_ERROR "${name}: the case's pattern matches nothing in ${file}")
        endif()
        file(WRITE ${tree}/${file} "${changed}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DCHECK_DIR=${tree} -P ${CMAKE_CURRENT_LIST_FILE}
        RESULT_VARIABLE failed ERROR_VARIABLE error OUTPUT_QUIET)
    string(REGEX REPLACE "[ \n]+" " " error "${error}")  # CMake wraps its messages' lines
    if(expected STREQUAL "")
        if(failed)
            message(FATAL_ERROR "the documents' architectures are not cmake/targets.tsv's: ${error}")
        endif()
    else()
        string(REGEX REPLACE "[ \n]+" " " expected "${expected}")
        string(FIND "${error}" "${expected}" at)
        if(NOT failed OR at EQUAL -1)
            message(FATAL_ERROR "${name}: the check did not fail with \"${expected}\": ${error}")
        endif()
    endif()
    message(STATUS "${name}: as expected")
endforeach()
