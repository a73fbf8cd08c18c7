// A program for the tests to end. It gives up by itself in case they fail to.
#include <windows.h>

int main() { Sleep(180'000); }
