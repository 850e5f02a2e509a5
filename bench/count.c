/* A QEMU TCG plugin that counts what a guest program does: the guest
 * instructions it executes and the system calls it makes, over the whole run
 * and over a measured region.
 *
 *   qemu-i386 -plugin ./count.so,out=FILE ./program
 *
 * Instructions are counted exactly by adding each translation block's
 * instruction count, inline, every time the block starts to run.  QEMU ends
 * a block at every system call and jumps back to a repeated string
 * instruction for each of its iterations, so a "rep movsl" of n units
 * counts n.
 *
 * The region: a benchmark calls getppid() just before and just after the
 * work it measures; the counts between the two calls are the region's (its
 * instructions include the first getppid's return and the second's entry, a
 * few; its system calls include neither).  A program without those calls has
 * no region.
 *
 * At exit one line of key=value pairs goes to FILE (default: stderr):
 *   insns calls       whole run
 *   r_insns r_calls   region (absent without one)
 *   r_maps            mmap, mmap2 and munmap calls in the region
 *   r_cpu_ns          CPU time of the region (this process, emulator included)
 *   cpu_ns            CPU time of the whole process up to the guest's exit
 */
#include <inttypes.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include <qemu-plugin.h>

QEMU_PLUGIN_EXPORT int qemu_plugin_version = QEMU_PLUGIN_VERSION;

enum { SYS_MMAP = 90, SYS_MUNMAP = 91, SYS_MMAP2 = 192, SYS_MARKER = 64 /* getppid */ };

static uint64_t insns;
static uint64_t calls, maps;
static uint64_t start_insns, start_calls, start_maps, start_ns;
static uint64_t region_insns, region_calls, region_maps, region_ns;
static int markers;
static char out_path[4096];

static uint64_t cpu_ns(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return (uint64_t)ts.tv_sec * 1000000000u + (uint64_t)ts.tv_nsec;
}

static void on_tb_translate(qemu_plugin_id_t id, struct qemu_plugin_tb *tb)
{
    (void)id;
    qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &insns,
                                             qemu_plugin_tb_n_insns(tb));
}

static void on_syscall(qemu_plugin_id_t id, unsigned int vcpu, int64_t num, uint64_t a1,
                       uint64_t a2, uint64_t a3, uint64_t a4, uint64_t a5, uint64_t a6,
                       uint64_t a7, uint64_t a8)
{
    (void)id, (void)vcpu, (void)a1, (void)a2, (void)a3, (void)a4, (void)a5, (void)a6,
        (void)a7, (void)a8;
    ++calls;
    if (num == SYS_MMAP || num == SYS_MMAP2 || num == SYS_MUNMAP)
        ++maps;
    if (num != SYS_MARKER)
        return;
    /* The block that holds this call has been counted already. */
    if (markers == 0) {
        start_insns = insns;
        start_calls = calls;
        start_maps = maps;
        start_ns = cpu_ns();
    } else if (markers == 1) {
        region_insns = insns - start_insns;
        region_calls = calls - start_calls - 1; /* not the closing marker */
        region_maps = maps - start_maps;
        region_ns = cpu_ns() - start_ns;
    }
    ++markers;
}

static void on_exit(qemu_plugin_id_t id, void *data)
{
    (void)id, (void)data;
    FILE *f = out_path[0] ? fopen(out_path, "w") : stderr;
    if (!f)
        return;
    fprintf(f, "insns=%" PRIu64 " calls=%" PRIu64 " cpu_ns=%" PRIu64, insns, calls, cpu_ns());
    if (markers >= 2)
        fprintf(f, " r_insns=%" PRIu64 " r_calls=%" PRIu64 " r_maps=%" PRIu64 " r_cpu_ns=%" PRIu64,
                region_insns, region_calls, region_maps, region_ns);
    fputc('\n', f);
    if (f != stderr)
        fclose(f);
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info,
                                           int argc, char **argv)
{
    (void)info;
    for (int i = 0; i < argc; ++i) {
        if (strncmp(argv[i], "out=", 4) == 0 && strlen(argv[i] + 4) < sizeof out_path) {
            strcpy(out_path, argv[i] + 4);
        } else {
            fprintf(stderr, "count: unknown argument '%s' (out=FILE)\n", argv[i]);
            return -1;
        }
    }
    qemu_plugin_register_vcpu_tb_trans_cb(id, on_tb_translate);
    qemu_plugin_register_vcpu_syscall_cb(id, on_syscall);
    qemu_plugin_register_atexit_cb(id, on_exit, NULL);
    return 0;
}
