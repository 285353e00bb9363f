#!/bin/sh
# Starts a program under valgrind's memcheck, for the tests' launcher setting:
#   sh memcheck.sh VALGRIND LOG_DIR PROGRAM [ARGUMENT...]
# The report goes to LOG_DIR/valgrind-PID.log through descriptor 9, which the
# shell opens above the standard streams: valgrind's own --log-file would take
# the lowest free descriptor, which is standard output when a test has closed
# it. Any error or leak makes the run exit 99, apart from the program's own 1.
# Memory still reachable is listed but is no error: a run ended by SIGPIPE
# never reaches the exit handlers that free it.
valgrind=$1
log_dir=$2
shift 2
exec "$valgrind" --log-fd=9 --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
    --errors-for-leak-kinds=definite,indirect,possible "$@" 9>>"$log_dir/valgrind-$$.log"
