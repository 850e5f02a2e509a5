// The text of an error number, shared by strerror, strerror_r and the
// formatting engine's %m.
#ifndef TARN_INTERNAL_ERROR_TEXT_H
#define TARN_INTERNAL_ERROR_TEXT_H

// The table (<stdio.h> declares it too); declared here as well so that the
// host builds of the formatting engine, against the host's headers, find it.
extern "C" {
extern const char *const sys_errlist[];
extern const int sys_nerr;
}

namespace tarn {

// The table's text for n, or null after writing n's decimal digits and a
// NUL to digits (at most 11 bytes): the caller puts them behind "error ".
const char *error_text(unsigned n, char *digits);

} // namespace tarn

#endif
