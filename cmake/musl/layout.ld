/* Added to lld's own layout of the musl program: the start-up's .init and
   .fini ahead of .text, beside the functions the order file puts at its
   front, so that the code a run executes shares one fault-around window
   (lld's default puts them after .text). */
SECTIONS {
    .init : { KEEP(*(.init)) }
    .fini : { KEEP(*(.fini)) }
} INSERT BEFORE .text;
