/* The image: one fixed-address ELF with exactly three program headers.
 * Code starts at 0x06000200 right after the headers; the entry stub first,
 * then the system-call entries and the stub table, which must stand at the
 * same addresses in both images.  Data lives at a fixed address too, so the
 * two images share their data layout whatever their code sizes: 0x06100000
 * leaves code and read-only data a full MiB of addresses to grow into (the
 * gap costs no file space), and the link fails if they ever reach it. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(image_entry)

PHDRS
{
    text  PT_LOAD FILEHDR PHDRS FLAGS(5);  /* R + X */
    data  PT_LOAD FLAGS(6);                /* R + W */
    stack PT_GNU_STACK FLAGS(7);           /* R + W + X */
}

HIDDEN(TARN_BASE = 0x06000000);
HIDDEN(TARN_DATA = 0x06100000);

SECTIONS
{
    . = TARN_BASE + 0x200;
    .text : {
        KEEP(*(.text.entry))
        KEEP(*(SORT(.text.syscall.*)))
        *(.text .text.*)
    } :text
    .rodata : {
        *(.rodata .rodata.*)
        /* Nothing runs static constructors or destructors (the image has no
         * start-up code for them): the link fails if there is one. */
        HIDDEN(tarn_ctors_start = .);
        *(.preinit_array .preinit_array.* .init_array .init_array.* .ctors .ctors.*)
        *(.fini_array .fini_array.* .dtors .dtors.*)
        HIDDEN(tarn_ctors_end = .);
    } :text
    ASSERT(tarn_ctors_end == tarn_ctors_start,
           "a static constructor or destructor: the image would never run it")
    ASSERT(. <= TARN_DATA, "code and read-only data overrun the fixed data address")

    . = TARN_DATA;
    .data : {
        *(.data .data.*)
    } :data
    .bss : {
        *(.bss .bss.*)
        *(COMMON)
    } :data

    /DISCARD/ : {
        *(.comment) *(.note*) *(.eh_frame*) *(.interp) *(.dynamic) *(.rel*) *(.got*) *(.plt*)
    }
}
