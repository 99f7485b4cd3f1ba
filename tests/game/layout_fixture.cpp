/*
 * Writes the config text into a temporary folder, opens that as g_ScriptArchive, and clears the
 * global before releasing the archive.
 */
#include "tests/game/layout_fixture.h"

#include "core/archive_folder.h"
#include "game/archives.h"

LayoutFixture::LayoutFixture(const std::string& config_xml) {
  dir_.Write("script/config.xml", config_xml);
  archive_ = CreateFolderArchive(dir_.File("script").c_str());
  g_ScriptArchive = archive_;
}

LayoutFixture::~LayoutFixture() {
  g_ScriptArchive = nullptr;
  archive_->Release();
}
