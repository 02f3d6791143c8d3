// Test fixture that runs each test in a fresh empty working directory, since the tables and the
// edition file are read from the working directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_util.h"

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = std::filesystem::current_path();
    m_dir = testutil::MakeTempDir("wd");
    std::filesystem::current_path(m_dir);
  }
  void TearDown() override { std::filesystem::current_path(m_previous); }

  [[nodiscard]] const std::string& Dir() const { return m_dir; }

 private:
  std::filesystem::path m_previous;
  std::string m_dir;
};
