/* The least program: its whole run is start-up and exit. */
int main(void)
{
    return 0;
}
