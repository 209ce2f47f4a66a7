// Reading a varnek.ini of given bytes in a fresh current folder.
#pragma once
#include <string>

#include "listfixture.h"

class ReaderTest : public ListTest {
protected:
    void SetUp() override;
    // Writes `bytes` as varnek.ini in a new current folder and reads it.
    void ReadText(const std::string& bytes);
    // A setting of slot `slot` in its written form ("1 2 3", "-3").
    std::string Setting(SHORT slot, const char* key) const;
    std::string folder;
};

std::string Fixture(const std::string& name);  // bytes of tests/file/fixtures/<name>
