#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

// A case's description as a test name: its letters and digits, anything else an underscore.
inline std::string CaseName(std::string description) {
    for (char& c : description)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return description;
}

// Names each case of a table by the description in its field `Name`.
struct ByCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.Name);
    }
};
