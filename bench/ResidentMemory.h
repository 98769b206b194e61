#pragma once
#include <cstdio>

// The resident memory of this process in kilobytes, as the kernel counts it; 0 when unknown.
inline long ResidentKilobytes() {
    long kb = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
        std::fclose(status);
    }
    return kb;
}
