// The fixture the tests of the frame's file boundary share: a job's context
// on a folder of its own, its messages captured.
#ifndef TESTS_UNIT_FRAME_FRAME_IO_FIXTURE_H_
#define TESTS_UNIT_FRAME_FRAME_IO_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/selection_file.h"
#include "tests/support/tool_fixture.h"

// Outside any unnamed namespace: every test file that uses it must name the
// same fixture class.
struct CFrameIo : ::testing::Test {
  CTempFolder folder;
  CCapturingSink sink;
  CToolContext context{{"tool"}, folder.Path(), sink};

  std::vector<std::string> ReadLines() {
    std::vector<std::string> lines;
    CFieldList fields;
    ReadSelectionFile(context, fields,
                      [&](const std::string& line, const CFieldList& f) { lines.push_back(line + "|" + f[0]); });
    return lines;
  }
};

#endif  // TESTS_UNIT_FRAME_FRAME_IO_FIXTURE_H_
