/*
 * Prints one notice and exits with code 0, ignoring its arguments.
 */
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::printf("Tarnhollow: the game has no window yet; this build holds its core and tests.\n");
    return 0;
}
