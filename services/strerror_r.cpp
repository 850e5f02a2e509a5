// strerror_r: strerror's text into the caller's buffer, without the static
// buffer strerror shares between calls.
#include <errno.h>
#include <string.h>

#include "internal/error_text.h"

extern "C" int strerror_r(int errnum, char *buf, size_t size)
{
    char numbered[17] = "error ";
    const char *text = tarn::error_text(static_cast<unsigned>(errnum), numbered + 6);
    int result = text ? 0 : EINVAL;
    if (!text)
        text = numbered;
    // Whatever fits is stored and terminated; a cut text is ERANGE.
    size_t length = strlen(text);
    if (length >= size) {
        if (size == 0)
            return ERANGE;
        length = size - 1;
        result = ERANGE;
    }
    memcpy(buf, text, length);
    buf[length] = '\0';
    return result;
}
