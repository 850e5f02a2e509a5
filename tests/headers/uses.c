/* Uses of the public macros that need real arguments, and of the functions
 * a header defines itself, for dialects.sh: this function follows each
 * header compiled alone, in every dialect, and a block is compiled where
 * the header gave its macro.  It must be C89 and C++98 alike. */
void tarn_uses(void);
void tarn_uses(void)
{
#ifdef FD_SET
	{
		fd_set set;
		FD_ZERO(&set);
		FD_SET(3, &set);
		FD_CLR(3, &set);
		if (FD_ISSET(3, &set))
			return;
	}
#endif
#ifdef sigsetjmp
	{
		static sigjmp_buf env;
		if (sigsetjmp(env, 1) == 0)
			siglongjmp(env, 1);
	}
#endif
#ifdef _setjmp
	{
		static jmp_buf env;
		if (_setjmp(env) == 0)
			_longjmp(env, 1);
	}
#endif
#ifdef ioctl
	{
		int queued;
		(void)ioctl(0, FIONREAD, &queued);
		(void)ioctl(0, FIONBIO, 0);
		(void)ioctl(0, FIONCLEX);
	}
#endif
#ifdef mremap
	{
		void *p = mremap(NULL, 4096, 8192, MREMAP_MAYMOVE);
		(void)mremap(p, 8192, 4096, 0, NULL);
	}
#endif
#ifdef CMSG_FIRSTHDR
	{
		union {
			struct cmsghdr header;
			unsigned char space[CMSG_SPACE(sizeof(int))];
		} control;
		struct msghdr message;
		struct cmsghdr *c;
		message.msg_control = control.space;
		message.msg_controllen = sizeof control.space;
		for (c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
			c->cmsg_len = CMSG_LEN(sizeof(int)) + (CMSG_DATA(c) - control.space);
	}
#endif
#ifdef timeradd
	{
		struct timeval a, b, sum;
		timerclear(&a);
		b = a;
		timeradd(&a, &b, &sum);
		timersub(&sum, &b, &a);
		if (timerisset(&a) || timercmp(&a, &b, <) || timercmp(&a, &b, !=))
			return;
	}
#endif
#ifdef gzgetc
	{
		gzFile file = gzdopen(0, "rb");
		if (file && gzgetc(file) != -1)
			(void)gzclose(file);
	}
#endif
#ifdef assert
	{
		const char *p = "";
		assert(p != NULL);
	}
#endif
#ifdef static_assert
	{
		static_assert(sizeof(int) == 4, "int");
	}
#endif
#ifdef EOF
	{
		/* The stream interface, whether the header defines it or the
		 * image does. */
		FILE *f = fdopen(fileno(stdout), "w");
		long at = ftell(f);
		off_t where = ftello(f);
		if (fseek(f, at, SEEK_SET) == 0 && fseeko(f, where, SEEK_SET) == 0)
			rewind(f);
		if (fflush(f) == 0 && ferror(f) == 0 && putc(getc(stdin), f) != EOF)
			(void)getchar();
		(void)fclose(f);
	}
#endif
}
