// Replays saved inputs through a fuzzer's entry point, for the suite: each
// argument is a file or a folder of files.  A finding aborts the run; a run
// that gets through every input reports them as passed.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

std::vector<std::string> inputs_of(const std::string &path)
{
    std::vector<std::string> found;
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return found;
    if (!S_ISDIR(st.st_mode)) {
        found.push_back(path);
        return found;
    }
    if (DIR *d = opendir(path.c_str())) {
        while (dirent *e = readdir(d))
            if (e->d_name[0] != '.')
                found.push_back(path + "/" + e->d_name);
        closedir(d);
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool run_file(const std::string &file)
{
    FILE *f = std::fopen(file.c_str(), "rb");
    if (!f)
        return false;
    std::vector<std::uint8_t> data;
    for (int c; (c = std::fgetc(f)) != EOF;)
        data.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    // An empty vector's data() may be null; the entry point expects a pointer.
    static const std::uint8_t nothing = 0;
    LLVMFuzzerTestOneInput(data.empty() ? &nothing : data.data(), data.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int passed = 0, failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::string> files = inputs_of(argv[i]);
        if (files.empty()) {
            std::printf("FAIL %s: no inputs\n", argv[i]);
            ++failed;
        }
        for (const std::string &file : files) {
            if (run_file(file)) {
                ++passed;
            } else {
                std::printf("FAIL %s: unreadable\n", file.c_str());
                ++failed;
            }
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed != 0;
}
