// The user and group look-ups know one record each, root's.
#ifndef TARN_INTERNAL_ROOT_RECORD_H
#define TARN_INTERNAL_ROOT_RECORD_H

#include <errno.h>

// The constant record when the look-up asked for root, else null with
// ENOENT.  Callers get a non-const pointer, as the interface has it, but
// must not write through it.
template <typename Record>
inline Record *root_record(const Record &record, bool is_root)
{
    if (is_root)
        return const_cast<Record *>(&record);
    errno = ENOENT;
    return nullptr;
}

#endif
