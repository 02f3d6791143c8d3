// Helpers shared by the test programs: the per-process temporary folder that the test main made,
// and small file utilities for fixtures.
#pragma once

#include <string>

namespace testutil {

// The folder that HOME points at for this test process (made with mkdtemp by the test main).
const std::string& TempRoot();

// A new empty folder inside TempRoot().
std::string MakeTempDir(const std::string& prefix = "t");

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Path of a file in the source tree, e.g. SourcePath("tests/ST/fixtures/a.fnt").
std::string SourcePath(const std::string& relative);

}  // namespace testutil
