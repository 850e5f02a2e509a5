// Address text both ways against a model written here.  Input: a selector
// byte, then the text.  The selector picks the family (AF_INET, AF_INET6 or
// another) and the size of inet_ntop's buffer.
//
// The model reads IPv4 two ways: as inet_aton does, four runs of decimal
// digits (0 to 255, leading zeros allowed, white space before each, single
// dots between, anything after the fourth ignored), and as inet_pton does,
// the same without the white space, the leading zeros and the text after;
// and IPv6 by splitting at the one "::" and at single colons into groups of
// one to four hexadecimal digits, seven colons at most.  Every address read is
// written back with inet_ntop and must read again to the same bytes; the text
// must be what the host's snprintf makes of the groups, cut to the buffer.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../stdlib/strto_model.h"
#include "guard.h"

extern "C" int tarn_inet_pton(int af, const char *src, void *dst);
extern "C" int tarn_inet_aton(const char *src, void *dst);
extern "C" const char *tarn_inet_ntop(int af, const void *src, char *dst, unsigned size);
extern "C" int tarn_host_errno;
int tarn_host_errno;

namespace {

constexpr int FAMILY_INET = 2, FAMILY_INET6 = 10;

bool model_ipv4(const std::string &s, unsigned char out[4], bool strict)
{
    std::size_t i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part != 0 && (i >= s.size() || s[i++] != '.'))
            return false;
        while (!strict && i < s.size() && strto_model::is_space(static_cast<unsigned char>(s[i])))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == start || (strict && s[start] == '0' && i - start > 1))
            return false;
        std::size_t first = start;
        while (first + 1 < i && s[first] == '0')
            ++first;
        if (i - first > 3 || std::stoul(s.substr(first, i - first)) > 255)
            return false;
        out[part] = static_cast<unsigned char>(std::stoul(s.substr(first, i - first)));
    }
    return !strict || i == s.size();
}

bool parse_groups(const std::string &text, std::vector<unsigned> &groups)
{
    if (text.empty())
        return true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        const std::string group = text.substr(start, colon == std::string::npos ? std::string::npos
                                                                                 : colon - start);
        if (group.empty() || group.size() > 4 ||
            group.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return false;
        groups.push_back(static_cast<unsigned>(std::stoul(group, nullptr, 16)));
        if (colon == std::string::npos)
            return true;
        start = colon + 1;
    }
}

bool model_ipv6(const std::string &s, unsigned char out[16])
{
    // At most seven colons in all, so "::" at either end of seven groups is
    // refused although it would stand for one zero group.
    if (std::count(s.begin(), s.end(), ':') > 7)
        return false;
    std::vector<unsigned> left, right;
    const std::size_t gap = s.find("::");
    if (gap == std::string::npos) {
        if (!parse_groups(s, left) || left.size() != 8)
            return false;
    } else {
        if (s.find("::", gap + 1) != std::string::npos || !parse_groups(s.substr(0, gap), left) ||
            !parse_groups(s.substr(gap + 2), right) || left.size() + right.size() > 7)
            return false;
    }
    std::vector<unsigned> all = left;
    all.resize(8 - right.size(), 0);
    all.insert(all.end(), right.begin(), right.end());
    for (int g = 0; g < 8; ++g) {
        out[2 * g] = static_cast<unsigned char>(all[g] >> 8);
        out[2 * g + 1] = static_cast<unsigned char>(all[g]);
    }
    return true;
}

std::string model_text(int family, const unsigned char *a)
{
    char text[64];
    if (family == FAMILY_INET)
        std::snprintf(text, sizeof text, "%u.%u.%u.%u", a[0], a[1], a[2], a[3]);
    else
        std::snprintf(text, sizeof text, "%x:%x:%x:%x:%x:%x:%x:%x", a[0] << 8 | a[1], a[2] << 8 | a[3],
                      a[4] << 8 | a[5], a[6] << 8 | a[7], a[8] << 8 | a[9], a[10] << 8 | a[11],
                      a[12] << 8 | a[13], a[14] << 8 | a[15]);
    return text;
}

void check_ntop(int family, const unsigned char *address, unsigned size)
{
    static guarded_region out(4096);
    const std::string want = model_text(family, address);
    char *dst = size ? out.tail(size) : out.tail(0);
    tarn_host_errno = 0;
    const char *got = tarn_inet_ntop(family, address, dst, size);
    if (want.size() < size) {
        if (got != dst || want != dst)
            fuzz_failure("inet_ntop text differs from the model");
    } else {
        if (got != nullptr || tarn_host_errno != ENOSPC)
            fuzz_failure("inet_ntop into a short buffer did not fail with ENOSPC");
        if (size && want.substr(0, size - 1) != dst)
            fuzz_failure("inet_ntop into a short buffer: not the cut text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static guarded_region text_area(8192), address_area(16);
    if (size < 1 || size > 4096)
        return 0;
    const int family = data[0] % 8 == 0 ? 3 : data[0] % 2 ? FAMILY_INET6 : FAMILY_INET;
    const unsigned buffer_size = data[0] >> 2;
    const char *text = text_area.string(data + 1, size - 1);
    const std::string s(text);

    unsigned char *address = reinterpret_cast<unsigned char *>(address_area.tail(16));
    std::memset(address, 0xA5, 16);
    const unsigned bytes = family == FAMILY_INET6 ? 16 : 4;
    if (bytes == 4)
        address += 12; // the four bytes end at the guard page too
    tarn_host_errno = 0;
    const int got = tarn_inet_pton(family, text, address);
    if (family == 3) {
        if (got != -1 || tarn_host_errno != EAFNOSUPPORT ||
            tarn_inet_ntop(family, address, nullptr, 0) != nullptr)
            fuzz_failure("an unknown family was not refused");
        return 0;
    }
    unsigned char want[16];
    if (family == FAMILY_INET) {
        // inet_aton, lenient, into the 12 bytes before the address.
        unsigned char lenient[4], *a = address - 4;
        std::memset(a, 0xA5, 4);
        const bool aton_ok = model_ipv4(s, lenient, false);
        if (tarn_inet_aton(text, a) != (aton_ok ? 1 : 0))
            fuzz_failure("inet_aton's verdict differs from the model");
        if (std::memcmp(a, aton_ok ? lenient : (const unsigned char *)"\xA5\xA5\xA5\xA5", 4) != 0)
            fuzz_failure("inet_aton's address differs from the model");
    }
    const bool ok = family == FAMILY_INET ? model_ipv4(s, want, true) : model_ipv6(s, want);
    if (got != (ok ? 1 : 0))
        fuzz_failure("inet_pton's verdict differs from the model");
    if (!ok) {
        for (unsigned i = 0; i < bytes; ++i)
            if (family == FAMILY_INET && address[i] != 0xA5)
                fuzz_failure("a refused IPv4 text changed the address");
        return 0;
    }
    if (std::memcmp(address, want, bytes) != 0)
        fuzz_failure("inet_pton's address differs from the model");
    check_ntop(family, address, 64);
    check_ntop(family, address, buffer_size);
    // Written back and read again, the text gives the same address.
    char again_text[64];
    unsigned char again[16];
    if (!tarn_inet_ntop(family, address, again_text, sizeof again_text) ||
        tarn_inet_pton(family, again_text, again) != 1 || std::memcmp(again, address, bytes) != 0)
        fuzz_failure("written and read again, the address changed");
    return 0;
}
