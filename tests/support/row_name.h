// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace support {

// Names each row of a parameterised test after the row's `name` field, so a
// failure says which row it was: "02 is rewritten to 2" runs as
// .../02_is_rewritten_to_2. GoogleTest takes letters, digits and underscores
// only; everything else becomes an underscore.
struct RowName {
    static std::string identifier(std::string_view name) {
        std::string id;
        for (const char c : name) {
            id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return id.empty() ? std::string("_") : id;
    }

    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return identifier(info.param.name);
    }
};

}  // namespace support
