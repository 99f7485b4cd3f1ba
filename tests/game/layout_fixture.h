#pragma once

#include <string>

#include "core/archive.h"
#include "tests/support/temp_dir.h"

// A script folder holding only "config.xml", opened as the script archive for the scope.
class LayoutFixture {
 public:
  explicit LayoutFixture(const std::string& config_xml);
  ~LayoutFixture();
  LayoutFixture(const LayoutFixture&) = delete;
  LayoutFixture& operator=(const LayoutFixture&) = delete;

 private:
  TempDir dir_;
  Archive* archive_ = nullptr;
};
