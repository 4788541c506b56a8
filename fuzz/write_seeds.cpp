// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// Writes each text of the conversion test's cases into its own file of the
// given folder, to seed the fuzzer.
#include <cstdio>
#include <fstream>
#include <string>

#include "count_text_cases.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds FOLDER\n");
        return 2;
    }
    int n = 0;
    for (const support::CountTextCase& c : support::countTextCases()) {
        std::ofstream(std::string(argv[1]) + "/case-" + std::to_string(n++), std::ios::binary) << c.text;
    }
    return 0;
}
