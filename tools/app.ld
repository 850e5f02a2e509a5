/* Programs built with tarn-cc: a plain ET_EXEC whose interpreter is the
 * tarn image and whose entry point is main, which the image calls. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(main)

PHDRS
{
    headers PT_PHDR PHDRS;
    interp  PT_INTERP;
    text    PT_LOAD FILEHDR PHDRS FLAGS(5);
    data    PT_LOAD FLAGS(6);
    stack   PT_GNU_STACK FLAGS(6);
}

SECTIONS
{
    . = 0x08048000 + SIZEOF_HEADERS;
    .interp : { *(.interp) } :text :interp
    .text : { *(.text.unlikely .text.unlikely.*) *(.text.startup .text.startup.*) *(.text .text.*) } :text
    .rodata : { *(.rodata .rodata.*) } :text
    . = ALIGN(0x1000) + (. & 0xFFF);
    /* One word keeps the data segment at its place after the code even in a
     * program with no data of its own (an empty segment would sit at 0). */
    .data : { *(.data .data.*) LONG(0) } :data
    .bss : { *(.bss .bss.*) *(COMMON) } :data
    /* The record of the image build the program was linked against, read by
     * tarn-check and tarn-run; it takes no room in memory. */
    .note.tarn.image 0 : { KEEP(*(.note.tarn.image)) }
    /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}
