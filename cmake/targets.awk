# Prints the named columns of every row of cmake/targets.tsv, tab-separated,
# one row a line, "none" as written:
#   awk -v columns="debian_arch triplet" -f cmake/targets.awk cmake/targets.tsv
BEGIN { FS = OFS = "\t"; wanted = split(columns, name, " ") }
/^#/ || /^$/ { next }
!fields {
    fields = NF
    for (i = 1; i <= NF; i++) column[$i] = i
    for (i = 1; i <= wanted; i++)
        if (!(name[i] in column)) { print "targets: no column '" name[i] "' in " FILENAME > "/dev/stderr"; exit 2 }
    next
}
NF != fields { print "targets: " FILENAME ":" FNR " has " NF " fields, not " fields > "/dev/stderr"; exit 2 }
{
    line = $column[name[1]]
    for (i = 2; i <= wanted; i++) line = line OFS $column[name[i]]
    print line
}
