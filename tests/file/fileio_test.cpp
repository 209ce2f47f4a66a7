#include <gtest/gtest.h>

#include <string>

#include "fileio.h"

TEST(FolderOf, GivesTheFolderAndTheNameWithinThePath) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/home/u/varnek.ini", "/home/u", "varnek.ini"},
        {"/varnek.ini", "/", "varnek.ini"},  // at the root
        {"varnek.ini", ".", "varnek.ini"},   // a bare name: the current folder
        {"work/varnek.ini", "work", "varnek.ini"},
        {"/home/u/", "/home/u", ""},
        {"//x", "/", "x"},
    };
    for (const Case& c : cases) {
        char folder[64] = "unchanged";
        PCSZ name = FolderOf(c.path, folder, sizeof folder);
        ASSERT_NE(name, nullptr) << c.path;
        EXPECT_STREQ(folder, c.folder) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
    }
}

TEST(FolderOf, AFolderTooLongForTheBufferIsNone) {
    char folder[8];
    EXPECT_EQ(FolderOf("/home/user/varnek.ini", folder, sizeof folder), nullptr);
    EXPECT_NE(FolderOf("/home/u/varnek.ini", folder, sizeof folder), nullptr);  // "/home/u" and its end fit
    EXPECT_STREQ(folder, "/home/u");
}
