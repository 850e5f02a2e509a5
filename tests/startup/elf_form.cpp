// Reads both images and their link maps and checks the form every program
// relies on: a fixed-address ET_EXEC with three program headers, code at
// 0x06000200, no symbols or dynamic parts, and the stub table and data at the
// same addresses in both images.
//   usage: elf_form STAGE_LIB_DIR MAPS_DIR
#include <elf.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Counters shared by every check; main prints both at the end and exits with 1 when failed is
// above zero.
int passed, failed;

// A failing check prints its label but never stops the run, so one bad field still lets every
// later check report.
void check(bool ok, const std::string &what)
{
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAIL %s\n", what.c_str());
    }
}

// A missing or unreadable file gives an empty vector, not an error; check_form then fails "image
// readable" and skips the remaining form checks.
std::vector<unsigned char> read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using link_map = std::map<std::string, unsigned long>;

// Each entry is three whitespace-separated tokens: a name, a separator token and a hexadecimal
// address. For example, "open = 06000a10" stores 0x06000a10 under "open". Reading stops at the
// first triple that does not parse, a repeated name keeps its last value, and std::stoul throws on
// a value that is not hexadecimal.
link_map read_map(const std::string &path)
{
    link_map m;
    std::ifstream in(path);
    std::string name, eq, value;
    while (in >> name >> eq >> value)
        m[name] = std::stoul(value, nullptr, 16);
    return m;
}

// A kind indexes the entries array in check_stubs, so the order must stay COMMON, STACKARGS,
// SOCKET, matching syscall_common, syscall_stackargs, socketcall_common.
enum entry_kind { COMMON, STACKARGS, SOCKET };
struct stub_row {
    const char *name;
    unsigned number;
    entry_kind kind;
};
// One row per STUB line of syscalls.def, in that file's order, with the kernel name column
// dropped; the ordering check in check_stubs relies on this order.
const stub_row stub_table[] = {
#define STUB(name, number, kind, kernel_name) {#name, number, kind},
#include "syscalls.def"
#undef STUB
};

// The first segment maps file offset 0 at BASE, so ENTRY lies 0x200 bytes into the file, just past
// the header area that must otherwise be zero.
constexpr unsigned long BASE = 0x06000000, ENTRY = 0x06000200;

struct image {
    std::string name;
    std::vector<unsigned char> bytes;
    link_map public_map, full_map;
    // header and phdr read straight out of bytes, so they are only meaningful once the image is
    // larger than 0x200 bytes, which main and check_form test first.
    const Elf32_Ehdr *header() const { return reinterpret_cast<const Elf32_Ehdr *>(bytes.data()); }
    const Elf32_Phdr *phdr(int i) const
    {
        // Header i sits at e_phoff plus i times sizeof(Elf32_Phdr), the entry size check_form
        // requires e_phentsize to equal.
        return reinterpret_cast<const Elf32_Phdr *>(bytes.data() + header()->e_phoff) + i;
    }
    // The code bytes at a link address (first segment: file offset = address - base).
    const unsigned char *code_at(unsigned long address) const
    {
        // For example, ENTRY gives offset 0x200. An address below BASE wraps to a huge unsigned
        // offset, fails the bound and yields null.
        unsigned long off = address - BASE;
        return off < phdr(0)->p_filesz ? bytes.data() + off : nullptr;
    }
};

void check_form(const image &im)
{
    const std::string n = im.name + ": ";
    check(im.bytes.size() > 0x200, n + "image readable");
    if (im.bytes.size() <= 0x200)
        return;
    const Elf32_Ehdr *h = im.header();
    check(std::memcmp(h->e_ident, ELFMAG, SELFMAG) == 0, n + "ELF magic");
    check(h->e_ident[EI_CLASS] == ELFCLASS32, n + "32-bit class");
    check(h->e_ident[EI_DATA] == ELFDATA2LSB, n + "little-endian");
    check(h->e_type == ET_EXEC, n + "type ET_EXEC");
    check(h->e_machine == EM_386, n + "machine i386");
    check(h->e_entry == ENTRY, n + "entry 0x06000200");
    check(h->e_phoff == sizeof(Elf32_Ehdr) && h->e_phnum == 3 && h->e_phentsize == sizeof(Elf32_Phdr),
          n + "three program headers right after the ELF header");
    // The 52-byte ELF header plus three 32-byte program headers use 148 bytes, so bytes 148
    // through 0x1ff must all be zero.
    size_t used = sizeof(Elf32_Ehdr) + 3 * sizeof(Elf32_Phdr);
    bool zero = true;
    for (size_t i = used; i < 0x200; ++i)
        zero = zero && im.bytes[i] == 0;
    check(zero, n + "rest of the first 0x200 bytes zero");

    const Elf32_Phdr *text = im.phdr(0), *data = im.phdr(1), *stack = im.phdr(2);
    check(text->p_type == PT_LOAD && text->p_offset == 0 && text->p_vaddr == BASE &&
              text->p_filesz == text->p_memsz && text->p_flags == (PF_R | PF_X) && text->p_align == 0x1000,
          n + "first LOAD: offset 0 at base, R+X, file size = memory size");
    check(text->p_vaddr + text->p_filesz > ENTRY, n + "code starts at the entry");
    // A memory size above the file size leaves room for bss. An offset congruent to the address
    // modulo the page size lets the file pages map directly at their addresses.
    check(data->p_type == PT_LOAD && data->p_flags == (PF_R | PF_W) && data->p_align == 0x1000 &&
              data->p_memsz > data->p_filesz && data->p_offset % 0x1000 == data->p_vaddr % 0x1000,
          n + "second LOAD: R+W, bss after data, offset congruent to address");
    check(stack->p_type == PT_GNU_STACK && stack->p_flags == (PF_R | PF_W | PF_X), n + "GNU_STACK R+W+X");

    bool clean = true;
    // With a zero section header offset or count there are no section headers to inspect, and the
    // image passes.
    if (h->e_shoff && h->e_shnum) {
        auto *sh = reinterpret_cast<const Elf32_Shdr *>(im.bytes.data() + h->e_shoff);
        for (int i = 0; i < h->e_shnum; ++i) {
            unsigned t = sh[i].sh_type;
            if (t == SHT_SYMTAB || t == SHT_DYNSYM || t == SHT_DYNAMIC || t == SHT_REL || t == SHT_RELA ||
                t == SHT_HASH || t == SHT_GNU_HASH)
                clean = false;
        }
    }
    check(clean, n + "no symbol table, dynamic section or relocations");

    check(im.full_map.count("image_entry") && im.full_map.at("image_entry") == ENTRY,
          n + "image_entry is the first byte of code");
    const unsigned char *entry = im.code_at(ENTRY);
    // The bytes 0x31 0xed encode xor %ebp,%ebp, zeroing the frame pointer before anything else
    // runs.
    check(entry && entry[0] == 0x31 && entry[1] == 0xed, n + "entry clears EBP first");
}

// Where a stub's "push number; jmp entry" leads, or 0 when the bytes are not that.
unsigned long stub_target(const image &im, unsigned long address, unsigned number)
{
    const unsigned char *p = im.code_at(address);
    if (!p)
        return 0;
    size_t at;
    // The short push (0x6a) takes a sign-extended byte, so it can only carry numbers below 128.
    // Otherwise a 0x68 push must hold the number's four bytes as they lie in memory.
    if (number < 128 && p[0] == 0x6a && p[1] == number)
        at = 2;
    else if (p[0] == 0x68 && std::memcmp(p + 1, &number, 4) == 0)
        at = 5;
    else
        return 0;
    // A rel32 jump counts from the end of its five bytes. For example, a stub at 0x06001000 with a
    // two-byte push and rel 0x100 leads to 0x06001000 + 2 + 5 + 0x100 = 0x06001107.
    if (p[at] == 0xe9) {
        int rel;
        std::memcpy(&rel, p + at + 1, 4);
        return address + at + 5 + rel;
    }
    // A short jump (0xeb) carries a signed 8-bit displacement counted from the end of its two
    // bytes.
    if (p[at] == 0xeb)
        return address + at + 2 + static_cast<signed char>(p[at + 1]);
    return 0;
}

void check_stubs(const image &im)
{
    const char *entries[] = {"syscall_common", "syscall_stackargs", "socketcall_common"};
    int count = 0;
    unsigned long previous = 0;
    bool in_order = true;
    for (const stub_row &s : stub_table) {
        ++count;
        std::string n = im.name + ": stub " + s.name;
        if (!im.public_map.count(s.name)) {
            check(false, n + " exported");
            continue;
        }
        unsigned long address = im.public_map.at(s.name);
        // The comparison is strict, so two stubs sharing an address also count as out of order.
        in_order = in_order && address > previous;
        previous = address;
        unsigned long target = stub_target(im, address, s.number);
        // at() throws when the entry symbol is absent from the full map, which ends the program
        // instead of recording a failure.
        check(target && target == im.full_map.at(entries[s.kind]), n + " pushes its number and jumps to its entry");
    }
    // New rows are appended: the stubs stand in the order of the list, so a
    // row added at its end never moves the address of an older one.
    check(count >= 149, im.name + ": at least the 149 first table stubs");
    check(in_order, im.name + ": stubs in the order of the list");

    // vfork keeps the return address in EDX: pop edx; mov $190,eax; int 0x80; push edx.
    const unsigned char want[] = {0x5a, 0xb8, 0xbe, 0, 0, 0, 0xcd, 0x80, 0x52};
    const unsigned char *v = im.public_map.count("vfork") ? im.code_at(im.public_map.at("vfork")) : nullptr;
    check(v && std::memcmp(v, want, sizeof want) == 0, im.name + ": vfork pops, traps, pushes");
    for (const char *name : {"open", "openat", "errno", "environ", "exit", "__udivdi3", "__divdi3",
                             "__umoddi3", "__moddi3"})
        check(im.public_map.count(name), im.name + ": " + name + " in the public map");
    // These internal symbols must appear in the full map yet stay out of the exported map.
    for (const char *name : {"syscall_common", "start_application", "exit_handler_list"})
        check(!im.public_map.count(name) && im.full_map.count(name),
              im.name + ": " + name + " only in the full map");
}

void check_shared_layout(const image &a, const image &b)
{
    for (const stub_row &s : stub_table)
        check(a.public_map.count(s.name) && b.public_map.count(s.name) &&
                  a.public_map.at(s.name) == b.public_map.at(s.name),
              std::string("stub ") + s.name + " at the same address in both images");
    for (const char *name : {"vfork", "open", "openat", "syscall_common", "syscall_stackargs", "socketcall_common"})
        check(a.full_map.at(name) == b.full_map.at(name), std::string(name) + " at the same address in both images");

    // Any full-map symbol at or above image a's data start counts as a data symbol, in either
    // image.
    unsigned long data_a = a.phdr(1)->p_vaddr, data_b = b.phdr(1)->p_vaddr;
    check(data_a == data_b && a.phdr(1)->p_memsz == b.phdr(1)->p_memsz, "data segments alike in both images");
    int data_symbols = 0;
    for (const image *x : {&a, &b}) {
        // The comparison runs in both directions, so a data symbol present in only one image fails
        // either way.
        const image *y = x == &a ? &b : &a;
        for (auto &[name, address] : x->full_map) {
            if (address < data_a)
                continue;
            ++data_symbols;
            check(y->full_map.count(name) && y->full_map.at(name) == address,
                  "data symbol " + name + " at the same address in both images");
        }
    }
    check(data_symbols > 0, "data symbols found");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: elf_form STAGE_LIB_DIR MAPS_DIR\n");
        return 2;
    }
    std::string lib = argv[1], maps = argv[2];
    image images[2];
    const char *names[2] = {"tarn", "tarn-a4"};
    for (int i = 0; i < 2; ++i) {
        images[i].name = names[i];
        images[i].bytes = read_file(lib + "/" + names[i]);
        images[i].public_map = read_map(lib + "/" + names[i] + ".map");
        images[i].full_map = read_map(maps + "/" + names[i] + ".full.map");
        check_form(images[i]);
        // Stub checks need readable headers and code, so they are skipped for an image too short
        // to pass the size check.
        if (images[i].bytes.size() > 0x200)
            check_stubs(images[i]);
    }
    check_shared_layout(images[0], images[1]);
    std::printf("%d passed, %d failed\n", passed, failed);
    // The exit status is 1 when any check failed, 0 when all passed, and 2 on a usage error.
    return failed != 0;
}
