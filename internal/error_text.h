// The text of an error number, shared by strerror and strerror_r.
#ifndef TARN_INTERNAL_ERROR_TEXT_H
#define TARN_INTERNAL_ERROR_TEXT_H

namespace tarn {

// The table's text for n, or null after writing n's decimal digits and a
// NUL to digits (at most 11 bytes): the caller puts them behind "error ".
const char *error_text(unsigned n, char *digits);

} // namespace tarn

#endif
