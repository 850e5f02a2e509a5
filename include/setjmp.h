/* Non-local jumps.  jmp_buf holds EBX, ESP, EBP, ESI, EDI and the return
 * address; sigjmp_buf adds, from byte 24, a signal mask that siglongjmp
 * always restores.  Nothing else is saved.  longjmp makes setjmp return the
 * value unchanged, 0 included. */
#ifndef _TARN_SETJMP_H
#define _TARN_SETJMP_H

#include <bits/cdefs.h>
#include <bits/sigset.h>

typedef unsigned long jmp_buf[6];
typedef unsigned long sigjmp_buf[8];

__TARN_BEGIN_DECLS

__attribute__((__returns_twice__)) int setjmp(jmp_buf env);
__TARN_NORETURN void longjmp(jmp_buf env, int value);
__TARN_NORETURN void siglongjmp(sigjmp_buf env, int value);
#define _setjmp(env) setjmp(env)
#define _longjmp(env, value) longjmp(env, value)

int sigprocmask(int how, const sigset_t *set, sigset_t *old_set);

__TARN_END_DECLS

/* sigsetjmp records the current mask whatever savemask says (siglongjmp
 * restores it in any case), then calls setjmp in the caller's own frame.
 * sigprocmask with no new set only reads the mask; how (0) is not looked at. */
#define sigsetjmp(env, savemask) \
	((void)(savemask), sigprocmask(0, 0, (sigset_t *)&(env)[6]), setjmp(env))

#endif
