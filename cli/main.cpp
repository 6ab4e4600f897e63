/*
 * Passes the arguments, without the program's name, and the standard streams to RunCli and returns
 * its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "Cli.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunCli(arguments, std::cin, std::cout, std::cerr);
}
