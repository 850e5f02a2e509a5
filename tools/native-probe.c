/* Exits 0 when the kernel runs i386 programs (tarn-run tries it first). */
int main(void)
{
    return 0;
}
