#include <gtest/gtest.h>

#include <string>

#include "fileio.h"

TEST(FolderOf, GivesTheFolderAndTheNameWithinThePath) {
    // The path, then the folder and the name it gives.
    const std::string cases[][3] = {
        {"/home/u/varnek.ini", "/home/u", "varnek.ini"},
        {"/varnek.ini", "/", "varnek.ini"},  // at the root
        {"varnek.ini", ".", "varnek.ini"},   // a bare name: the current folder
        {"work/varnek.ini", "work", "varnek.ini"},
        {"/home/u/", "/home/u", ""},
        {"//x", "/", "x"},
    };
    for (const auto& [path, wantFolder, wantName] : cases) {
        char folder[64] = "unchanged";
        PCSZ name = FolderOf(path.c_str(), folder, sizeof folder);
        ASSERT_NE(name, nullptr) << path;
        EXPECT_EQ(folder, wantFolder) << path;
        EXPECT_EQ(name, wantName) << path;
    }
}

TEST(FolderOf, AFolderTooLongForTheBufferIsNone) {
    char folder[8];
    EXPECT_EQ(FolderOf("/home/user/varnek.ini", folder, sizeof folder), nullptr);
    EXPECT_NE(FolderOf("/home/u/varnek.ini", folder, sizeof folder), nullptr);  // "/home/u" and its end fit
    EXPECT_STREQ(folder, "/home/u");
}
